// Geyser-basin ground, boardwalks and pool colours.
#include "Thermal.h"

#include <QPainter>

namespace tzgen
{

// Ground coordinates are sampled through a grid rather than per pixel; each row is then shaded
// from sinter towards mat, water and snow by how close it lies to a channel.
void paintBasin(QImage& img, int y0, int y1, const BasinStyle& s, uint64_t seed)
{
    const Noise n(seed);
    const float W = float(img.width()), span = float(std::max(1, y1 - y0));
    // Ground coordinates: far rows squeeze a long stretch of ground into few pixels.
    auto ground = [&](float x, float y, float& gx, float& gy) {
        // k runs from 0 at y0 (far) to 1 at y1 (near). At k = 0, dist is 1 / 0.06 ≈ 16.7; at k = 1
        // it is about 0.94. The far row therefore covers roughly 18 times more ground across the
        // width.
        const float k = (y - float(y0)) / span;
        const float dist = 1.f / (k + 0.06f);
        gx = (x - W * 0.5f) / W * dist * 2.f;
        gy = dist * 1.5f;
    };
    struct Ground {
        float channel, grain;
        // Ground supplies + and scalar * so the Grid can weight and add its samples.
        Ground operator+(const Ground& o) const { return {channel + o.channel, grain + o.grain}; }
        Ground operator*(float k) const { return {channel * k, grain * k}; }
    };
    const Grid<Ground> ground2(img.width(), y1 - y0, 2, [&](float x, float y) {
        float gx, gy;
        ground(x, y + float(y0), gx, gy);
        return Ground{n.fbm(gx * 0.9f, gy * 0.35f, 5), n.at(gx * 6.f, gy * 3.f)};
    });
    shadeRows(img, y0, y1, [&](int xi, int yi) {
        const float k = (float(yi) - float(y0)) / span;
        const Ground g = ground2.at(xi, yi - y0);
        // Channels lie where the channel noise crosses zero, so the distance to one is its
        // absolute value.
        const float c = std::fabs(g.channel);
        const float grain = g.grain + 0.15f * n.at(float(xi) * 0.3f, float(yi) * 0.3f) * k;
        Rgb col = mix(s.sinterDark, s.sinter, clamp01(0.6f + grain * 0.5f + k * 0.2f));
        // The bands nest by distance from the channel: mats within about 0.15 and water within
        // about 0.035. Each channel is therefore water fringed by warm mat.
        const float mat = smooth(0.15f, 0.04f, c);
        col = mix(col, mix(s.matB, s.matA, clamp01(0.5f + grain)), mat * 0.65f);
        const float wet = smooth(0.035f, 0.015f, c);
        col = mix(col, s.water * (0.85f + 0.2f * grain), wet);
        if (s.snow > 0.f)
            col = mix(col, hex(0xf4f6fa) * (0.9f + 0.1f * grain), s.snow * smooth(0.08f, 0.2f, c));
        // The near rows are brightened from a factor of 0.85 at y0 to 1.05 at y1.
        return col * (0.85f + 0.2f * k);
    });
}

void paintBoardwalk(QImage& img, QPointF from, QPointF to, float w0, float w1)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // The unit normal to the walk's direction; the deck's half-widths are laid along it.
    const QPointF nrm(-d.y() / len, d.x() / len);
    QPolygonF deck;
    deck << from + nrm * (w0 / 2) << to + nrm * (w1 / 2) << to - nrm * (w1 / 2) << from - nrm * (w0 / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(122, 92, 66));
    p.drawPolygon(deck);
    // There is one plank line for every 4 pixels of length. For example, a 100-pixel walk gets 25
    // lines, each as wide as the deck at that point.
    const int planks = int(len / 4.0);
    for (int i = 0; i < planks; ++i) {
        const double t = double(i) / planks, wd = w0 + (w1 - w0) * t;
        const QPointF c = from + d * t;
        p.setPen(QPen(QColor(84, 60, 42), std::max(0.6, wd * 0.04)));
        p.drawLine(c + nrm * (wd / 2), c - nrm * (wd / 2));
    }
    for (int side = -1; side <= 1; side += 2) { // railings on posts
        QPolygonF rail;
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0, wd = w0 + (w1 - w0) * t;
            // The rail is lifted straight up by 0.35 of the local width, so the nearer, wider end
            // stands taller.
            rail << from + d * t + nrm * (side * wd / 2) - QPointF(0, wd * 0.35);
        }
        p.setPen(QPen(QColor(70, 50, 36), std::max(0.8, double(w1) * 0.06)));
        p.drawPolyline(rail);
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0, wd = w0 + (w1 - w0) * t;
            const QPointF base = from + d * t + nrm * (side * wd / 2);
            p.drawLine(base, base - QPointF(0, wd * 0.35));
        }
    }
}

void forestLine(QImage& img, float base, float amp, Rgb haze, float hazeAmt, int trees, uint64_t seed,
                const TreeStyle& tree)
{
    Ridge r{.base = base,
            .amp = amp,
            .freq = 3.f,
            .sharp = 0.2f,
            .lit = hex(0x2a4030),
            .shadow = hex(0x0c1810),
            .haze = haze,
            .hazeAmt = hazeAmt,
            .footFog = 0.1f,
            .until = base + amp * 0.3f + 0.03f};
    const auto crest = paintRidge(img, r, seed);
    Rng rng(seed + 1);
    TreeStyle t = tree;
    t.haze = haze;
    // The trees are hazed at least as much as the ridge, so they never stand out brighter than the
    // slope they grow on.
    t.hazeAmt = std::max(t.hazeAmt, hazeAmt);
    // The pines are scattered over a depth of 3% of the picture height below the crest.
    paintPines(img, crest, trees, t, rng, float(img.height()) * 0.03f);
}

const Ramp& poolRamp()
{
    // The ramp is built once and shared. Its stops ascend from 0 to 1.
    static const Ramp r{{0.f, hex(0x062a6a)},   {0.3f, hex(0x0a5aa8)},  {0.45f, hex(0x2a9ac8)},
                        {0.55f, hex(0x5ac8c0)}, {0.62f, hex(0xb8d878)}, {0.68f, hex(0xf0d040)},
                        {0.76f, hex(0xf09020)}, {0.86f, hex(0xc05018)}, {0.94f, hex(0x8a4a2a)},
                        {1.f, hex(0xb89a7a)}};
    return r;
}

} // namespace tzgen
