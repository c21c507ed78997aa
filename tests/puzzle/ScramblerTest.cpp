// Puzzle Scrambler: reveals, swaps, the move count and the points.
#include "puzzle/core/Scrambler.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

using View = ScramblerBoard::CellView;

TEST(Scrambler, WorkedExampleEndsWithNoMovesCounted)
{
    // Cells 1..4 hold pieces 2, 1, 3, 4.
    ScramblerBoard board({2, 1, 3, 4});
    EXPECT_FALSE(board.click(3).ignored);
    EXPECT_EQ(board.view(3), View::Good);
    EXPECT_EQ(board.moveCount(), 0);

    board.click(1);
    EXPECT_EQ(board.view(1), View::Selected);
    EXPECT_EQ(board.moveCount(), 1);

    board.click(2); // the swap puts both pieces home: 1 -> 2 -> 1 -> 0
    EXPECT_EQ(board.pieceIn(1), 1);
    EXPECT_EQ(board.pieceIn(2), 2);
    EXPECT_EQ(board.view(1), View::Good);
    EXPECT_EQ(board.view(2), View::Good);
    EXPECT_EQ(board.moveCount(), 0);
    EXPECT_FALSE(board.selection());

    const ScramblerBoard::Click last = board.click(4);
    EXPECT_TRUE(last.completed);
    EXPECT_FALSE(last.points) << "no points line after no moves";
}

TEST(Scrambler, SwapsCountAndOnlyAPieceSentHomeGivesItsMoveBack)
{
    // A cycle of three: 1 holds 2, 2 holds 3, 3 holds 1.
    ScramblerBoard board({2, 3, 1});
    board.click(1); // reveal: 1
    board.click(2); // swap: cell 1 gets 3, cell 2 gets 2 (home): 2, then 1
    EXPECT_EQ(board.pieceIn(1), 3);
    EXPECT_EQ(board.view(1), View::FaceDown);
    EXPECT_EQ(board.view(2), View::Good);
    EXPECT_EQ(board.moveCount(), 1);
    board.click(1);                                    // reveal piece 3: 2
    const ScramblerBoard::Click done = board.click(3); // swap both home: 3, 2, 1
    EXPECT_TRUE(done.completed);
    EXPECT_EQ(done.points, 3 * 10 - 1);
    EXPECT_EQ(done.moves, 1) << "the count the points came from";
    EXPECT_EQ(board.moveCount(), 0) << "the count returns to 0 at the end";
}

TEST(Scrambler, IgnoredClicks)
{
    ScramblerBoard board({2, 1, 3, 4});
    board.click(3);
    EXPECT_TRUE(board.click(3).ignored) << "a solved cell";
    board.click(1);
    EXPECT_TRUE(board.click(1).ignored) << "the selected cell again";
    EXPECT_EQ(board.selection(), 1);
    EXPECT_EQ(board.moveCount(), 1);
    EXPECT_TRUE(board.click(0).ignored);
    EXPECT_TRUE(board.click(5).ignored);
    EXPECT_TRUE(board.click(101).ignored);

    // A second click on a cell holding its own piece solves it and turns the selection face down.
    board.click(4);
    EXPECT_EQ(board.view(4), View::Good);
    EXPECT_EQ(board.view(1), View::FaceDown);
    EXPECT_FALSE(board.selection());
    EXPECT_EQ(board.moveCount(), 1);
}

TEST(Scrambler, PointsAreTenAPieceLessTheMoves)
{
    EXPECT_EQ(scramblerPoints(9, 52), 38);
    EXPECT_EQ(scramblerPoints(100, 37), 963);
    EXPECT_EQ(scramblerPoints(9, 95), -5);
    EXPECT_EQ(scramblerPoints(9, 0), std::nullopt);
    EXPECT_EQ(pointsNotice(English, 963), "963  Puzzle Points  963");
    EXPECT_EQ(pointsNotice(French, -5), QString::fromUtf8("-5  Points Casse-Tête  -5"));
}

} // namespace
} // namespace tz
