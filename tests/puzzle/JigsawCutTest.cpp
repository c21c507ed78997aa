// Jigsaw cutting: the pieces cover the picture once, their masks and images agree, each region lies
// in its search window, one knob on every inner edge in a checkerboard, and the cut is the literal
// pixel-by-pixel one.
#include "puzzle/core/JigsawCut.h"
#include "LiteralJigsaw.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace tz
{
namespace
{

using test::literalCut;
using test::literalRegions;

// A noisy picture without pure black, so a black image pixel can only mean "outside the piece".
QImage noise(QSize size, quint32 seed)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(seed);
    // Red is drawn from 1 to 255, so no pixel is pure black whatever green and blue draw, and one
    // seed gives the same picture on every run.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb(1 + gen.bounded(255), gen.bounded(256), gen.bounded(256)));
    return img;
}

// What is wrong with a cut, in words; empty when nothing is.
std::vector<std::string> problems(const JigsawCut& cut, const QImage& picture, PuzzleGrid grid)
{
    std::vector<std::string> out;
    const QSize size = picture.size();
    // A wrong count ends the checks here, since everything below indexes cut.pieces by piece
    // number.
    if (int(cut.pieces.size()) != grid.pieceCount())
        return {"wrong piece count " + std::to_string(cut.pieces.size())};
    // Black pixels of this image are the cut lines, which the coverage count below keeps apart
    // from the picture.
    const QImage lines = drawCutLines(size, grid);
    // How many pieces claim each picture pixel, row by row; coverage is judged from these counts
    // only after every piece has been walked.
    std::vector<int> owners(size_t(size.width() * size.height()), 0);
    for (int k = 1; k <= grid.pieceCount(); ++k) {
        const JigsawPiece& p = cut.pieces[size_t(k - 1)];
        const QRect window = searchWindow(k, size, grid);
        bool outsideWindow = false, disagree = false;
        for (int y = 0; y < p.size.height(); ++y)
            for (int x = 0; x < p.size.width(); ++x) {
                // Pixel (x, y) of the piece lies at home + (x, y) in the picture.
                const QPoint at = p.home + QPoint(x, y);
                // Inside the mask the piece must carry the picture's own pixel; outside it must be
                // pure black, which noise never makes.
                if (p.inside({x, y})) {
                    ++owners[size_t(at.y() * size.width() + at.x())];
                    outsideWindow |= !window.contains(at);
                    disagree |= p.image.pixel(x, y) != picture.pixel(at);
                } else {
                    disagree |= p.image.pixel(x, y) != qRgb(0, 0, 0);
                }
            }
        if (outsideWindow)
            out.push_back("piece " + std::to_string(k) + " leaves its search window");
        if (disagree)
            out.push_back("piece " + std::to_string(k) + ": mask and image disagree");
    }
    // A cut-line pixel may have no owner and any other pixel should have one; two or more owners
    // count as shared wherever they lie.
    int unowned = 0, onLines = 0, shared = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int n = owners[size_t(y * size.width() + x)];
            const bool line = lines.pixel(x, y) == qRgb(0, 0, 0);
            onLines += line && n > 0;
            unowned += !line && n == 0;
            shared += n > 1;
        }
    if (onLines)
        out.push_back(std::to_string(onLines) + " cut-line pixels belong to a piece");
    if (shared)
        out.push_back(std::to_string(shared) + " pixels belong to two pieces");
    // Where four cells meet, the crossing curves may close off a pixel or two.
    const int corners = (grid.columns - 1) * (grid.rows - 1);
    // On a 3 x 3 grid corners is 2 x 2 = 4, so up to 8 unowned pixels still pass.
    if (unowned > 2 * corners)
        out.push_back(std::to_string(unowned) + " picture pixels belong to no piece");
    return out;
}

// A picture size and the grid it is cut into; the list mixes square and lopsided grids, a single
// row, and sizes that do not divide evenly, such as 801 x 599 into 7 x 7.
struct Shape {
    QSize picture;
    PuzzleGrid grid;
};
const Shape shapes[] = {
    {{300, 240}, {3, 3}}, {{800, 600}, {10, 10}}, {{800, 700}, {10, 10}}, {{801, 599}, {7, 7}},
    {{800, 200}, {8, 2}}, {{800, 200}, {10, 2}},  {{240, 800}, {2, 8}},   {{500, 130}, {4, 1}},
};

TEST(JigsawCut, PiecesCoverThePictureOnceWithinTheirWindows)
{
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.picture.width() << "x" << s.picture.height() << " cut "
                                        << s.grid.columns << "x" << s.grid.rows);
        const QImage picture = noise(s.picture, 11);
        const JigsawCut cut = cutJigsaw(picture, s.grid);
        // An assertion stops the whole test at the first shape whose cut fails, naming the piece
        // the cut stopped at.
        ASSERT_TRUE(cut.ok()) << "failed at piece " << cut.failedPiece;
        for (const std::string& p : problems(cut, picture, s.grid))
            ADD_FAILURE() << p;
    }
}

TEST(JigsawCut, AnEightConnectedFillLeaksThroughDiagonalSteps)
{
    // The same cut with a fill that also steps diagonally runs through the one-pixel curves.
    const QImage small = noise({300, 240}, 5);
    // The literal cut with the 4-connected fill has no problems; with 8 it does.
    EXPECT_TRUE(problems(literalCut(small, {3, 3}, 4), small, {3, 3}).empty());
    EXPECT_FALSE(problems(literalCut(small, {3, 3}, 8), small, {3, 3}).empty());

    // On 10 x 10 pieces of 800 x 600 nearly every seed's 8-connected area holds another seed.
    const QSize size(800, 600);
    const PuzzleGrid grid{10, 10};
    // These are the 8-connected fills, but a seed is filled only while it is still white, so a
    // seed already swallowed by an earlier fill keeps that fill's colour.
    QImage work = drawCutLines(size, grid);
    for (int k = 1; k <= grid.pieceCount(); ++k)
        if (work.pixel(regionSeed(k, size, grid)) == qRgb(255, 255, 255))
            test::eightConnectedFill(work, regionSeed(k, size, grid), keyColour(k, grid.pieceCount()));
    // A colour holding more than one seed is an area that ran across the curve between them.
    std::map<QRgb, int> seedsPerArea;
    for (int k = 1; k <= grid.pieceCount(); ++k)
        ++seedsPerArea[work.pixel(regionSeed(k, size, grid))];
    int leaking = 0;
    for (const auto& [area, seeds] : seedsPerArea)
        leaking += seeds > 1 ? seeds : 0;
    // More than 90 of the 100 seeds share their area with another seed.
    EXPECT_GT(leaking, 90);
}

TEST(JigsawCut, SameAsTheLiteralPixelByPixelCut)
{
    for (const Shape& s : {shapes[0], shapes[2], shapes[4]}) {
        const QImage picture = noise(s.picture, 3);
        // The game's cut and the literal one must agree exactly, in each piece's home, image and
        // mask and in the smallest size.
        const JigsawCut fast = cutJigsaw(picture, s.grid), literal = literalCut(picture, s.grid);
        ASSERT_EQ(fast.pieces.size(), literal.pieces.size());
        EXPECT_EQ(fast.smallest, literal.smallest);
        for (size_t i = 0; i < fast.pieces.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(fast.pieces[i].home, literal.pieces[i].home);
            EXPECT_EQ(fast.pieces[i].image, literal.pieces[i].image);
            EXPECT_EQ(fast.pieces[i].mask, literal.pieces[i].mask);
        }
    }
}

// How far piece k reaches past the sides of its cell, in pixels: left, top, right, bottom.
std::array<int, 4> reach(const JigsawCut& cut, int k, PuzzleGrid grid)
{
    const JigsawPiece& p = cut.pieces[size_t(k - 1)];
    // Pieces count from 1 along the rows: with 3 columns, k = 5 is column 1 and row 1, both
    // counted from 0.
    const int column = (k - 1) % grid.columns, row = (k - 1) / grid.columns;
    const QRect cell(column * cut.cell.width(), row * cut.cell.height(), cut.cell.width(), cut.cell.height());
    // The bounds start beyond any picture, so the first inside pixel sets all four.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (int y = 0; y < p.size.height(); ++y)
        for (int x = 0; x < p.size.width(); ++x)
            if (p.inside({x, y})) {
                left = std::min(left, p.home.x() + x), right = std::max(right, p.home.x() + x);
                top = std::min(top, p.home.y() + y), bottom = std::max(bottom, p.home.y() + y);
            }
    // Positive where the piece passes a side of its cell; right() and bottom() are the cell's last
    // pixels, so a piece ending exactly on the cell gives 0 there.
    return {cell.left() - left, cell.top() - top, right - cell.right(), bottom - cell.bottom()};
}

TEST(JigsawCut, OneKnobOnEveryInnerEdgeInACheckerboard)
{
    for (const Shape& s : {shapes[0], shapes[1], shapes[4], shapes[6]}) {
        const PuzzleGrid g = s.grid;
        SCOPED_TRACE(testing::Message() << g.columns << "x" << g.rows);
        const JigsawCut cut = cutJigsaw(noise(s.picture, 1), g);
        ASSERT_TRUE(cut.ok());
        // A side counts as carrying a knob only when the piece reaches past it by more than a
        // tenth of the cell measured across that side.
        const int knobAcrossRows = cut.cell.height() / 10, knobAcrossColumns = cut.cell.width() / 10;
        int knobs = 0;
        for (int row = 1; row <= g.rows; ++row)
            for (int column = 1; column <= g.columns; ++column) {
                const int k = (row - 1) * g.columns + column;
                const auto r = reach(cut, k, g);
                // Below this piece: a knob down when the boundary's number and the column's (from
                // 0) add up even; up into this piece otherwise.
                if (row < g.rows) {
                    // Row 1, column 1 gives 1 + 0, odd, so the knob comes up into the piece; row
                    // 1, column 2 gives 1 + 1, even, so it goes down.
                    const bool down = (row + column - 1) % 2 == 0;
                    const auto below = reach(cut, k + g.columns, g);
                    EXPECT_EQ(r[3] > knobAcrossRows, down) << "piece " << k << " bottom";
                    EXPECT_EQ(below[1] > knobAcrossRows, !down) << "piece " << k + g.columns << " top";
                    // Each inner edge adds 1 when exactly one side reaches over it, so one knob
                    // per edge makes the total equal the number of inner edges.
                    knobs += (r[3] > knobAcrossRows) + (below[1] > knobAcrossRows);
                }
                // Right of this piece: a knob left into it on even rows (from 0) at the first
                // boundary, alternating to the right.
                if (column < g.columns) {
                    // Row 1, column 1 gives 0 + 0, even: piece 2 reaches left into piece 1.
                    const bool left = (row - 1 + column - 1) % 2 == 0;
                    const auto right = reach(cut, k + 1, g);
                    EXPECT_EQ(right[0] > knobAcrossColumns, left) << "piece " << k + 1 << " left";
                    EXPECT_EQ(r[2] > knobAcrossColumns, !left) << "piece " << k << " right";
                    knobs += (right[0] > knobAcrossColumns) + (r[2] > knobAcrossColumns);
                }
            }
        // There are columns - 1 inner edges in each row and rows - 1 in each column; 3 x 3 gives 6
        // + 6 = 12.
        EXPECT_EQ(knobs, (g.columns - 1) * g.rows + g.columns * (g.rows - 1));
    }
}

TEST(JigsawCut, FramePiecesStartAtTheEdgeAndTheSmallestSizeIsKept)
{
    const JigsawCut cut = cutJigsaw(noise({300, 240}, 2), {3, 3});
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut.pieces[0].home, QPoint(0, 0));
    // Here 300 / 3 = 100 and 240 / 3 = 80 divide exactly.
    EXPECT_EQ(cut.cell, QSize(100, 80));
    // The minimum starts above any piece's size, so the loop finds the true smallest width and
    // height, each on its own.
    int w = 10000, h = 10000;
    for (const JigsawPiece& p : cut.pieces)
        w = std::min(w, p.size.width()), h = std::min(h, p.size.height());
    EXPECT_EQ(cut.smallest, QSize(w, h));
    // A cell size that falls short of the picture grows by one.
    EXPECT_EQ(jigsawCellSize({801, 599}, {7, 7}), QSize(115, 86)); // 114.4 -> 114 + 1; 85.6 -> 86
}

TEST(JigsawCut, EdgeCurveAndItsTurns)
{
    // This is the flat edge at angle 0 for a 100-pixel side; the loop checks that the other angles
    // give exact quarter and half turns of it about the start point (0, 0).
    const std::array<QPoint, 7> flat = {QPoint(0, 0),    QPoint(76, 18), QPoint(8, -15), QPoint(50, -18),
                                        QPoint(92, -15), QPoint(24, 18), QPoint(100, 0)};
    EXPECT_EQ(edgeCurve(100, 100, 0), flat);
    for (int i = 0; i < 7; ++i) {
        const QPoint p = flat[size_t(i)];
        EXPECT_EQ(edgeCurve(100, 100, 180)[size_t(i)], -p) << i;
        EXPECT_EQ(edgeCurve(100, 100, 90)[size_t(i)], QPoint(-p.y(), p.x())) << i;
        EXPECT_EQ(edgeCurve(100, 100, -90)[size_t(i)], QPoint(p.y(), -p.x())) << i;
    }
}

TEST(JigsawCut, KeyColoursAreUniqueAndNeitherWhiteNorBlack)
{
    EXPECT_EQ(keyColour(1, 100), qRgb(0, 100, 100));
    EXPECT_EQ(keyColour(2, 100), qRgb(0, 108, 0));
    EXPECT_EQ(keyColour(33, 100), qRgb(0, 232, 0));
    EXPECT_EQ(keyColour(34, 100), qRgb(0, 232, 104));
    EXPECT_EQ(keyColour(66, 100), qRgb(0, 232, 232));
    EXPECT_EQ(keyColour(67, 100), qRgb(4, 232, 232));
    EXPECT_EQ(keyColour(100, 100), qRgb(136, 232, 232));
    EXPECT_EQ(keyColour(9, 9), qRgb(0, 235, 235));
    // For every piece count up to 144 the colours stay distinct, none is white, which marks
    // unfilled ground on the work surface, or black, which marks the cut lines, and no channel
    // goes above 235.
    for (int n = 1; n <= 144; ++n) {
        std::set<QRgb> seen;
        for (int k = 1; k <= n; ++k) {
            const QRgb c = keyColour(k, n);
            EXPECT_TRUE(seen.insert(c).second) << "piece " << k << " of " << n;
            EXPECT_NE(c, qRgb(255, 255, 255));
            EXPECT_NE(c, qRgb(0, 0, 0));
            EXPECT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}), 235) << k << " of " << n;
        }
    }
}

TEST(JigsawCut, PicturesTooSmallToCutFailWithoutPieces)
{
    // The sizes are one too small for 10 x 10 pieces, a 3-pixel-wide strip, and an empty size,
    // passed as a null QImage.
    for (const QSize size : {QSize(10, 10), QSize(3, 40), QSize(0, 0)}) {
        const JigsawCut cut = cutJigsaw(size.isEmpty() ? QImage() : noise(size, 1), {10, 10});
        EXPECT_FALSE(cut.ok()) << size.width() << "x" << size.height();
        // A failed cut holds no pieces at all.
        EXPECT_TRUE(cut.pieces.empty());
    }
}

TEST(JigsawCut, SpriteIsOpaqueExactlyInsideTheShape)
{
    const JigsawCut cut = cutJigsaw(noise({300, 240}, 4), {3, 3});
    // Piece 5 is the middle of the 3 x 3 grid, so its shape meets all four inner edges.
    const JigsawPiece& p = cut.pieces[4];
    const QImage sprite = pieceSprite(p);
    // Alpha is 255 exactly where the piece's shape says inside, and less than 255 everywhere else.
    for (int y = 0; y < p.size.height(); ++y)
        for (int x = 0; x < p.size.width(); ++x)
            ASSERT_EQ(qAlpha(sprite.pixel(x, y)) == 255, p.inside({x, y})) << x << "," << y;
}

} // namespace
} // namespace tz
