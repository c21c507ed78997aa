// The screen backdrop: the choice of picture and decorations, and the layout of the decorations
// around the game window.
#include "scenery/core/Backdrop.h"
#include "Draws.h"
#include "platform/Twips.h"

#include <set>

using namespace tz::scenery;

namespace
{

Decorations sized(double side)
{
    Decorations d;
    for (auto& x : d) {
        x.width = x.height = side;
        x.visible = true;
    }
    return d;
}

std::set<int> hidden(const Decorations& d)
{
    std::set<int> out;
    for (int n = 1; n <= 24; ++n)
        if (!d[size_t(n)].visible)
            out.insert(n);
    return out;
}

// The draws of a choice with thumbnails: the first draws, 24 distinct thumbnails, the layout.
Draws withThumbnails(std::initializer_list<int> first, int layout)
{
    Draws r(first);
    for (int i = 1; i <= 24; ++i)
        r.queued.push_back(i);
    r.queued.push_back(layout);
    return r;
}

std::set<int> range(int from, int to)
{
    std::set<int> out;
    for (int n = from; n <= to; ++n)
        out.insert(n);
    return out;
}

} // namespace

TEST(BackdropChoice, TheFirstChoiceAlwaysDressesTheDecorationsWith24DistinctThumbnails)
{
    // Tubes (k 4, r 3), decorations "Buttons" (d 3) but the first time makes them thumbnails;
    // side 60 (s 2); thumbnails with repeats that are drawn again; layout 5.
    std::initializer_list<int> script = {4,  3,  3,  2,  7,  7,  7,  1,  2,  3,  4,  5,  6,  8,  9, 10,
                                         11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 5};
    Draws r(script);
    BackdropState state;
    BackdropInputs in;
    in.family = Family::Gold;
    const BackdropChoice c = chooseBackdrop(r, in, state);
    EXPECT_EQ(c.windowTag, QLatin1String("Tubes"));
    EXPECT_EQ(c.holderPicture, QLatin1String("ImgTube1"));
    EXPECT_EQ(c.decorationKind, QLatin1String("Pix"));
    EXPECT_EQ(c.decorationSide, 60);
    ASSERT_EQ(c.thumbnails.size(), 24);
    EXPECT_EQ(std::set<int>(c.thumbnails.begin(), c.thumbnails.end()).size(), 24u);
    EXPECT_EQ(c.thumbnails.front(), 7);
    EXPECT_EQ(c.layout, 5);
    EXPECT_TRUE(state.cornerMode.isEmpty()); // no longer the first time
    EXPECT_TRUE(r.queued.empty());
}

TEST(BackdropChoice, APlainBackdropForcesTheArrangementUntilATiledSquareClearsIt)
{
    BackdropState state;
    state.cornerMode.clear();
    BackdropInputs in;
    in.family = Family::Pink;
    {
        Draws r{1, 2, 3, 9}; // Backs, plain (r 2), decorations Buttons, layout 9 -> forced to 2
        const BackdropChoice c = chooseBackdrop(r, in, state);
        EXPECT_EQ(c.holder, HolderSource::PlainColour);
        EXPECT_EQ(c.windowTag, QLatin1String("BacksNoTile"));
        EXPECT_EQ(c.layout, 2);
    }
    {
        // Form3Pix with ImgChxBack(1), thumbnails of 40 pixels, layout 9: still forced to 2.
        Draws r = withThumbnails({3, 1, 2, 4}, 9);
        const BackdropChoice c = chooseBackdrop(r, in, state);
        EXPECT_EQ(c.holderPicture, QLatin1String("ImgChxBack(1)"));
        EXPECT_EQ(c.windowTag, QLatin1String("BacksNoTile"));
        EXPECT_EQ(c.layout, 2);
    }
    {
        // Backs, tiled, square 3 of Pink's list; the decorations' draw says Buttons.
        Draws r = withThumbnails({8, 1, 3, 3, 4}, 1);
        const BackdropChoice c = chooseBackdrop(r, in, state);
        EXPECT_EQ(c.windowTag, QLatin1String("BacksTiled"));
        EXPECT_EQ(c.holderPicture, QLatin1String("ImgSqPnk"));
        EXPECT_EQ(c.decorationKind, QLatin1String("Pix")); // a tiled square always takes thumbnails
        EXPECT_EQ(state.sourceMarker, QLatin1String("ImgSqPnk"));
        EXPECT_EQ(c.layout, 1);
    }
}

TEST(BackdropChoice, GoldWithASquareFaceHasNoSquareAndGoesPlain)
{
    BackdropState state;
    state.cornerMode.clear();
    BackdropInputs in;
    in.family = Family::Gold;
    Draws r{2, 1, 11, 4}; // Backs tiled; no square draw for Gold; Buttons; layout 4
    const BackdropChoice c = chooseBackdrop(r, in, state);
    EXPECT_EQ(c.holder, HolderSource::PlainColour);
    EXPECT_EQ(c.windowTag, QLatin1String("BacksNoTile"));
    EXPECT_EQ(c.decorationKind, QLatin1String("Buttons"));
    EXPECT_EQ(c.decorationSide, 18);
    EXPECT_EQ(c.layout, 2);
}

TEST(BackdropChoice, WithTheBoardSurfaceHiddenAnyLayoutButHidingBecomesTheRing)
{
    BackdropState state;
    state.cornerMode.clear();
    BackdropInputs in;
    in.family = Family::Orange;
    in.boardSurfaceHidden = true;
    in.tubesPrepared = true;
    Draws r{6, 1, 1, 7, 3}; // k 6 is Tubes for Orange; r 1 -> OPBsource; Backs deco, side 36; L 3
    const BackdropChoice c = chooseBackdrop(r, in, state);
    EXPECT_EQ(c.holderPicture, QLatin1String("OPBsource"));
    EXPECT_EQ(c.decorationKind, QLatin1String("Backs"));
    EXPECT_EQ(c.decorationSide, 36);
    EXPECT_EQ(c.layout, 12);
    EXPECT_EQ(layoutAction(12), LayoutAction::Ring);
    EXPECT_EQ(layoutAction(9), LayoutAction::Hide);
}

TEST(BackdropArrange, BothMarginsUsableSpreadTheRowsAndColumns)
{
    // 1920 x 1080 with the game window at (495, 165) pixels: margins 495 and 165.
    Decorations d = sized(40);
    BackdropState state;
    Draws r{6}; // a variant no group holds
    arrange(r, {1920, 1080, 495 * 15, 165 * 15, true}, state, d);
    EXPECT_TRUE(hidden(d).empty());
    EXPECT_DOUBLE_EQ(d[1].top, 165 / 2.0 - 20);
    EXPECT_DOUBLE_EQ(d[8].top, (1080 - 165) + 165 / 2.0 - 20);
    EXPECT_DOUBLE_EQ(d[1].left, 228); // round(495/2 - 20)
    EXPECT_DOUBLE_EQ(d[7].left, (1920 - 495) + 495 / 2.0 - 20);
    EXPECT_DOUBLE_EQ(d[14].left, d[7].left);
    EXPECT_DOUBLE_EQ(d[20].left, d[7].left);
    // The top row steps evenly from corner to corner.
    const double step = d[2].left - d[1].left;
    for (int n = 3; n <= 6; ++n)
        EXPECT_DOUBLE_EQ(d[size_t(n)].left - d[size_t(n - 1)].left, step);
    EXPECT_DOUBLE_EQ(d[9].left, d[2].left);
    EXPECT_DOUBLE_EQ(d[22].top, d[17].top);
    EXPECT_TRUE(state.cornerMode.isEmpty());
}

TEST(BackdropArrange, ASmallTopMarginHidesTheInnerRowsAndTheColumnsSpreadOverTheHeight)
{
    // A top margin of 30 pixels is smaller than a 40 pixel decoration.
    Decorations d = sized(40);
    BackdropState state;
    Draws r{1}; // no push to the edges
    arrange(r, {1920, 1080, 495 * 15, 30 * 15, true}, state, d);
    std::set<int> want = range(2, 6);
    want.merge(range(9, 13));
    EXPECT_EQ(hidden(d), want);
    const int g = tz::roundEven((1080 - 7 * 40) / 8.0);
    EXPECT_DOUBLE_EQ(d[1].top, g);
    EXPECT_DOUBLE_EQ(d[15].top, g + 40 + g);
    EXPECT_DOUBLE_EQ(d[8].top, d[19].top + 40 + g);
    // The columns stand in the side margins.
    EXPECT_DOUBLE_EQ(d[15].left, 228);
    EXPECT_DOUBLE_EQ(d[24].left, d[7].left);
}

TEST(BackdropArrange, NarrowSideMarginsDropTheColumnsAndBothDropEverything)
{
    Decorations d = sized(30);
    BackdropState state;
    Draws r{2}; // rows pushed to the edges
    arrange(r, {1024, 768, 10 * 15, 84 * 15, true}, state, d);
    EXPECT_EQ(hidden(d), range(15, 24));
    EXPECT_DOUBLE_EQ(d[3].top, 0);
    EXPECT_DOUBLE_EQ(d[10].top, d[8].top);
    const int g = tz::roundEven((1024 - 7 * 30) / 8.0);
    EXPECT_DOUBLE_EQ(d[1].left, g);
    EXPECT_DOUBLE_EQ(d[8].left, g);

    Decorations none = sized(30);
    Draws no{};
    arrange(no, {800, 600, 0, 0, false}, state, none);
    EXPECT_EQ(hidden(none), range(1, 24));
}

TEST(BackdropArrange, ASmallScreensResetRequestHidesAllAndIsCleared)
{
    Decorations d = sized(30);
    BackdropState state;
    state.resetRequest = QStringLiteral("resetnow");
    Draws r{};
    arrange(r, {800, 600, 100 * 15, 100 * 15, false}, state, d);
    EXPECT_EQ(hidden(d), range(1, 24));
    EXPECT_TRUE(state.resetRequest.isEmpty());
}

TEST(BackdropArrange, CornerVariantsPushRowsAndColumnsToTheEdges)
{
    Decorations d = sized(40);
    BackdropState state;
    Draws r{14}; // rows to the edges, inner columns to the edges, columns re-spread, corners at 0
    arrange(r, {1920, 1080, 495 * 15, 165 * 15, true}, state, d);
    EXPECT_DOUBLE_EQ(d[1].top, 0);
    EXPECT_DOUBLE_EQ(d[7].top, 0);
    EXPECT_DOUBLE_EQ(d[15].left, 0);
    EXPECT_DOUBLE_EQ(d[8].top, d[9].top);
    EXPECT_NEAR(d[9].top, 1080 - 40, 1); // the bottom row against the bottom edge

    Decorations e = sized(40);
    Draws r2{7, 2}; // corner mode "no1" with the rows re-spread
    arrange(r2, {1920, 1080, 495 * 15, 165 * 15, true}, state, e);
    EXPECT_DOUBLE_EQ(e[1].top, 0);
    EXPECT_TRUE(state.cornerMode.isEmpty());
}

TEST(BackdropRing, TheDecorationsFrameTheWholeScreenClockwise)
{
    Decorations d = sized(50);
    ring(800, 600, d);
    const int gx = tz::roundEven((800 - 350) / 8.0), gy = tz::roundEven((600 - 350) / 8.0);
    EXPECT_DOUBLE_EQ(d[1].left, gx);
    EXPECT_DOUBLE_EQ(d[1].top, gy);
    EXPECT_DOUBLE_EQ(d[7].left, gx + 6 * (50 + gx));
    EXPECT_DOUBLE_EQ(d[13].top, gy + 6 * (50 + gy)); // the bottom right corner
    EXPECT_DOUBLE_EQ(d[13].left, d[7].left);
    EXPECT_DOUBLE_EQ(d[19].left, gx);          // the bottom left corner
    EXPECT_DOUBLE_EQ(d[24].top, gy + 50 + gy); // back up to row 1
}
