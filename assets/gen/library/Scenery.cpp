// The scenery items that travel as JPEG: the 24 board backs (30 x 18 tiles that repeat over a board
// without a seam), the 20 close buttons (11 x 11), the 15 upright tubes (18 x 420) and the plain white
// side bar (22 x 770).
#include "../Catalogue.h"
#include "Art.h"
#include "Palette.h"
#include "Parts.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace tzgen
{

using namespace art;

namespace
{

// The board-back tile size. Every weave's period divides 30 across and 18 down, so the tiles
// repeat over a board without a seam.
constexpr int kBackW = 30, kBackH = 18;

enum class Weave { Diamonds, Waves, Basket, Bricks, Dots, Stripes, Marble, Brushed, Quilt, Scales };

// `name` is both the item name and the seed of the tile's noise.
struct BackLook {
    const char* name;
    QColor base;
    Weave weave;
    double depth; // how strongly the pattern lightens and darkens the base
};

// The fractional part, kept in 0..1 for negative values too: frac(-0.25) = 0.75.
double frac(double v)
{
    return v - std::floor(v);
}
// A smoothstep: 0 at or below edge0, 1 at or above edge1, and 3t^2 - 2t^3 between them. For
// example, soft(0, 0.09, 0.045) = 0.5.
double soft(double edge0, double edge1, double v)
{
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// 0..1 over the tile; every weave repeats exactly every 30 x 18 pixels.
double weaveValue(Weave w, double x, double y, const TileNoise& noise)
{
    switch (w) {
    case Weave::Diamonds: {
        // d measures the distance from the centre of a 15 x 9 cell along the diamond's diagonals,
        // from 0 to 1. The brightness peaks at the centre and the soft() term darkens it to zero
        // between d = 0.42 and d = 0.5, which draws the diamond edges.
        const double d = std::abs(frac(x / 15) - 0.5) + std::abs(frac(y / 9) - 0.5);
        return 0.25 + 0.6 * (1 - d) * (1 - soft(0.42, 0.5, d)) + 0.1 * noise.fractal(x, y, 2);
    }
    case Weave::Waves:
        return 0.5 + 0.4 * std::sin(2 * kPi * (y / 9 + 0.14 * std::sin(2 * kPi * x / 15))) +
               0.1 * (noise.fractal(x, y, 3) - 0.5);
    case Weave::Basket: {
        // The cells are 7.5 x 4.5, four by four to a tile. The count is even, so the checkerboard
        // of across and down strips lines up at the join.
        const int cx = int(std::floor(x / 7.5)), cy = int(std::floor(y / 4.5));
        const bool across = (cx + cy) % 2 == 0;
        const double t = across ? frac(y / 4.5) : frac(x / 7.5);
        return 0.3 + 0.55 * std::sin(kPi * t) + 0.1 * noise.fractal(x, y, 3);
    }
    case Weave::Bricks: {
        const int row = int(std::floor(y / 9));
        // Rows are 9 high, two to a tile. Odd rows shift by 5, half of a 10-wide brick, and three
        // bricks fill the 30 width. Near the brick edges the mortar factor falls to 0, leaving the
        // dark floor of 0.15.
        const double bx = frac((x + (row % 2) * 5) / 10), by = frac(y / 9);
        const double mortar = std::min(soft(0.0, 0.09, bx) * soft(0.0, 0.09, 1 - bx),
                                       soft(0.0, 0.1, by) * soft(0.0, 0.1, 1 - by));
        return 0.15 + mortar * (0.55 + 0.3 * noise.fractal(x, y, 3));
    }
    case Weave::Dots: {
        const int row = int(std::floor(y / 9));
        const double dx = (frac((x + (row % 2) * 5) / 10) - 0.5) * 10, dy = (frac(y / 9) - 0.5) * 9;
        const double r = std::sqrt(dx * dx + dy * dy);
        // The dot fades out between radii 2 and 3. The -0.1 * (dx + dy) term brightens the dot's
        // upper-left side, where dx and dy are negative.
        const double dot = 1 - soft(2.0, 3.0, r);
        const double light = dot * (0.6 - 0.1 * (dx + dy));
        return 0.35 + light + 0.12 * noise.fractal(x, y, 2);
    }
    case Weave::Stripes:
        // Per tile, x / 10 makes three cycles and y / 6 makes three, so the phase is a whole
        // number at the join.
        return 0.5 + 0.35 * std::sin(2 * kPi * (x / 10 + y / 6)) + 0.15 * (noise.fractal(x, y, 3) - 0.5);
    case Weave::Marble: {
        const double n = noise.fractal(x, y, 4);
        // One sine period across the tile in each direction, bent by the noise.
        return 0.45 + 0.35 * std::sin(2 * kPi * (x / 30 + y / 18 + 1.5 * n)) * 0.6 + 0.4 * (n - 0.5);
    }
    case Weave::Brushed:
        return 0.5 + 0.6 * (noise.fractal(x, y, 2) - 0.5) + 0.1 * std::sin(2 * kPi * y / 6);
    case Weave::Quilt: {
        // u and v run along the two diagonals. Scaling y by 30 / 18 makes a tile's height advance
        // the phase as much as its width: at y = 18 the term is 30, which gives 2 after dividing
        // by 15. sin * sin is never negative in 0..1, so sqrt is always defined. The -0.15 * (u -
        // v) term tilts the light across each cushion.
        const double u = frac((x + y * 30.0 / 18) / 15), v = frac((x - y * 30.0 / 18) / 15);
        const double cushion = std::sin(kPi * u) * std::sin(kPi * v);
        return 0.2 + 0.7 * std::sqrt(cushion) - 0.15 * (u - v) + 0.08 * noise.fractal(x, y, 2);
    }
    case Weave::Scales: {
        // Three rows to a tile, each shifted a third of a scale, so the stagger carries on over the join.
        const int row = int(std::floor(y / 6));
        // Each scale is 7.5 wide and 6 high, with r normalised so the scale's edge is r = 1. Row 3
        // would shift by a whole scale (7.5), matching row 0 of the next tile.
        const double sx = (frac((x + row * 2.5) / 7.5) - 0.5) * 7.5, sy = frac(y / 6) * 6;
        const double r = std::sqrt(sx * sx + sy * sy) / 6;
        return 0.25 + 0.6 * (1 - r) * (r < 1 ? 1 : 0) + 0.15 * noise.fractal(x, y, 2);
    }
    }
    // Reached only by a Weave value the switch does not list.
    return 0.5;
}

// Twenty-four backs, each with its own base, weave and depth.
const std::vector<BackLook>& backLooks()
{
    // Backs that the scenery writes white text over are kept deep; the others may be light.
    static const std::vector<BackLook> looks = {
        {"BCKBLU1", QColor(52, 104, 196), Weave::Diamonds, 0.45},
        {"BCKBLU2", QColor(40, 128, 190), Weave::Waves, 0.4},
        {"BCKBLU3", QColor(34, 70, 150), Weave::Basket, 0.45},
        {"BCKBLU4", QColor(110, 168, 232), Weave::Dots, 0.35},
        {"BCKGLD2", QColor(196, 156, 54), Weave::Bricks, 0.45},
        {"BCKGLD3", QColor(214, 176, 74), Weave::Marble, 0.4},
        {"BCKGLD4", QColor(160, 122, 40), Weave::Quilt, 0.45},
        {"BCKGRN1", QColor(104, 178, 92), Weave::Dots, 0.35},
        {"BCKGRN2", QColor(58, 130, 58), Weave::Basket, 0.45},
        {"BCKGRN3", QColor(36, 102, 48), Weave::Waves, 0.45},
        {"BCKGRN4", QColor(50, 118, 70), Weave::Marble, 0.45},
        {"BCKORNG1", QColor(230, 136, 48), Weave::Stripes, 0.35},
        {"BCKORNG2", QColor(214, 110, 50), Weave::Scales, 0.4},
        {"BCKPINK1", QColor(176, 70, 116), Weave::Diamonds, 0.45},
        {"BCKPPL1", QColor(128, 86, 160), Weave::Waves, 0.4},
        {"BCKPPL2", QColor(150, 96, 168), Weave::Dots, 0.4},
        {"BCKPPL4", QColor(150, 140, 212), Weave::Basket, 0.35},
        {"BCKRED1", QColor(170, 40, 40), Weave::Bricks, 0.45},
        {"BCKRED2", QColor(196, 70, 48), Weave::Marble, 0.4},
        {"BCKRED3", QColor(128, 24, 36), Weave::Diamonds, 0.45},
        {"BCKSLVR1", QColor(112, 116, 124), Weave::Brushed, 0.5},
        {"BCKSLVR2", QColor(128, 132, 140), Weave::Basket, 0.4},
        {"BCKSLVR3", QColor(96, 100, 110), Weave::Quilt, 0.45},
        {"BCKSLVR5", QColor(138, 140, 146), Weave::Marble, 0.35},
    };
    return looks;
}

QImage backTile(const BackLook& s)
{
    // Brushed metal wants long streaks: few noise cells across, many down.
    const bool brushed = s.weave == Weave::Brushed;
    // The noise has 5 x 3 cells, or 1 x 9 for brushed metal.
    const TileNoise noise(kBackW, kBackH, brushed ? 1 : 5, brushed ? 9 : 3, seedOf(s.name));
    return shadePixels(kBackW, kBackH, [&](double x, double y) {
        const double v = std::clamp(weaveValue(s.weave, x, y, noise), 0.0, 1.0);
        // v = 0.5 leaves the base unchanged, lower values darken it and higher values lighten it,
        // by up to `depth`. For example, depth 0.45 and v = 0.25 give shade(base, -0.225).
        return v < 0.5 ? shade(s.base, -(0.5 - v) * 2 * s.depth) : shade(s.base, (v - 0.5) * 2 * s.depth);
    });
}

QImage closeButton(const ButtonVariant& v)
{
    const QColor base = buttonBase(v);
    // A base brighter than luminance 170 gets a dark cross; any other base gets a white one.
    const bool light = luminance(base) > 170;
    return supersampled(11, 11, 8, [&](QPainter& p) {
        const QRectF r(0, 0, 11, 11);
        // The diagonal gradient is lighter at the top left and darker at the bottom right, around
        // the base in the middle.
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, shade(base, 0.45));
        g.setColorAt(0.5, base);
        g.setColorAt(1, shade(base, -0.35));
        p.fillRect(r, g);
        p.setPen(QPen(shade(base, -0.55), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.4, 0.4, -0.4, -0.4));
        const QColor cross = light ? QColor(60, 60, 70) : QColor(255, 255, 255);
        p.setPen(QPen(cross, 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.2, 3.2), QPointF(7.8, 7.8));
        p.drawLine(QPointF(7.8, 3.2), QPointF(3.2, 7.8));
    });
}

struct TubeLook {
    const char* toneKey;
    bool glass;
    // `glass` goes to cylinderAcross for the shading across the tube.
    int ringEvery; // 0: a smooth tube; otherwise a joint every so many pixels (divides 420)
};

const QHash<QString, TubeLook>& tubeLooks()
{
    // Fifteen tubes keyed by item name. Their ring spacings of 60, 70 and 84 each divide 420, so
    // the joints meet at the tube's ends.
    static const QHash<QString, TubeLook> looks = {
        {"TUBEBLU1", {"Blu1", true, 0}},     {"TUBEBLU2", {"Blu3", false, 70}},
        {"TUBEGLD1", {"Gld2", false, 0}},    {"TUBEGLD2", {"Gld1", false, 60}},
        {"TUBEGRN1", {"Grn2", true, 0}},     {"TUBEGRN2", {"Grn1", false, 70}},
        {"TUBEORNG1", {"Orng1", true, 0}},   {"TUBEORNG2", {"Orng2", true, 84}},
        {"TUBEORNG3", {"Orng3", false, 60}}, {"TUBEPINK", {"Pink2", true, 0}},
        {"TUBEPPL1", {"Ppl1", true, 0}},     {"TUBEPPL2", {"Ppl3", false, 70}},
        {"TUBESLVR", {"Slvr", false, 60}},   {"TUBEWHT1", {"Wht", true, 0}},
        {"TUBEWHT2", {"Wht2", false, 0}},
    };
    return looks;
}

QImage drawTube(const TubeLook& s)
{
    const QColor base = tone(s.toneKey).base;
    // Light and shade across the tube are worked out once per column; along it only the swell and
    // the joints change.
    std::vector<QColor> across;
    // Column x covers the span x / 18 to (x + 1) / 18 across the tube.
    for (int x = 0; x < 18; ++x)
        across.push_back(cylinderAcross(base, x / 18.0, (x + 1) / 18.0, s.glass));
    return shadePixels(18, 420, [&](double x, double y) {
        // A slow swell along the tube keeps long runs from looking flat; it repeats every 420 pixels.
        QColor c = shade(across[std::size_t(x)], 0.05 * std::sin(2 * kPi * y / 420));
        if (s.ringEvery > 0) {
            const double m = std::fmod(y, double(s.ringEvery));
            const double d = std::min(m, s.ringEvery - m);
            // d is the distance to the nearest joint. The darkening is -0.35 at a joint and about
            // -0.15 at d = 1 (exp(-1 / 1.2) is about 0.43).
            c = shade(c, -0.35 * std::exp(-d * d / 1.2));
            const double after = m - 2.2;
            // A highlight band from 2.2 to 4.2 past each joint lightens by up to 0.25 and fades
            // with distance.
            if (after > 0 && after < 2)
                c = shade(c, 0.25 * (1 - after / 2));
        }
        return c;
    });
}

QImage whiteSideBar()
{
    return shadePixels(22, 770, [](double x, double) {
        // n is 0 at the bar's centre and 1 at its edges. The n^4 term darkens only near the edges
        // (-0.16 at x = 0), and the linear term darkens slightly toward the right.
        const double n = std::abs(2 * x / 22 - 1);
        return shade(QColor(255, 255, 255), -0.16 * std::pow(n, 4) - 0.03 * (x / 22));
    });
}

} // namespace

void addBoardBacks(Catalogue& cat)
{
    for (const BackLook& s : backLooks())
        cat.addItem(QString::fromLatin1(s.name), jpeg(backTile(s), 95));
}

void addCloseButtons(Catalogue& cat)
{
    for (const ButtonVariant& v : buttonVariants())
        cat.addItem(v.exitItem, jpeg(closeButton(v), 95));
}

QImage tubePicture(const QString& item)
{
    // Passes the picture through JPEG at quality 92, the same quality addTubes writes, so the
    // result matches the stored item.
    return throughJpeg(drawTube(tubeLooks().value(item)), 92);
}

void addTubes(Catalogue& cat)
{
    for (auto it = tubeLooks().cbegin(); it != tubeLooks().cend(); ++it)
        cat.addItem(it.key(), jpeg(drawTube(it.value()), 92));
    // The white side bar travels with the tubes as one more JPEG item.
    cat.addItem(QStringLiteral("BARWHTMP"), jpeg(whiteSideBar(), 92));
}

} // namespace tzgen
