// A picture puzzle from its deal to its end, whichever game and surface plays it: the deal, the
// mouse while the puzzle runs, the move count, the pieces as the scripts read them, and the end
// (the picture whole again, or the puzzle stopped by End or by the board closing). The windows only
// host it: they lay out what the session holds and hand it the mouse.
#pragma once

#include "PicturePuzzle.h"

#include <memory>
#include <optional>

namespace tz
{

// Piece k as the scripts read it ("PieceRecord(k)"), in the surface's units.
struct PieceRecord {
    QPoint home; // from the picture's corner
    QSize size;
    bool frozen = false; // home for good (a settled Mixer piece, a solved Scrambler cell's piece)
};

class PuzzleSession
{
  public:
    // Deals the puzzle laid out (its draws are taken now, in the game's order) and lets the mouse
    // play it. Begin's draw of the Scrambler's cells is used when it has as many cells.
    void begin(PuzzleLayout layout, Random& random, const std::vector<int>& scramblerCells = {});
    // End, or the board closing: the puzzle stops taking the mouse and stays as it lies.
    void stop() { running_ = false; }
    // A new Begin: the last puzzle goes.
    void clear();

    bool running() const { return running_; }
    bool complete() const { return puzzle_ && puzzle_->complete(); }
    const PicturePuzzle* puzzle() const { return puzzle_.get(); }
    // Changes with every deal and every clear: a view knows whether it still shows this puzzle.
    quint64 generation() const { return generation_; }

    // The mouse, in the surface's units; nothing happens unless the puzzle runs. The step that
    // makes the picture whole ends it.
    PuzzleStep press(QPoint at, Qt::MouseButton button);
    PuzzleStep move(QPoint at, bool leftButtonHeld);
    PuzzleStep release(QPoint at, Qt::MouseButton button);

    // The Scrambler's move count ("MoveCount"), 0 for the other games; setting it arranges the
    // Scrambler's (false when no Scrambler is dealt).
    int moveCount() const { return puzzle_ ? puzzle_->moveCount() : 0; }
    bool setMoveCount(int moves) { return puzzle_ && puzzle_->setMoveCount(moves); }

    std::optional<PieceRecord> record(int k) const;

  private:
    PuzzleStep ended(PuzzleStep step);

    std::unique_ptr<PicturePuzzle> puzzle_;
    bool running_ = false;
    quint64 generation_ = 0;
};

} // namespace tz
