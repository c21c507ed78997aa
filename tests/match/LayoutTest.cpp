// The level table, the box sizes and where the boxes go on the board.
#include "match/core/MatchLevels.h"

#include <gtest/gtest.h>

using namespace tz;

TEST(Levels, SidesCountsAndListTexts)
{
    // Level 1 is 3 x 3 = 9 boxes with 4 pairs and one box left over; level 10 is 12 x 12 = 144
    // boxes.
    EXPECT_EQ(levelInfo(1).boxes, 9);
    EXPECT_EQ(levelInfo(1).pairs, 4);
    EXPECT_EQ(levelInfo(7).pairs, 40);
    EXPECT_EQ(levelInfo(10).side, 12);
    EXPECT_EQ(levelInfo(10).boxes, 144);
    EXPECT_EQ(levelText(1), Words::of("3 X 3 = 9 Boxes", "3 X 3 = 9 Boites"));
    EXPECT_EQ(levelText(8), Words::of("10 X 10 = 100 Boxes", "10 X 10 = 100 Boites"));
}

// A box size in twips, a level and whether the boxes are spaced apart, with the margin and gap
// expected for them.
struct SpacingCase {
    int size, level;
    bool spaced;
    int margin, gap;
};

TEST(Layout, MarginsAndGapsBySizeLevelAndTouching)
{
    // Every case spans 5760 twips. For example, 480 spaced at level 1 gives 2 x 2040 + 3 x 480 + 2
    // x 120, and 960 unspaced at level 3 (5 x 5 boxes) gives 2 x 480 + 5 x 960. Level 4 at 960,
    // level 6 at 720 and level 10 at 480 fill the span with no margin and no gap.
    const SpacingCase cases[] = {
        {960, 4, false, 0, 0},     {960, 4, true, 0, 0},      {960, 3, false, 480, 0},
        {960, 3, true, 240, 120},  {960, 1, true, 1340, 120}, {720, 6, true, 0, 0},
        {720, 5, true, 60, 100},   {720, 4, true, 480, 100},  {720, 3, true, 850, 120},
        {720, 1, false, 1800, 0},  {480, 10, true, 0, 0},     {480, 9, true, 40, 40},
        {480, 9, false, 240, 0},   {480, 8, true, 200, 60},   {480, 7, true, 240, 120},
        {480, 1, true, 2040, 120}, {480, 1, false, 2160, 0},
    };
    for (const SpacingCase& c : cases) {
        const BoardSpacing s = boardSpacing(c.size, c.level, c.spaced);
        EXPECT_EQ(s.margin, c.margin) << c.size << " level " << c.level << " spaced " << c.spaced;
        EXPECT_EQ(s.gap, c.gap) << c.size << " level " << c.level << " spaced " << c.spaced;
    }
    // Of these two cases only 480 at level 10 fills the whole board.
    EXPECT_TRUE(boardSpacing(480, 10, true).fullBoard);
    EXPECT_FALSE(boardSpacing(480, 9, true).fullBoard);
}

TEST(Layout, BoxesGoInRowsFromTheTopLeft)
{
    // Level 1, 480-twip boxes spaced: box 4 starts the second row.
    const BoxPlace p = boxPlace(480, 1, true, 4);
    // Box 4 is the first box of row 2. left is the margin, 2040; top is 2040 + 480 + 120 = 2640.
    EXPECT_EQ(p.left, 2040);
    EXPECT_EQ(p.top, 2640);
    EXPECT_EQ(p.size, 480);
    const BoxPlace last = boxPlace(480, 10, true, 144);
    // Box 144 is in column and row index 11 of the 12 x 12 board, with no margin and no gap.
    EXPECT_EQ(last.left, 11 * 480);
    EXPECT_EQ(last.top, 11 * 480);
    const BoxPlace third = boxPlace(720, 5, true, 3);
    // At 720 level 5 the margin is 60 and the step is 720 + 100 = 820, and box 3 is in column
    // index 2.
    EXPECT_EQ(third.left, 60 + 2 * 820);
    EXPECT_EQ(third.top, 60);
}

TEST(Layout, BoxSizesFollowTheLevel)
{
    struct Case {
        int size, level, atBegin, afterPick;
        bool allowed;
    };
    // A size of 0 gives 960, 720 or 480 by level at the start, and 0 after a pick. The
    // non-standard 555 is never allowed, is kept after a pick, and is replaced at the start.
    const Case cases[] = {
        {0, 3, 960, 0, false},     {0, 5, 720, 0, false},     {0, 8, 480, 0, false},
        {960, 4, 960, 960, true},  {960, 5, 720, 720, false}, {960, 7, 480, 480, false},
        {720, 6, 720, 720, true},  {720, 7, 480, 480, false}, {480, 1, 480, 480, true},
        {555, 2, 960, 555, false}, {555, 9, 480, 555, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxSizeForLevel(c.size, c.level), c.atBegin) << c.size << " level " << c.level;
        EXPECT_EQ(boxSizeForPickedLevel(c.size, c.level), c.afterPick) << c.size << " level " << c.level;
        EXPECT_EQ(boxSizeAllowed(c.size, c.level), c.allowed) << c.size << " level " << c.level;
    }
}

TEST(Layout, SizeLimitsAndTheMarker)
{
    // Each limit is one level below the level where that size fills the board with no spacing: 4,
    // 6 and 10 in the spacing cases.
    EXPECT_EQ(randomLevelLimit(960), 3);
    EXPECT_EQ(randomLevelLimit(720), 5);
    EXPECT_EQ(randomLevelLimit(480), 9);
    for (int size : {480, 720, 960})
        EXPECT_EQ(sizeAtMarker(sizeMarkerLeft(size)), size);
    EXPECT_EQ(sizeAtMarker(600), 480);
    // Marker positions between the known ones, such as 600 and 1399, read as 480.
    EXPECT_EQ(sizeAtMarker(1399), 480);
}
