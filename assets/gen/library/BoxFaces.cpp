// Box faces and backdrop tiles of the library. The square faces ("ImgSqBlu1" ... "ImgSqTang") are
// bevelled tiles with a pattern; the round faces ("ImgRoundBlu1" ... "ImgRoundWht") are glossy
// buttons on white, because a round face is always shown on a white boxes frame. All are 70 x 70.
// The backdrop tiles "ImgChxBack(1..6)" are pale blue and white textures that repeat without a seam.
#include "../Catalogue.h"
#include "Art.h"
#include "Palette.h"
#include "Parts.h"

#include <QHash>
#include <cmath>

namespace tzgen
{

using namespace art;

namespace
{

constexpr int kSide = 70;

// Each value selects one pattern formula in fieldValue.
enum class Field { Lattice, Burst, Squares, Dots, Chrome, Brushed, Quilt, Hearts, Checker, Waves };

struct SquareLook {
    // The palette key handed to tone() for the face's colours.
    const char* toneKey;
    Field field;
};

const QHash<QString, SquareLook>& squareLooks()
{
    // Built once, on first use. One Field may serve several names: Quilt is used for both ImgSqWht
    // and ImgSqGold.
    static const QHash<QString, SquareLook> looks = {
        {"ImgSqBlu1", {"Blu1", Field::Lattice}}, {"ImgSqBlu2", {"Blu2", Field::Burst}},
        {"ImgSqBlu3", {"Blu3", Field::Squares}}, {"ImgSqBlu4", {"Blu4", Field::Dots}},
        {"ImgSqChr", {"Chr", Field::Chrome}},    {"ImgSqSlvr", {"Slvr", Field::Brushed}},
        {"ImgSqWht", {"Wht", Field::Quilt}},     {"ImgSqPnk", {"Pink2", Field::Hearts}},
        {"ImgSqPpl", {"Ppl1", Field::Checker}},  {"ImgSqGrn", {"Grn2", Field::Waves}},
        {"ImgSqGold", {"Gld1", Field::Quilt}},   {"ImgSqOrng", {"Orng1", Field::Burst}},
        {"ImgSqTang", {"Tang", Field::Checker}},
    };
    return looks;
}

double frac(double v)
{
    // Always in [0, 1), even for negative v: frac(-0.25) = 0.75.
    return v - std::floor(v);
}

// 0..1 brightness of the inner field at (x, y) in 0..1 coordinates of the face.
double fieldValue(Field f, double x, double y)
{
    const double cx = x - 0.5, cy = y - 0.5;
    switch (f) {
    case Field::Lattice: {
        // Diagonal lines, four per face width. "line" is the distance to the nearest one.
        const double a = frac((x + y) * 4), b = frac((x - y) * 4);
        const double line = std::min(std::min(a, 1 - a), std::min(b, 1 - b));
        // Lines within 0.06 are bright. Elsewhere the value runs from 0.65 at the top to 0.45 at
        // the bottom.
        return line < 0.06 ? 0.85 : 0.45 + 0.2 * (1 - y);
    }
    case Field::Burst: {
        const double ang = std::atan2(cy, cx);
        // Twelve rays, with a glow that adds 0.1 at the centre and fades outwards.
        return 0.5 + 0.18 * std::cos(ang * 12) + 0.2 * (0.5 - std::hypot(cx, cy));
    }
    case Field::Squares: {
        const double d = std::max(std::abs(cx), std::abs(cy));
        // Concentric squares: d runs 0..0.5, which gives 2.5 light-dark cycles from centre to
        // edge.
        return 0.45 + 0.25 * std::cos(d * 2 * kPi * 5);
    }
    case Field::Dots: {
        // A 5 × 5 grid of dots, each of radius 0.2 of a cell.
        const double dx = frac(x * 5 + 0.5) - 0.5, dy = frac(y * 5 + 0.5) - 0.5;
        return std::hypot(dx, dy) < 0.2 ? 0.85 : 0.5 - 0.15 * y;
    }
    case Field::Chrome:
        // Two crossed diagonal waves. Their amplitudes sum to 0.5, so the value stays within 0..1.
        return 0.5 + 0.35 * std::sin((x + y) * 2 * kPi * 1.3) + 0.15 * std::sin((x - y) * 2 * kPi * 3);
    case Field::Brushed:
        // 23 fine horizontal streaks with a slight wobble, lighter towards the top.
        return 0.55 + 0.08 * std::sin(y * 2 * kPi * 23 + 3 * std::sin(x * 7)) + 0.15 * (0.5 - y);
    case Field::Quilt: {
        const double u = frac((x + y) * 3), v = frac((x - y) * 3);
        // Both sines are non-negative for u and v in 0..1, so the square root is always real.
        return 0.3 + 0.6 * std::sqrt(std::sin(kPi * u) * std::sin(kPi * v)) - 0.1 * (u - v);
    }
    case Field::Hearts: {
        // A heart per cell: two lobes over a point.
        double hx = (frac(x * 4) - 0.5) * 2.4, hy = (frac(y * 4 + (int(x * 4) % 2) * 0.5) - 0.45) * -2.4;
        hx = std::abs(hx);
        // The classic heart curve with 0.5 in place of 1; points inside give v < 0.
        const double v = std::pow(hx * hx + hy * hy - 0.5, 3) - hx * hx * hy * hy * hy;
        return v < 0 ? 0.85 : 0.45;
    }
    case Field::Checker: {
        // A 6 × 6 checkerboard.
        const bool on = (int(std::floor(x * 6)) + int(std::floor(y * 6))) % 2 == 0;
        return (on ? 0.62 : 0.4) + 0.1 * (0.5 - y);
    }
    case Field::Waves:
        return 0.5 + 0.22 * std::sin((y + 0.06 * std::sin(x * 2 * kPi * 2)) * 2 * kPi * 5);
    }
    // Reached only for a value outside the listed fields.
    return 0.5;
}

QImage squareFace(const SquareLook& s)
{
    const Tone t = tone(s.toneKey);
    // Painted at three times the size, 210 pixels square, then scaled down to 70.
    const int scale = 3, n = kSide * scale;
    // The slope is 7.5% of the side, about five pixels on the final face.
    const double bevel = 0.075;
    QImage big = shadePixels(n, n, [&](double px, double py) {
        const double x = px / n, y = py / n;
        const double edge = std::min(std::min(x, y), std::min(1 - x, 1 - y));
        if (edge < bevel) {
            // Lit from the upper left: the top and left slopes catch the light.
            const bool lit = (x < y) ? (x < 1 - y) : (y < 1 - x);
            // depth is 0 at the outer edge and 1 where the slope meets the field. The lit slope
            // therefore fades from +0.55 to +0.35.
            const double depth = edge / bevel;
            return lit ? shade(t.base, 0.55 - 0.2 * depth) : shade(t.base, -0.45 + 0.15 * depth);
        }
        const double v = std::clamp(fieldValue(s.field, x, y), 0.0, 1.0);
        // v = 0.5 keeps the base colour; v = 1 lightens by 0.45 and v = 0 darkens by 0.4.
        QColor c = v < 0.5 ? shade(t.base, -(0.5 - v) * 0.8) : shade(t.base, (v - 0.5) * 0.9);
        if (edge < bevel + 0.015)
            c = shade(c, -0.3); // the crease between slope and field
        return c;
    });
    QImage face = big.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft light in the upper half, as on the buttons of the same family.
    QLinearGradient g(0, 0, 0, kSide * 0.5);
    g.setColorAt(0, QColor(255, 255, 255, 70));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(5, 5, kSide - 10, kSide * 0.45), g);
    return face;
}

struct RoundLook {
    const char* toneKey;
    enum Kind { Gem, Ring, Coin, Faceted, Pearl } kind;
};

const QHash<QString, RoundLook>& roundLooks()
{
    static const QHash<QString, RoundLook> looks = {
        {"ImgRoundBlu1", {"Blu1", RoundLook::Gem}},   {"ImgRoundBlu2", {"Blu2", RoundLook::Ring}},
        {"ImgRoundGld1", {"Gld1", RoundLook::Coin}},  {"ImgRoundGld2", {"Gld2", RoundLook::Gem}},
        {"ImgRoundPink", {"Pink2", RoundLook::Ring}}, {"ImgRoundRuby", {"Red", RoundLook::Faceted}},
        {"ImgRoundWht", {"Wht2", RoundLook::Pearl}},
    };
    return looks;
}

QImage roundFace(const RoundLook& s)
{
    const Tone t = tone(s.toneKey);
    // Painted at four times the size over white, so the soft shadow and the antialiased rim blend
    // into white.
    return supersampled(
        kSide, kSide, 4,
        [&](QPainter& p) {
            const QPointF c(35, 35);
            const double r = 31;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 28));
            p.drawEllipse(c + QPointF(1.5, 2), r, r); // a soft shadow on the white frame
            // The light centre sits up and to the left of the disc's centre. A radius of 1.6 × r
            // spreads the gradient past the rim.
            QRadialGradient g(c + QPointF(-10, -12), r * 1.6);
            g.setColorAt(0, shade(t.base, 0.6));
            g.setColorAt(0.45, t.base);
            g.setColorAt(1, shade(t.base, -0.55));
            p.setPen(QPen(shade(t.base, -0.6), 1.2));
            p.setBrush(g);
            p.drawEllipse(c, r, r);
            if (s.kind == RoundLook::Ring || s.kind == RoundLook::Coin) {
                // The inner disc's light comes from the lower right, opposite the outer body's.
                QRadialGradient inner(c + QPointF(8, 9), r);
                inner.setColorAt(0, shade(t.base, 0.35));
                inner.setColorAt(1, shade(t.base, -0.35));
                // A coin's inner ring gets a light edge; a ring's gets a dark one.
                p.setPen(QPen(shade(t.base, s.kind == RoundLook::Coin ? 0.6 : -0.4), 1.4));
                p.setBrush(inner);
                p.drawEllipse(c, r * 0.68, r * 0.68);
            }
            if (s.kind == RoundLook::Coin) {
                QPainterPath star;
                for (int i = 0; i < 10; ++i) {
                    // Ten points alternate between radius 15 and 6.5, starting at the top, which
                    // gives a five-pointed star.
                    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? 6.5 : 15;
                    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
                    i ? star.lineTo(pt) : star.moveTo(pt);
                }
                star.closeSubpath();
                p.setPen(QPen(shade(t.base, -0.5), 1));
                p.setBrush(shade(t.base, 0.5));
                p.drawPath(star);
            }
            if (s.kind == RoundLook::Faceted) {
                p.setPen(QPen(QColor(255, 255, 255, 80), 1));
                for (int i = 0; i < 8; ++i) {
                    // Eight facet lines run from radius 14 out to the rim. The octagon below joins
                    // their inner ends as the table.
                    const double a = i * kPi / 4 + kPi / 8;
                    p.drawLine(QPointF(c.x() + 14 * std::cos(a), c.y() + 14 * std::sin(a)),
                               QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
                }
                QPolygonF table;
                for (int i = 0; i < 8; ++i) {
                    const double a = i * kPi / 4 + kPi / 8;
                    table << QPointF(c.x() + 14 * std::cos(a), c.y() + 14 * std::sin(a));
                }
                p.setBrush(QColor(255, 255, 255, 45));
                p.drawPolygon(table);
            }
            if (s.kind == RoundLook::Pearl) {
                QRadialGradient sheen(c + QPointF(6, 10), r);
                sheen.setColorAt(0, QColor(255, 230, 240, 60));
                sheen.setColorAt(1, QColor(200, 230, 255, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(sheen);
                p.drawEllipse(c, r, r);
            }
            // The highlight that makes it a glossy button.
            QLinearGradient hl(QPointF(0, c.y() - r), QPointF(0, c.y()));
            hl.setColorAt(0, QColor(255, 255, 255, 200));
            hl.setColorAt(1, QColor(255, 255, 255, 10));
            p.setPen(Qt::NoPen);
            p.setBrush(hl);
            // The highlight ellipse is about 38 pixels wide and runs from y ≈ 7 to y ≈ 32, over
            // the upper part of the disc.
            p.drawEllipse(QRectF(c.x() - r * 0.62, c.y() - r * 0.9, r * 1.24, r * 0.8));
        },
        Qt::white);
}

// A pale tile of w x h that repeats without a seam.
QImage paleTile(int w, int h, int style, std::uint64_t seed)
{
    // The noise period equals the tile size, so every style that uses it repeats seamlessly. The
    // cell counts come out as 3 for 79, 4 for 100, 6 for 150 and 8 for 200.
    const TileNoise noise(w, h, std::max(2, w / 25), std::max(2, h / 25), seed);
    const QColor pale(196, 222, 242), white(250, 252, 255);
    return shadePixels(w, h, [&](double x, double y) {
        double v = 0;
        switch (style) {
        case 1: // marble
            // Over one tile, x/w advances by a whole period and 2y/h by two, so the sine joins at
            // the edges as well.
            v = 0.5 + 0.5 * std::sin(2 * kPi * (x / w + 2 * y / h + 1.8 * noise.fractal(x, y, 4)));
            break;
        case 2: // clouds
            // Can go above 1 after the ×1.6. The clamp below turns that into white.
            v = std::pow(noise.fractal(x, y, 4), 1.5) * 1.6;
            break;
        case 3: // speckles
            v = 0.35 + 0.5 * std::pow(noise.fractal(x, y, 4), 3) * 4;
            break;
        case 4: // linen
            // The weave repeats every four pixels, which divides the 100-pixel tile this style is
            // drawn at.
            v = 0.55 + 0.2 * std::sin(2 * kPi * x / 4) * std::sin(2 * kPi * y / 4) +
                0.3 * (noise.fractal(x, y, 4) - 0.5);
            break;
        case 5: // waves
            // Two waves down the tile, with a sideways wobble of two periods across it.
            v = 0.5 + 0.45 * std::sin(2 * kPi * (2 * y / h + 0.25 * std::sin(2 * kPi * 2 * x / w)));
            break;
        default: // quilt
            // Phases of 4π per tile in both diagonals, so the pattern closes at the edges.
            v = std::sqrt(
                std::abs(std::sin(kPi * 4 * (x / w + y / h)) * std::sin(kPi * 4 * (x / w - y / h))));
            break;
        }
        return mix(pale, white, std::clamp(v, 0.0, 1.0));
    });
}

} // namespace

QImage boxFace(const QString& name)
{
    // Any name missing from the square table is taken as a round face.
    if (squareLooks().contains(name))
        return squareFace(squareLooks().value(name));
    return roundFace(roundLooks().value(name));
}

void addBoxFaces(Catalogue& cat)
{
    // Each square and round look is added under its own library name.
    for (auto it = squareLooks().cbegin(); it != squareLooks().cend(); ++it)
        cat.addLibraryPicture(it.key(), squareFace(it.value()));
    for (auto it = roundLooks().cbegin(); it != roundLooks().cend(); ++it)
        cat.addLibraryPicture(it.key(), roundFace(it.value()));
}

void addBackdropTiles(Catalogue& cat)
{
    // The size and pattern style of one backdrop tile.
    struct Tile {
        int w, h, style;
    };
    static const Tile tiles[] = {{79, 79, 1},   {150, 150, 2}, {200, 200, 3},
                                 {100, 100, 4}, {200, 100, 5}, {200, 100, 6}};
    for (int i = 0; i < 6; ++i) {
        const Tile& t = tiles[i];
        // The names run ImgChxBack(1) to ImgChxBack(6). Each tile gets its own seed, so no two
        // share the same noise.
        cat.addLibraryPicture(QStringLiteral("ImgChxBack(%1)").arg(i + 1),
                              paleTile(t.w, t.h, t.style, seedOf("ImgChxBack", i + 1)));
    }
    // The backdrop's holder starts with a pale picture of its own until the first refresh.
    cat.addLibraryPicture(QStringLiteral("Form3.picSource"),
                          paleTile(200, 200, 1, seedOf("Form3.picSource")));
}

} // namespace tzgen
