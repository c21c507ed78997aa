// The board's side of the end of a puzzle, called by whichever surface played it: the board's own
// tiles (board-size Puzzle Mixer and Puzzle Scrambler) or the play surface FormPuzzShapes (the big
// layout and every JigSaw).
//
// The play surface calls
//   - finishPuzzle(game, moves) when its picture is whole again, and shows the congratulation it
//     returns over its finished picture (big layout);
//   - playSurfaceClosed(game, cuttingFailed) from its unload handler, unless the whole program is
//     quitting or the board asked for a silent unload: a puzzle not complete is abandoned (the
//     notice "Puzzle canceled", the board's End); the surface itself gives the board its widths
//     back after a completed big-layout puzzle.
#pragma once

#include "puzzle/core/PuzzleCompletion.h"

#include <optional>

namespace tz
{

class Game;

// The picture is whole again. moveCount is the Scrambler's move count when its last cell was solved
// (0 for Puzzle Mixer and JigSaw); the Scrambler's points come from it. The puzzle is marked
// complete; on the board the finished picture, the congratulation, the message line and the Save
// command follow, and five seconds later the about panel. For a puzzle of the play surface (big
// layout) the result is the congratulation the surface shows over its finished picture; a puzzle of
// the board's tiles gets none.
std::optional<Congratulation> finishPuzzle(Game& game, int moveCount = 0);

// The puzzle of the play surface was given up before the picture was whole (the surface closed, or
// cutting gave up: cuttingFailed shows the notice's ERROR variant): the board's notice says so in
// red and the board's End cancels the puzzle.
void abandonPuzzle(Game& game, bool cuttingFailed = false);

// The play surface closed (not while the program quits, not on a silent unload asked by the board).
// Not complete: abandonPuzzle. In every case a saved square grid size comes back and the board is
// enabled.
void playSurfaceClosed(Game& game, bool cuttingFailed = false);

} // namespace tz
