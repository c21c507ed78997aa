// The parts the game is made of. A part registers its windows, its panels of the main window and
// its model values in its own install function; a new part adds one line here.
#include "app/Game.h"
#include "app/ShellParts.h"
#include "match/ui/MatchBoardPanel.h"
#include "puzzle/PuzzleParts.h"
#include "scenery/SceneryParts.h"

namespace tz
{

void installGameParts(Game& game)
{
    installShell(game);
    // The match board's boxes come first: the scenery dresses its face holder, ImgFlip(0).
    installMatchBoard(game);
    installScenery(game);
    installPuzzleBoard(game);
}

} // namespace tz
