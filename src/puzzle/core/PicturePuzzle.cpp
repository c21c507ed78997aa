// Puzzle Mixer and JigSaw over the canvas of pieces, Puzzle Scrambler over its cells.
#include "PicturePuzzle.h"

namespace tz
{

namespace
{

// Serves Puzzle Mixer and JigSaw: every press, move and release goes to one PuzzleCanvas, and each
// step reports the touched piece's rectangle so the view redraws only that area.
class DragPuzzle final : public PicturePuzzle
{
  public:
    // The base is built before canvas_, so the initializer reads layout_, not the parameter
    // already passed on with std::move; its cut kind picks the canvas's JigSaw or Mixer rules.
    explicit DragPuzzle(PuzzleLayout layout)
        : PicturePuzzle(std::move(layout)),
          canvas_(layout_.cutKind == CutKind::JigSaw ? DragRules::JigSaw : DragRules::Mixer, layout_.area)
    {
    }

    // The Scrambler's cells are ignored here. Positions come back in the order of the sizes, so
    // piece k takes position k - 1, is pulled back into the area by keptInView and is added with
    // its home layout_.target(k); frontDraws names 1-based pieces to raise.
    void deal(Random& random, const std::vector<int>&) override
    {
        std::vector<QSize> sizes;
        for (const LaidPiece& p : layout_.pieces)
            sizes.push_back(p.size);
        const std::vector<QPoint> at = dealPieces(sizes, layout_.area, random);
        for (int k = 1; k <= layout_.count(); ++k) {
            const LaidPiece& p = layout_.pieces[size_t(k - 1)];
            canvas_.add(keptInView(at[size_t(k - 1)], p.size, p.mask, layout_.area), p.size,
                        layout_.target(k), p.mask);
        }
        for (const int k : frontDraws(layout_.frontDraws, layout_.count(), random))
            canvas_.raise(k - 1);
    }

    PuzzleStep press(QPoint at, Qt::MouseButton) override
    {
        PuzzleStep step;
        // A negative index means the press hit no piece, and the step then reports none.
        step.piece = canvas_.press(at);
        if (step.piece >= 0)
            step.changed = canvas_.piece(step.piece).rect();
        return step;
    }

    PuzzleStep move(QPoint at, bool leftButtonHeld) override
    {
        PuzzleStep step;
        step.changed = canvas_.move(at, leftButtonHeld);
        // An empty rectangle means nothing moved, so the piece stays -1 for moves that drag
        // nothing.
        if (!step.changed.isEmpty())
            step.piece = canvas_.grabbed();
        return step;
    }

    PuzzleStep release(QPoint, Qt::MouseButton) override
    {
        PuzzleStep step;
        if (canvas_.grabbed() < 0)
            return step;
        // Read before release, which may settle the piece elsewhere; the union redraws both the
        // spot it left and the spot it landed on.
        const QRect before = canvas_.piece(canvas_.grabbed()).rect();
        const PuzzleCanvas::Drop drop = canvas_.release();
        step.piece = drop.piece;
        step.changed = before | canvas_.piece(drop.piece).rect();
        step.dropped = true;
        step.snapped = drop.snapped;
        step.sound = drop.sound;
        step.completed = drop.completed;
        return step;
    }

    bool complete() const override { return canvas_.complete(); }
    bool placed(int k) const override
    {
        return k >= 1 && k <= canvas_.count() && canvas_.piece(k - 1).frozen;
    }
    const PuzzleCanvas* pieces() const override { return &canvas_; }

  private:
    PuzzleCanvas canvas_;
};

// board_ exists only after deal, so every query checks it and answers as for an empty board until
// then.
class ScramblerPuzzle final : public PicturePuzzle
{
  public:
    explicit ScramblerPuzzle(PuzzleLayout layout) : PicturePuzzle(std::move(layout)) {}

    void deal(Random& random, const std::vector<int>& scramblerCells) override
    {
        const int n = layout_.count();
        // The given cells are used only with exactly one per piece: 9 cells for 9 pieces are kept,
        // while an empty list draws a fresh arrangement.
        board_ = std::make_unique<ScramblerBoard>(
            int(scramblerCells.size()) == n ? scramblerCells : scramblerArrangement(n, random));
    }

    // A click is a press and a release of the left button on the same cell.
    PuzzleStep press(QPoint at, Qt::MouseButton button) override
    {
        // Any other button clears the pressed cell, so its release cannot finish a click.
        pressed_ = button == Qt::LeftButton ? cellAt(at) : 0;
        return {};
    }

    PuzzleStep move(QPoint, bool) override { return {}; }

    PuzzleStep release(QPoint at, Qt::MouseButton button) override
    {
        PuzzleStep step;
        const int cell = pressed_;
        // Cleared before any check, so one press yields at most one click.
        pressed_ = 0;
        if (!board_ || cell == 0 || button != Qt::LeftButton || cellAt(at) != cell)
            return step;
        // Taken before the click, which can change the selection; when another cell was selected,
        // both faces change and both are reported.
        const std::optional<int> before = board_->selection();
        const ScramblerBoard::Click click = board_->click(cell);
        if (click.ignored)
            return step;
        step.cells.push_back(cell);
        if (before && *before != cell)
            step.cells.push_back(*before);
        // Kept so that finalMoveCount and points can still report them after the game is whole.
        if (click.completed) {
            step.completed = true;
            finalMoves_ = click.moves;
            points_ = click.points;
        }
        return step;
    }

    bool complete() const override { return board_ && board_->complete(); }
    bool placed(int k) const override
    {
        return board_ && k >= 1 && k <= board_->cells() && board_->view(k) == ScramblerBoard::CellView::Good;
    }
    int moveCount() const override { return board_ ? board_->moveCount() : 0; }
    bool setMoveCount(int moves) override
    {
        if (!board_)
            return false;
        board_->setMoveCount(moves);
        return true;
    }
    int finalMoveCount() const override { return finalMoves_; }
    std::optional<int> points() const override { return points_; }
    const ScramblerBoard* cells() const override { return board_.get(); }

  private:
    int cellAt(QPoint at) const
    {
        // The first cell whose rectangle holds the point; 0, which also means no press, when none
        // does.
        for (int k = 1; k <= layout_.count(); ++k)
            if (layout_.cellRect(k).contains(at))
                return k;
        return 0;
    }

    std::unique_ptr<ScramblerBoard> board_;
    int pressed_ = 0;
    int finalMoves_ = 0;
    std::optional<int> points_;
};

} // namespace

std::unique_ptr<PicturePuzzle> makePicturePuzzle(PuzzleLayout layout)
{
    if (layout.cutKind == CutKind::Scrambler)
        return std::make_unique<ScramblerPuzzle>(std::move(layout));
    return std::make_unique<DragPuzzle>(std::move(layout));
}

} // namespace tz
