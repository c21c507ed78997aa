// The three picture games behind one interface: a puzzle dealt from its layout, played through one
// interactor (a press, moves with the left button held, a release), whole again when every piece
// is home, and its points. Puzzle Mixer and JigSaw drag their pieces home on one canvas of pieces
// (the snap and freeze rules of each); Puzzle Scrambler swaps the pieces of its face-down cells, a
// press and a release of the left button on the same cell making one click.
#pragma once

#include "PuzzleCanvas.h"
#include "PuzzleLayout.h"
#include "Scrambler.h"
#include "platform/Random.h"

#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tz
{

// What one press, move or release did.
struct PuzzleStep {
    int piece = -1;         // drag games: the piece (0-based) grabbed, moved or let go; -1 for none
    QRect changed;          // drag games: where that piece was and is now (units), to draw again
    std::vector<int> cells; // Scrambler: the cells (1..n) whose face changed
    bool dropped = false;   // a release let go of a piece
    bool snapped = false;   // the piece settled at its home
    QString sound;          // the effect to play, empty for none
    bool completed = false; // the picture is whole again
};

class PicturePuzzle
{
  public:
    explicit PicturePuzzle(PuzzleLayout layout) : layout_(std::move(layout)) {}
    virtual ~PicturePuzzle() = default;
    PicturePuzzle(const PicturePuzzle&) = delete;
    PicturePuzzle& operator=(const PicturePuzzle&) = delete;

    const PuzzleLayout& layout() const { return layout_; }
    CutKind cutKind() const { return layout_.cutKind; }

    // Deals the pieces: where each one starts (drag games), or which piece each cell holds (the
    // Scrambler: the cells given when Begin drew them for as many pieces, else drawn now).
    virtual void deal(Random& random, const std::vector<int>& scramblerCells) = 0;

    // The interactor, in the surface's units.
    virtual PuzzleStep press(QPoint at, Qt::MouseButton button) = 0;
    virtual PuzzleStep move(QPoint at, bool leftButtonHeld) = 0;
    virtual PuzzleStep release(QPoint at, Qt::MouseButton button) = 0;

    virtual bool complete() const = 0;
    // Piece k (1..n) is home for good: a settled Mixer piece, or the piece of a solved Scrambler
    // cell. A jigsaw piece can always be taken again.
    virtual bool placed(int k) const = 0;
    // The Scrambler's reveals and swaps so far (0 once it is whole); 0 for the drag games.
    virtual int moveCount() const { return 0; }
    // Arranges the Scrambler's move count (false for the drag games, which count none).
    virtual bool setMoveCount(int) { return false; }
    // The Scrambler's move count when its last cell was solved, and the points it gave; nothing
    // for Puzzle Mixer and JigSaw, which score none.
    virtual int finalMoveCount() const { return 0; }
    virtual std::optional<int> points() const { return std::nullopt; }

    // What the views draw: the drag games' pieces as they lie, the Scrambler's cells.
    virtual const PuzzleCanvas* pieces() const { return nullptr; }
    virtual const ScramblerBoard* cells() const { return nullptr; }

  protected:
    PuzzleLayout layout_;
};

// The game of the layout's cut kind, not dealt yet.
std::unique_ptr<PicturePuzzle> makePicturePuzzle(PuzzleLayout layout);

} // namespace tz
