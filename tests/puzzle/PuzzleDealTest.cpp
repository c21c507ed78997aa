// Square cutting, the border round the picture and dealing.
#include "puzzle/core/PuzzleDeal.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace tz
{
namespace
{

TEST(SquareCut, PiecesAreNumberedDownEachColumnWithHomesOnTheCellGrid)
{
    // A 3 x 2 grid over a picture shown at 4500 x 3000 twips (300 x 200 pixels).
    const SquareCut cut = cutSquares({4500, 3000}, {300, 200}, {3, 2});
    EXPECT_EQ(cut.cellTwips, QSize(1500, 1500));
    ASSERT_EQ(cut.pieces.size(), 6u);
    const struct {
        int number;
        QPoint home;
        QRectF source;
    } expected[] = {
        {1, {0, 0}, {0, 0, 100, 100}},      {2, {0, 1500}, {0, 100, 100, 100}},
        {3, {1500, 0}, {100, 0, 100, 100}}, {4, {1500, 1500}, {100, 100, 100, 100}},
        {5, {3000, 0}, {200, 0, 100, 100}}, {6, {3000, 1500}, {200, 100, 100, 100}},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cut.pieces[i].number, expected[i].number);
        EXPECT_EQ(cut.pieces[i].homeTwips, expected[i].home) << i;
        EXPECT_EQ(cut.pieces[i].source, expected[i].source) << i;
    }
    // Cell sizes round halves to the even neighbour: 4510 / 4 = 1127.5 -> 1128.
    EXPECT_EQ(cutSquares({4510, 3001}, {300, 200}, {4, 2}).cellTwips, QSize(1128, 1500));
}

TEST(SquareCut, PieceImageShowsItsOwnPartOfThePicture)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    QPainter p(&picture);
    p.fillRect(0, 0, 20, 20, Qt::red);
    p.fillRect(20, 0, 20, 20, Qt::blue);
    p.end();
    const SquareCut cut = cutSquares({600, 300}, picture.size(), {2, 1});
    EXPECT_EQ(squarePieceImage(picture, cut.pieces[0].source, {20, 20}).pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(squarePieceImage(picture, cut.pieces[1].source, {40, 40}).pixel(20, 20), qRgb(0, 0, 255));
}

TEST(Border, ShownOnlyWhenTheAreaIsClearlyLargerThanThePicture)
{
    // Square games, twips: 100 twips to spare is not enough, 101 is.
    EXPECT_FALSE(squareBorder({6100, 4100}, {6000, 4000}).shown);
    EXPECT_EQ(squareBorder({6100, 4100}, {6000, 4000}).offset, QPoint(0, 0));
    const Border b = squareBorder({8075, 8075}, {6000, 4000});
    EXPECT_TRUE(b.shown);
    EXPECT_EQ(b.rect, QRect(1018, 2018, 6040, 4040)); // (8075 - 6040) / 2 = 1017.5 -> 1018
    EXPECT_EQ(b.offset, QPoint(1038, 2038));
    EXPECT_TRUE(squareBorder({6000, 4101}, {6000, 4000}).shown);

    // Jigsaw, pixels: 100 twips is 6.7 pixels, so 7 pixels to spare show it.
    EXPECT_FALSE(jigsawBorder({806, 606}, {800, 600}).shown);
    const Border j = jigsawBorder({1000, 700}, {800, 600});
    EXPECT_TRUE(j.shown);
    EXPECT_EQ(j.rect, QRect(100, 50, 801, 601)); // 99.5 -> 100, 49.5 -> 50
    EXPECT_EQ(j.offset, QPoint(101, 51));
}

TEST(Deal, PiecesNeverStartAtZeroAndHangOverByAtMostHalf)
{
    SeededRandom random(9);
    const QSize area(1000, 700);
    const std::vector<QSize> sizes = {{120, 90}, {81, 81}, {200, 150}, {1, 1}, {1200, 800}, {2500, 1500}};
    for (int round = 0; round < 200; ++round) {
        const std::vector<QPoint> at = dealPieces(sizes, area, random);
        for (size_t i = 0; i < sizes.size(); ++i) {
            const QSize s = sizes[i];
            EXPECT_GE(at[i].x(), 1);
            EXPECT_GE(at[i].y(), 1);
            EXPECT_LE(at[i].x(), std::max(1, area.width() - s.width() + (s.width() + 1) / 2));
            EXPECT_LE(at[i].y(), std::max(1, area.height() - s.height() + (s.height() + 1) / 2));
        }
    }
    // The range is round(round(w / 2) + (area - w)): the draws land on its ends exactly.
    EXPECT_EQ(dealRange(81, 1000), 959); // round(40.5) = 40, + 919
    EXPECT_EQ(dealRange(83, 1000), 959); // round(41.5) = 42, + 917
    EXPECT_EQ(dealRange(1200, 1000), 400);
    EXPECT_EQ(dealRange(2500, 1000), 1) << "a piece over twice the area still has a place";
    SeededRandom fallback(1);
    ScriptedRandom scripted(fallback);
    for (int v : {1, 1, 959, 631})
        scripted.push(v);
    EXPECT_EQ(dealPieces({{81, 81}, {81, 81}}, area, scripted), (std::vector<QPoint>{{1, 1}, {959, 631}}));
}

// A mask written as rows of text: '#' inside the piece, '.' outside.
QImage shapeOf(std::initializer_list<const char*> rows)
{
    QImage mask(int(strlen(*rows.begin())), int(rows.size()), QImage::Format_Grayscale8);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < mask.width(); ++x)
            mask.scanLine(y)[x] = row[x] == '#' ? 0 : 255;
        ++y;
    }
    return mask;
}

TEST(Deal, APieceShowingLessThanAQuarterMovesInJustFarEnoughToShowHalf)
{
    const QSize area(1000, 800), piece(100, 80);
    // A quarter or more shows: the deal's place stays, draws and all.
    EXPECT_EQ(keptInView({950, 760}, piece, {}, area), QPoint(950, 760)) << "exactly a quarter";
    EXPECT_EQ(keptInView({960, 400}, piece, {}, area), QPoint(960, 400));
    EXPECT_EQ(keptInView({1, 1}, piece, {}, area), QPoint(1, 1));
    // 40 x 20 of 100 x 80 shows: it moves on the diagonal towards (900, 720) until half shows,
    // 75 x 55 = 4125 of 8000 (one step less shows 74 x 54 = 3996).
    const QPoint moved = keptInView({960, 780}, piece, {}, area);
    EXPECT_EQ(moved, QPoint(925, 745));
    EXPECT_GE(shareOnArea(moved, piece, {}, area), 0.5);
    EXPECT_LT(shareOnArea(moved + QPoint(1, 1), piece, {}, area), 0.5);
    // A piece larger than the area shows as much as it can.
    EXPECT_EQ(keptInView({1, 1}, {5000, 5000}, {}, area), QPoint(0, 0));

    // A shaped piece counts its shape: a box three quarters over the edge whose shape lies in its
    // first column shows whole ...
    const QImage left = shapeOf({"#...", "#...", "#...", "#..."});
    EXPECT_DOUBLE_EQ(shareOnArea({9, 0}, {4, 4}, left, {10, 10}), 1.0);
    EXPECT_EQ(keptInView({9, 0}, {4, 4}, left, {10, 10}), QPoint(9, 0));
    // ... and one half on the area whose shape lies beyond the edge shows nothing, so it comes in.
    const QImage right = shapeOf({"...#", "...#", "..##", "...#"});
    EXPECT_DOUBLE_EQ(shareOnArea({8, 0}, {4, 4}, right, {10, 10}), 0.0);
    EXPECT_DOUBLE_EQ(shareOnArea({7, 0}, {4, 4}, right, {10, 10}), 0.2) << "one step in: 1 of its 5 pixels";
    EXPECT_EQ(keptInView({8, 0}, {4, 4}, right, {10, 10}), QPoint(6, 0));
}

TEST(Deal, ScramblerArrangementDrawsAgainUntilAFreePieceComesUp)
{
    SeededRandom fallback(2);
    ScriptedRandom scripted(fallback);
    for (int v : {2, 2, 1, 1, 2, 4, 3})
        scripted.push(v);
    EXPECT_EQ(scramblerArrangement(4, scripted), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_FALSE(scripted.pending());

    SeededRandom random(5);
    for (int n : {9, 100}) {
        const std::vector<int> cells = scramblerArrangement(n, random);
        EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), size_t(n));
        EXPECT_EQ(*std::min_element(cells.begin(), cells.end()), 1);
        EXPECT_EQ(*std::max_element(cells.begin(), cells.end()), n);
    }
}

} // namespace
} // namespace tz
