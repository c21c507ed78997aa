// The puzzle's grid: the number-of-pieces list, the difficult grid, the chooser's layout choice and
// the picture's fit.
#include "puzzle/core/PuzzleGrid.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

TEST(PuzzleGrid, LevelsGiveSquareGridsFromThreeToTen)
{
    EXPECT_EQ(gridForLevel(1), (PuzzleGrid{3, 3}));
    EXPECT_EQ(gridForLevel(8), (PuzzleGrid{10, 10}));
    EXPECT_EQ(gridForLevel(8).pieceCount(), 100);
    EXPECT_EQ(gridForLevel(12), (PuzzleGrid{10, 10})) << "capped at 10";
    EXPECT_EQ(levelEntryText(1), "3 X 3 = 9 Pieces");
    EXPECT_EQ(levelEntryText(8), "10 X 10 = 100 Pieces");
}

struct DifficultCase {
    int w, h, n;
    int draw; // the 1..8 draw between 4 x 1 and 5 x 1, when one is made
    std::optional<PuzzleGrid> grid;
    bool backToEasy;
};

TEST(PuzzleGrid, DifficultGridFollowsThePicturesProportions)
{
    const DifficultCase cases[] = {
        {800, 600, 100, 0, PuzzleGrid{8, 6}, true}, // 4 x 3 base; 108 pieces would pass 100
        {800, 600, 36, 0, PuzzleGrid{8, 6}, true},  // 48 is 12 over 36: still taken
        {800, 600, 49, 0, PuzzleGrid{8, 6}, true},  // 48 < 49: next is 108, over by 59 -> back one
        {800, 600, 9, 0, PuzzleGrid{4, 3}, true},   // fewer asked than the base has
        {600, 800, 100, 0, PuzzleGrid{6, 8}, true}, // portrait swaps the base
        {800, 200, 9, 3, PuzzleGrid{8, 2}, true},   // ratio 25: 3 tenths; 4 x 1 doubled
        {800, 200, 9, 6, PuzzleGrid{10, 2}, true},  // 5 x 1 doubled: 20 is 11 over
        {200, 800, 9, 6, PuzzleGrid{2, 10}, true},
        {800, 200, 100, 4, PuzzleGrid{20, 5}, true}, // 4 x 1 times 5 is exactly 100: not over it
        {1000, 400, 9, 0, PuzzleGrid{10, 4}, true},  // ratio 4 tenths: 5 x 2, doubled under 16
        {1000, 400, 25, 0, PuzzleGrid{5, 2}, true},  // 40 would be 15 over 25: back to 1
        {1000, 550, 16, 0, PuzzleGrid{6, 3}, true},  // ratio 55 rounds up to 6: 2 x 1, c = 3
        {800, 800, 100, 0, std::nullopt, false},     // square: the setting stays DIFFICULT
        {1000, 100, 9, 0, std::nullopt, false},      // ratio 10: too long for any grid
        {1000, 120, 9, 0, std::nullopt, true},       // ratio 12 is 1 tenth: no grid, but EASY again
        {1000, 900, 9, 0, std::nullopt, true},       // 9 tenths: nearly square
    };
    SeededRandom seeded(7);
    for (const DifficultCase& c : cases) {
        ScriptedRandom random(seeded);
        if (c.draw)
            random.push(c.draw);
        const DifficultGrid got = difficultGrid(c.w, c.h, c.n, random);
        EXPECT_EQ(got.grid, c.grid) << c.w << "x" << c.h << " N=" << c.n;
        EXPECT_EQ(got.backToEasy, c.backToEasy) << c.w << "x" << c.h;
        EXPECT_FALSE(random.pending()) << "the draw is used only for the longest shapes";
    }
}

TEST(PuzzleGrid, DifficultGridsStayWithinAHundredPieces)
{
    SeededRandom random(3);
    for (int level = 1; level <= PuzzleLevels; ++level)
        for (int h = 60; h <= 1000; h += 7) {
            const DifficultGrid g = difficultGrid(1000, h, gridForLevel(level).pieceCount(), random);
            if (g.grid) {
                EXPECT_LE(g.grid->pieceCount(), 100) << "1000x" << h << " level " << level;
            }
        }
}

TEST(PuzzleGrid, ChooserDecidesCutKindAndPlayArea)
{
    const QSize frame(8075, 8075); // the board's play frame on a large screen
    const QSize screen(1920 * 15, 1080 * 15);
    const QSize big(screen.width() - 3300, screen.height() - 300);
    const QSize small(500, 400), large(700, 400); // pixels: 7500 and 10500 twips wide
    struct Case {
        bool scrambler, jigsaw;
        QSize picture;
        bool noBig;
        CutKind kind;
        PlayArea area;
        QSize fit;
    } cases[] = {
        {false, true, small, false, CutKind::JigSaw, PlayArea::BigPuzz, big},
        {false, false, small, false, CutKind::SquarePuzz, PlayArea::Board, frame},
        {false, false, large, false, CutKind::SquarePuzz, PlayArea::BigPuzz, big},
        {false, false, large, true, CutKind::SquarePuzz, PlayArea::Board, frame},
        {true, false, small, false, CutKind::Scrambler, PlayArea::Scrambler, frame},
        {true, false, large, false, CutKind::Scrambler, PlayArea::BigPuzz, big},
        {true, false, large, true, CutKind::Scrambler, PlayArea::BigPuzz, frame},
        {true, true, small, false, CutKind::Scrambler, PlayArea::Scrambler, frame},
    };
    for (const Case& c : cases) {
        const PlayChoice got = choosePlay({c.scrambler, c.jigsaw, c.picture, frame, screen, c.noBig});
        SCOPED_TRACE(testing::Message() << "scrambler " << c.scrambler << " jigsaw " << c.jigsaw
                                        << " picture " << c.picture.width() << " noBig " << c.noBig);
        EXPECT_EQ(got.cutKind, c.kind);
        EXPECT_EQ(got.playArea, c.area);
        EXPECT_EQ(got.fitArea, c.fit);
    }
    EXPECT_TRUE(keptOnBoard(16, true));
    EXPECT_FALSE(keptOnBoard(16, false));
    EXPECT_FALSE(keptOnBoard(45, true)) << "page 2's third picture is 45, not 3";
    EXPECT_EQ(cutKindText(CutKind::JigSaw), "JigSaw");
    EXPECT_EQ(playAreaText(PlayArea::BigPuzz), "BigPuzz");
    EXPECT_EQ(playAreaText(PlayArea::Board), "");
}

TEST(PuzzleGrid, PictureIsReducedByAWholePercentUntilBothSidesFit)
{
    struct Case {
        QSize picture, area; // pixels, twips
        int percent;
        QSize size;
    } cases[] = {
        {{400, 300}, {8075, 8075}, 100, {400, 300}},
        {{1000, 500}, {7500, 9000}, 50, {500, 250}},      // wide: by the width
        {{500, 1000}, {9000, 7500}, 50, {250, 500}},      // tall: by the height
        {{1000, 600}, {30000, 6000}, 66, {660, 396}},     // only the lower side: 66.7 -> 67 is 30 twips over
        {{2000, 1500}, {25500, 15900}, 70, {1400, 1050}}, // by width it would be 85: 1275 high
        {{1700, 1000}, {25305, 30000}, 99, {1683, 990}},  // 99.2 rounds to 99
        {{1706, 1000}, {25305, 30000}, 98, {1672, 980}},  // 98.9 would round up past the area
    };
    for (const Case& c : cases) {
        const FittedPicture f = fitPicture(c.picture, c.area);
        EXPECT_EQ(f.percent, c.percent) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(f.sizePx, c.size) << c.picture.width() << "x" << c.picture.height();
        EXPECT_LE(f.sizePx.width() * 15, c.area.width());
        EXPECT_LE(f.sizePx.height() * 15, c.area.height());
    }
}

} // namespace
} // namespace tz
