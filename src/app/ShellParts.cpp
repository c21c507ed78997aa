/*
 * Registers the shell's four window kinds with the game, each with its window name, its loaded
 * flag, its quit order and a factory that builds it. It then adds the score values and the update
 * window.
 */
#include "app/ShellParts.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/ScoreValues.h"
#include "app/UpdateWindow.h"

namespace tz
{

namespace
{
// The factory makes a new W for the game each time it is called; the name comes from
// W::WindowName.
template <typename W> WindowKind windowKind(const char* loadedFlag, int quitOrder)
{
    return {QString::fromLatin1(W::WindowName), QString::fromLatin1(loadedFlag), quitOrder,
            [](Game& game) -> Form* { return new W(game); }};
}
} // namespace

void installShell(Game& game)
{
    // The about panel owns the sound: it stays until the program's very end.
    game.registerWindow(windowKind<Form2>("", WindowKind::NotInQuitOrder));
    game.registerWindow(windowKind<FrmPeriod>("LibraryLoaded", 50));
    game.registerWindow(windowKind<Form1>("MainBoardLoaded", 70));
    game.registerWindow(windowKind<Form3>("BackdropLoaded", 80));
    addScoreValues(game);
    installUpdateWindow(game);
}

} // namespace tz
