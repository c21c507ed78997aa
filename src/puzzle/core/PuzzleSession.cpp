// One picture puzzle from its deal to its end.
#include "PuzzleSession.h"

namespace tz
{

// Any earlier puzzle is replaced. The deal takes its random draws at once, and the new generation
// tells views that their puzzle has changed.
void PuzzleSession::begin(PuzzleLayout layout, Random& random, const std::vector<int>& scramblerCells)
{
    puzzle_ = makePicturePuzzle(std::move(layout));
    puzzle_->deal(random, scramblerCells);
    running_ = true;
    ++generation_;
}

void PuzzleSession::clear()
{
    puzzle_.reset();
    running_ = false;
    ++generation_;
}

// Once a step completes the picture, running_ is false. Later presses, moves and releases return
// empty steps.
PuzzleStep PuzzleSession::ended(PuzzleStep step)
{
    if (step.completed)
        running_ = false;
    return step;
}

PuzzleStep PuzzleSession::press(QPoint at, Qt::MouseButton button)
{
    return running_ ? ended(puzzle_->press(at, button)) : PuzzleStep{};
}

PuzzleStep PuzzleSession::move(QPoint at, bool leftButtonHeld)
{
    return running_ ? ended(puzzle_->move(at, leftButtonHeld)) : PuzzleStep{};
}

PuzzleStep PuzzleSession::release(QPoint at, Qt::MouseButton button)
{
    return running_ ? ended(puzzle_->release(at, button)) : PuzzleStep{};
}

// Gives nothing when no puzzle is dealt or k lies outside 1..count(). frozen comes from the
// puzzle's placed(k).
std::optional<PieceRecord> PuzzleSession::record(int k) const
{
    if (!puzzle_ || k < 1 || k > puzzle_->layout().count())
        return std::nullopt;
    const LaidPiece& p = puzzle_->layout().pieces[size_t(k - 1)];
    return PieceRecord{p.home, p.size, puzzle_->placed(k)};
}

} // namespace tz
