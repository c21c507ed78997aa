// Puzzle Scrambler's click rules and points.
#include "Scrambler.h"

#include "platform/Texts.h"

#include <algorithm>

namespace tz
{

// good_ has one flag per cell, all false. A cell counts as solved only after a click shows its own
// piece there.
ScramblerBoard::ScramblerBoard(std::vector<int> contents)
    : contents_(std::move(contents)), good_(contents_.size(), false)
{
}

// A solved cell shows as Good even while it is the selection.
ScramblerBoard::CellView ScramblerBoard::view(int cell) const
{
    if (good_[size_t(cell - 1)])
        return CellView::Good;
    return selection_ == cell ? CellView::Selected : CellView::FaceDown;
}

// An empty board is never complete.
bool ScramblerBoard::complete() const
{
    return !good_.empty() && std::all_of(good_.begin(), good_.end(), [](bool g) { return g; });
}

void ScramblerBoard::solve(int cell)
{
    good_[size_t(cell - 1)] = true;
}

ScramblerBoard::Click ScramblerBoard::click(int cell)
{
    Click result;
    // Ignored clicks change nothing: neither the selection nor the count.
    if (cell < 1 || cell > cells() || good_[size_t(cell - 1)] || selection_ == cell) {
        result.ignored = true;
        return result;
    }
    const int a = pieceIn(cell);
    // First click: a cell holding its own piece is solved at no cost. Any other cell becomes the
    // selection and counts one move.
    if (!selection_) {
        if (a == cell)
            solve(cell); // its own piece: shown at once, not counted
        else {
            ++moves_;
            selection_ = cell;
        }
    } else {
        const int s = *selection_;
        selection_.reset();
        // Second click on a cell holding its own piece: that cell is solved, and the selection is
        // dropped without a swap.
        if (a == cell) {
            solve(cell); // the selected cell turns face down again, nothing counted
        } else {
            // Example: cell 2 holds piece 5 and cell 5 holds piece 2. Clicking 2 makes the count
            // 1; clicking 5 makes it 2, and the swap sends both pieces home, bringing it back to
            // 0.
            ++moves_;
            const int b = a, c = pieceIn(s);
            contents_[size_t(s - 1)] = b;
            contents_[size_t(cell - 1)] = c;
            // A swap that puts a piece home gives its move back.
            if (b == s) {
                solve(s);
                moves_ = std::max(0, moves_ - 1);
            }
            if (c == cell) {
                solve(cell);
                moves_ = std::max(0, moves_ - 1);
            }
        }
    }
    // On completion the count is reported with its points and then reset to 0, so a later click on
    // the completed board cannot report them again.
    if (complete()) {
        result.completed = true;
        result.points = scramblerPoints(cells(), moves_);
        result.moves = moves_;
        moves_ = 0;
    }
    return result;
}

// 25 pieces in 12 moves give 238. A board finished with every move given back gives no points.
std::optional<int> scramblerPoints(int pieceCount, int moves)
{
    if (moves <= 0)
        return std::nullopt;
    return pieceCount * 10 - moves;
}

// 38 gives "38  Puzzle Points  38".
QString pointsNotice(qint16 languageFlag, int points)
{
    const QString n = QString::number(points);
    return n + pick(languageFlag, "  Puzzle Points  ", "  Points Casse-Tête  ") + n;
}

} // namespace tz
