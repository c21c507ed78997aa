// Puzzle Scrambler: cells that hold the pieces face down, revealed and swapped two at a time, the
// move count and the points it gives.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tz
{

class ScramblerBoard
{
  public:
    enum class CellView { FaceDown, Selected, Good };
    struct Click {
        bool ignored = false;
        bool completed = false;
        std::optional<int> points; // on completion, when moves were counted
        int moves = 0;             // on completion, the move count the points came from
    };

    // contents[h - 1] is the piece lying in cell h; a permutation of 1..n.
    explicit ScramblerBoard(std::vector<int> contents);

    // A click on cell 1..n. Clicks on a solved cell, on the selected cell again, or outside the
    // board are ignored.
    Click click(int cell);

    int cells() const { return int(contents_.size()); }
    int pieceIn(int cell) const { return contents_[size_t(cell - 1)]; }
    CellView view(int cell) const;
    std::optional<int> selection() const { return selection_; }
    int moveCount() const { return moves_; }
    // Arranges the count, as a test or a script needs it (never below 0).
    void setMoveCount(int moves) { moves_ = moves > 0 ? moves : 0; }
    bool complete() const;

  private:
    void solve(int cell);

    std::vector<int> contents_;
    std::vector<bool> good_;
    std::optional<int> selection_;
    int moves_ = 0;
};

// The Scrambler's points: ten a piece less one a move (negative past ten moves a piece); none when
// no move was counted.
std::optional<int> scramblerPoints(int pieceCount, int moves);
// "38  Puzzle Points  38": the number on both sides of the words.
QString pointsNotice(qint16 languageFlag, int points);

} // namespace tz
