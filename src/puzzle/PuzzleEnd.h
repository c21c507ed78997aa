// The board's side of the end of a puzzle, whichever surface hosted it: the board's own tiles
// (board-size Puzzle Mixer and Puzzle Scrambler) or the play surface FormPuzzShapes (the big layout
// and every JigSaw). The end is drawn here alone, on the board and on the play surface.
//
// The hosts call
//   - puzzleStepped(game, step) after every step of the puzzle session that the mouse made: its
//     effect plays, and the step that made the picture whole finishes the puzzle;
//   - playSurfaceClosed(game, cuttingFailed) from the play surface's unload handler, unless the whole
//     program is quitting or the board asked for a silent unload: a puzzle not complete is abandoned
//     (the notice "Puzzle canceled", the board's End); the surface itself gives the board its widths
//     back after a completed big-layout puzzle.
#pragma once

#include "puzzle/core/PicturePuzzle.h"
#include "puzzle/core/PuzzleCompletion.h"

#include <optional>

namespace tz
{

class Game;

// What a step of the puzzle did: its effect plays, and the step that made the picture whole
// finishes the puzzle.
void puzzleStepped(Game& game, const PuzzleStep& step);

// The picture is whole again. The puzzle is marked complete; on the board the finished picture,
// the congratulation, the message line and the Save command follow (the Scrambler's points from the
// session's move count when its last cell was solved), and five seconds later the about panel. A
// puzzle of the play surface (big layout) shows its whole picture there, the congratulation in its
// middle; a puzzle of the board's tiles gets none there.
void finishPuzzle(Game& game);

// The puzzle of the play surface was given up before the picture was whole (the surface closed, or
// cutting gave up: cuttingFailed shows the notice's ERROR variant): the board's notice says so in
// red and the board's End cancels the puzzle.
void abandonPuzzle(Game& game, bool cuttingFailed = false);

// The play surface closed (not while the program quits, not on a silent unload asked by the board).
// Not complete: abandonPuzzle. In every case a saved square grid size comes back and the board is
// enabled.
void playSurfaceClosed(Game& game, bool cuttingFailed = false);

} // namespace tz
