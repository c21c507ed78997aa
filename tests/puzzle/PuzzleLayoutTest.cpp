// Where the pieces of each game belong on the surface that plays it, without a window: the
// picture's place and frame on the play surface and on the board's play frame, the Scrambler's
// cells, the jigsaw's shapes, and the one place the device's pixels enter.
#include "puzzle/core/PuzzleLayout.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// A picture that differs everywhere, so that each piece shows its own part.
QImage diagonalPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(200, 30, 10));
    g.setColorAt(1, QColor(20, 90, 220));
    p.fillRect(picture.rect(), g);
    return picture;
}

// A picture shown at 300 x 200 pixels (4500 x 3000 twips), cut 3 x 2 into cells of 1500 twips.
struct SquareCase {
    const char* name;
    CutKind kind;
    PuzzleSurface surface;
    QSize area; // twips
    bool framed;
    QPoint origin; // piece 1's target, the first cell
    QRect frame;   // the frame's rectangle, shown or not
    QRect framePx; // the frame as drawn, when shown
    int frontDraws;
};

const SquareCase SquareCases[] = {
    // The play area is clearly larger: the frame shows 20 twips round the picture, centred
    // ((9000 - 4540) / 2 = 2230), and half the pieces (3 of 6) come to the front after the deal.
    {"MixerOnTheSurface",
     CutKind::SquarePuzz,
     PuzzleSurface::PlaySurface,
     {9000, 6000},
     true,
     {2250, 1500},
     {2230, 1480, 4540, 3040},
     {149, 99, 303, 203},
     3},
    // No more than 100 twips to spare: no frame, the picture at the corner.
    {"MixerFillingTheSurface",
     CutKind::SquarePuzz,
     PuzzleSurface::PlaySurface,
     {4600, 3100},
     false,
     {0, 0},
     {},
     {},
     3},
    // The board's frame: 1767.5 and 2517.5 round to the even 1768 and 2518; two draws a row.
    {"MixerOnTheBoard",
     CutKind::SquarePuzz,
     PuzzleSurface::BoardFrame,
     {8075, 8075},
     true,
     {1788, 2538},
     {1768, 2518, 4540, 3040},
     {118, 168, 303, 203},
     4},
    // The Scrambler's cells lie on the picture's place, centred, its frame never shown ...
    {"ScramblerOnTheSurface",
     CutKind::Scrambler,
     PuzzleSurface::PlaySurface,
     {9000, 6000},
     false,
     {2250, 1500},
     {2250, 1500, 4500, 3000},
     {},
     0},
    // ... and on the board 40 twips right of it.
    {"ScramblerOnTheBoard",
     CutKind::Scrambler,
     PuzzleSurface::BoardFrame,
     {8075, 8075},
     false,
     {1828, 2538},
     {1788, 2538, 4500, 3000},
     {},
     0},
};

class SquareLayouts : public ::testing::TestWithParam<SquareCase>
{
};

TEST_P(SquareLayouts, PlaceThePictureItsFrameAndEveryPiecesHome)
{
    const SquareCase& c = GetParam();
    const PuzzleLayout l = squareLayout(c.kind, c.surface, {300, 200}, {600, 400}, {3, 2}, c.area);
    EXPECT_TRUE(l.ok());
    EXPECT_EQ(l.unitsPerPixel, 15);
    EXPECT_EQ(l.twipsPerUnit(), 1);
    EXPECT_EQ(l.area, c.area);
    EXPECT_EQ(l.border.shown, c.framed);
    if (c.framed || c.kind == CutKind::Scrambler)
        EXPECT_EQ(l.border.rect, c.frame);
    EXPECT_EQ(l.origin, c.origin);
    EXPECT_EQ(l.frontDraws, c.frontDraws);
    EXPECT_EQ(l.cell, QSize(1500, 1500));
    EXPECT_EQ(l.picture, QSize(4500, 3000));
    EXPECT_EQ(l.picturePx, QSize(300, 200));
    // Numbered down each column: piece 2 is under piece 1, piece 3 right of it.
    ASSERT_EQ(l.count(), 6);
    EXPECT_EQ(l.target(1), c.origin);
    EXPECT_EQ(l.target(2), c.origin + QPoint(0, 1500));
    EXPECT_EQ(l.target(3), c.origin + QPoint(1500, 0));
    EXPECT_EQ(l.cellRect(6), QRect(c.origin + QPoint(3000, 1500), QSize(1500, 1500)));
    EXPECT_EQ(l.pieces[1].source, QRectF(0, 200, 200, 200)) << "of the chosen picture's own pixels";
    EXPECT_TRUE(l.pieces[1].mask.isNull());
    EXPECT_EQ(l.borderPx(), c.framePx) << "twips round to whole pixels, each on its own";
}

INSTANTIATE_TEST_SUITE_P(EveryGameAndSurface, SquareLayouts, ::testing::ValuesIn(SquareCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JigsawLayout, CutsThePictureIntoShapesInsideAOnePixelFrame)
{
    const QImage picture = diagonalPicture({150, 120});
    std::vector<int> heard;
    const PuzzleLayout l = jigsawLayout(picture, {3, 3}, {300, 200}, [&](int k) { heard.push_back(k); });
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the progress of the cut";
    EXPECT_EQ(l.cutKind, CutKind::JigSaw);
    EXPECT_EQ(l.unitsPerPixel, 1);
    EXPECT_EQ(l.twipsPerUnit(), 15);
    // The frame is one pixel round the picture, centred: (300 - 151) / 2 = 74.5 -> 74.
    EXPECT_TRUE(l.border.shown);
    EXPECT_EQ(l.border.rect, QRect(74, 40, 151, 121));
    EXPECT_EQ(l.borderPx(), l.border.rect);
    EXPECT_EQ(l.origin, QPoint(75, 41));
    EXPECT_EQ(l.picture, QSize(150, 120));
    EXPECT_EQ(l.frontDraws, 0);

    // The pieces are the cut's, row by row, each with its shape.
    const JigsawCut cut = cutJigsaw(picture, {3, 3});
    ASSERT_EQ(l.count(), 9);
    for (int k = 1; k <= 9; ++k) {
        const JigsawPiece& p = cut.pieces[size_t(k - 1)];
        EXPECT_EQ(l.target(k), l.origin + p.home) << k;
        EXPECT_EQ(l.pieces[size_t(k - 1)].size, p.size) << k;
        EXPECT_EQ(l.pieces[size_t(k - 1)].mask, p.mask) << k;
    }
    EXPECT_EQ(l.cell, cut.smallest);

    // A picture that fills the area shows no frame and lies at the corner.
    const PuzzleLayout full = jigsawLayout(picture, {3, 3}, {155, 125});
    EXPECT_FALSE(full.border.shown);
    EXPECT_EQ(full.origin, QPoint(0, 0));
}

TEST(JigsawLayout, APictureTooSmallToCutIsNoLayout)
{
    const PuzzleLayout l = jigsawLayout(diagonalPicture({10, 10}), {10, 10}, {300, 200});
    EXPECT_FALSE(l.ok());
    EXPECT_GT(l.failedPiece, 0);
    EXPECT_EQ(l.count(), 0);
}

// At any device scale, the pieces at their homes cover the picture's device rectangle exactly once:
// no seam, no overlap, and each one where the picture shows its part.
TEST(DeviceScale, PiecesAtHomeTileThePictureAtEveryScale)
{
    const PuzzleLayout squares = squareLayout(CutKind::SquarePuzz, PuzzleSurface::PlaySurface, {301, 203},
                                              {602, 406}, {7, 3}, {9000, 6000});
    const PuzzleLayout shapes = jigsawLayout(diagonalPicture({151, 121}), {3, 3}, {300, 200});
    ASSERT_TRUE(shapes.ok());
    for (const PuzzleLayout* l : {&squares, &shapes})
        for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "units " << l->unitsPerPixel << ", scale " << scale);
            const DeviceScale device(*l, scale);
            EXPECT_DOUBLE_EQ(device.perUnit(), scale / l->unitsPerPixel);
            const QSize picture = device.picture();
            std::vector<int> cover(size_t(picture.width() * picture.height()), 0);
            for (int k = 1; k <= l->count(); ++k) {
                const LaidPiece& p = l->pieces[size_t(k - 1)];
                const QRect slice = device.slice(p);
                EXPECT_EQ(device.at(l->target(k)), device.at(l->origin) + slice.topLeft()) << k;
                if (l->unitsPerPixel == 1)
                    continue; // jigsaw boxes overlap where knobs reach; their masks share the picture
                for (int y = slice.top(); y <= slice.bottom(); ++y)
                    for (int x = slice.left(); x <= slice.right(); ++x)
                        ++cover[size_t(y * picture.width() + x)];
            }
            if (l->unitsPerPixel != 1)
                EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), long(cover.size()));
            else
                EXPECT_EQ(picture, QSize(int(std::lround(151 * scale)), int(std::lround(121 * scale))));
        }
}

} // namespace
} // namespace tz
