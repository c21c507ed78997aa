// Sky, ridges, water, trees, grass, rock and steam for the landscape and park photographs.
#include "Terrain.h"

#include <cstring>

#include <QPainter>
#include <algorithm>
#include <optional>

namespace tzgen
{

void paintSky(QImage& img, int horizonY, const SkyStyle& s, uint64_t seed)
{
    const int w = img.width();
    // hz is at least 1, so the divisions by it are safe even when the horizon is at row 0.
    const float hz = float(std::max(1, horizonY));
    const Noise n(seed);
    const float cs = s.cloudScale;
    // Clouds flatten toward the horizon; their coarse shape is computed on a 4-pixel grid.
    const Field cloud(w, horizonY + 8, 4, [&](float x, float y) {
        const float t = y / hz;
        // The vertical frequency grows from 0.009 at the top to 0.029 at the horizon, which
        // squeezes the clouds flat as they recede.
        const float v = (n.fbm(x * 0.0032f / cs, y * (0.009f + 0.02f * t) / cs, 5) + 1.f) * 0.5f;
        // `cover` slides the threshold. At cover 0.5, cloud fades in as v + 0.08 goes from 0.38 to
        // 0.82.
        return smooth(1.f - s.cover - 0.12f, 1.f - s.cover + 0.32f, v + 0.08f);
    });
    const float sx = s.sunX * float(w), sy = s.sunY * float(img.height());
    const bool sun = s.sunX >= 0.f;
    // (lx, ly) is the offset toward the light used to shade the clouds. With a sun at the right
    // edge, lx = 6 and ly = -6; without a sun, the offset is (4, -8).
    const float lx = sun ? (sx - float(w) / 2.f) / float(w) * 12.f : 4.f, ly = sun ? -6.f : -8.f;
    std::vector<Rgb> rows(size_t(horizonY) + 2);
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = mix(s.zenith, s.horizon, std::pow(std::min(1.f, float(y) / hz), 0.65f));
    // The sun's glow is smooth, so it is worked out on the coarse grid too.
    const Field glow(w, horizonY + 8, 4, [&](float x, float y) {
        if (!sun)
            return 0.f;
        const float d = std::hypot(x - sx, y - sy) / float(w);
        // The sun's glow is the sum of a wide and a tight falloff, measured in image widths from
        // the sun.
        return s.glow * fastExp(-d * 5.f) + 0.6f * s.glow * fastExp(-d * 22.f);
    });
    const Field halo(w, horizonY + 8, 4, [&](float x, float y) {
        return sun ? 0.5f * fastExp(-std::hypot(x - sx, y - sy) / float(w) * 7.f) : 0.f;
    });
    const float disc = s.sunSize * float(w);
    shadeRows(img, 0, horizonY + 2, [&](int xi, int yi) {
        const float x = float(xi), y = float(yi);
        Rgb c = rows[size_t(yi)] + s.sun * glow.at(xi, yi);
        float dens = cloud.at(xi, yi);
        if (dens > 0.001f) {
            dens = clamp01(dens + 0.12f * n.at(x * 0.045f, y * 0.09f) * dens);
            // Compares this pixel's density with the density a few pixels toward the light. Where
            // the cloud thins toward the sun, its edge is lit: 0.6 here against 0.4 there gives
            // 0.55 + 0.44 ≈ 1.
            const float lit = clamp01(0.55f + (dens - cloud(x + lx, y + ly)) * 2.2f);
            const Rgb cc = mix(s.cloudShade, s.cloudLit, lit) + s.sun * (halo.at(xi, yi) * (1.f - dens));
            c = mix(c, cc, dens * 0.95f);
        }
        // The square test limits the distance work to pixels near the disc. Thick cloud hides up
        // to 80% of the sun.
        if (sun && std::fabs(x - sx) < disc && std::fabs(y - sy) < disc) {
            const float d = std::hypot(x - sx, y - sy);
            c = mix(c, s.sun * 1.1f, smooth(disc, disc * 0.8f, d) * (1.f - 0.8f * dens));
        }
        return c;
    });
    // The sky goes on behind whatever stands on the horizon: a hill whose crest dips below the
    // horizon line blends into sky, never into an empty seam.
    const int last = std::min(horizonY + 1, img.height() - 1);
    for (int y = last + 1; y < img.height(); ++y)
        std::memcpy(img.scanLine(y), img.constScanLine(last), size_t(img.bytesPerLine()));
    if (s.stars > 0) {
        // Stars use their own generator, derived from the seed, so turning them on leaves the
        // clouds unchanged. They are only placed above the horizon.
        Rng rng(seed ^ 0x57A55ull);
        for (int i = 0; i < s.stars; ++i) {
            const int x = rng.below(w), y = rng.below(std::max(1, horizonY));
            // u^6 keeps most stars faint, and stars near the horizon lose up to 70% of their
            // brightness. For uniform draws, only about 11% pass b > 0.5 and gain the two extra
            // pixels, to the right and below.
            const float b = float(std::pow(rng.uniform(), 6.0)) * (1.f - float(y) / hz * 0.7f);
            const Rgb c = starColour(float(rng.uniform()));
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            line[x] = toQRgb(fromQRgb(line[x]) + c * (0.25f + 0.9f * b));
            if (b > 0.5f && x + 1 < w && y + 1 < img.height()) {
                line[x + 1] = toQRgb(fromQRgb(line[x + 1]) + c * 0.3f * b);
                auto* next = reinterpret_cast<QRgb*>(img.scanLine(y + 1));
                next[x] = toQRgb(fromQRgb(next[x]) + c * 0.3f * b);
            }
        }
    }
}

std::vector<float> paintRidge(QImage& img, const Ridge& r, uint64_t seed)
{
    const int w = img.width(), h = img.height();
    const float H = float(h);
    const Noise n(seed);
    // Two padding columns on each side let the slope lookups at x ± 2 read real crest values at
    // the image edges.
    std::vector<float> crest(size_t(w) + 4);
    for (int x = -2; x < w + 2; ++x) {
        const float u = float(x) / float(w) * r.freq;
        float shape = lerpf((n.fbm(u, 6, 0.5f) + 1.f) * 0.5f, n.ridged(u * 0.8f, 6), r.sharp);
        if (r.plateau > 0.f)
            shape = std::min(shape, 1.f - r.plateau * 0.55f) + 0.04f * n.at(u * 9.f);
        // A higher `shape` raises the crest. With base 0.5, amp 0.2 and shape 0.8, the crest sits
        // at 0.4 of the height.
        crest[size_t(x + 2)] = (r.base - r.amp * (shape - 0.3f)) * H;
    }
    auto crestAt = [&](int x) { return crest[size_t(std::clamp(x, -2, w + 1) + 2)]; };
    // Painting starts one row above the highest crest and stops at r.until. When that range is
    // empty, the crest is still returned.
    const int y0 = std::max(0, int(*std::min_element(crest.begin(), crest.end())) - 1);
    const int y1 = std::min(h, int(r.until * H) + 1);
    if (y1 <= y0)
        return std::vector<float>(crest.begin() + 2, crest.end() - 2);
    // The relief of the faces: a ridged height field lit from the upper left, on a 2-pixel grid.
    const float tex = 0.012f / r.texture;
    const Field relief(w, y1 - y0, 2, [&](float x, float y) {
        // Shifting y by y0 anchors the texture to image rows rather than to the top of the painted
        // band.
        y += float(y0);
        return n.ridged(x * tex, y * tex * 1.3f, 5) + 0.25f * n.fbm(x * tex * 5.f, y * tex * 5.f, 2);
    });
    std::vector<float> snowLine(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        snowLine[size_t(x)] = r.snow * H + n.fbm(float(x) * 0.01f, 3) * H * 0.08f;
    const int rows = y1 - y0;
    auto rel = [&](int x, int y) { return relief.at(std::clamp(x, 0, w - 1), std::clamp(y, 0, rows - 1)); };
    std::optional<Strata> strata;
    if (r.strata > 0.f && r.bands)
        strata.emplace(w, h, *r.bands, r.bandFreq, seed + 7);
    reshade(img, y0, y1, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        const float top = crestAt(xi);
        if (y < top - 1.f)
            return old;
        // Rows above the crest are left alone, and the crest row is blended over one pixel so the
        // skyline is antialiased.
        const float edge = clamp01(y - top + 1.f);
        const float depth = (y - top) / H;
        // the slope of the skyline shapes the faces just below it, not the whole mountain
        const float slope = (crestAt(xi + 2) - crestAt(xi - 2)) * 0.25f * fastExp(-depth * 10.f);
        const int ry = yi - y0;
        const float hgt = rel(xi, ry);
        // Central differences over ±2 px give the relief's gradient, which lights faces that tilt
        // toward the upper left.
        const float gx = (rel(xi + 2, ry) - rel(xi - 2, ry)) * 0.75f;
        const float gy = (rel(xi, ry + 2) - rel(xi, ry - 2)) * 0.75f;
        const float light = clamp01(0.55f + (gx * 0.8f + gy * 0.6f) * 6.f - slope * 0.6f +
                                    (hgt - 0.5f) * 0.3f - depth * 0.8f);
        Rgb c = mix(r.shadow, r.lit, light);
        if (r.foliage) { // a canopy of round crowns, each in its own colour, lit from the upper left
            const auto crown = n.cells(x * 0.07f, y * 0.09f);
            // crown.id % 97 gives each crown a steady tone of its own, and slow noise adds drift
            // across the canopy.
            const float tone =
                float(crown.id % 97u) / 97.f * 0.6f + 0.4f * (0.5f + 0.5f * n.at(x * 0.004f, y * 0.006f));
            const float round = clamp01(1.f - crown.f1 * 1.2f);
            c = (*r.foliage)(tone) * (0.25f + 0.8f * round * (0.6f + 0.5f * light));
        }
        if (strata)
            c = mix(c, strata->at(xi, yi, light), r.strata);
        // A negative r.snow turns snow off. Snow covers terrain below the line, which the relief
        // pushes up or down, except on steep crests and on faces turned away from the light.
        if (r.snow >= 0.f) {
            const float line = snowLine[size_t(xi)] - (hgt - 0.5f) * H * 0.12f;
            const float snow = smooth(line + 5.f, line - 5.f, y) * smooth(3.f, 0.8f, std::fabs(slope)) *
                               smooth(-0.02f, 0.03f, -gy * 0.5f + 0.04f);
            c = mix(c, r.snowCol * (0.6f + 0.5f * light), snow);
        }
        // Haze is even across the ridge. The foot fog adds more over the first 0.25 H below the
        // crest.
        const float fog = clamp01(r.hazeAmt + r.footFog * smooth(0.f, 0.25f, depth));
        c = mix(c, r.haze, fog);
        return mix(old, c, edge);
    });
    // Drops the two padding columns on each side, leaving one crest value per image column.
    return std::vector<float>(crest.begin() + 2, crest.end() - 2);
}

void paintWater(QImage& img, int waterY, const WaterStyle& s, uint64_t seed, int yEnd)
{
    // A negative yEnd means the water reaches the bottom of the image.
    const int w = img.width(), h = yEnd < 0 ? img.height() : yEnd;
    const Noise n(seed);
    // The rows above the water are copied first, because reshade overwrites the image while the
    // reflection is still being read from it.
    const QImage src = img.copy(0, 0, w, waterY);
    const float span = float(std::max(1, h - waterY));
    // The wave frequency is 25 at the water line and about 0.49 at the bottom, so waves are finest
    // in the distance.
    auto freqAt = [&](float y) { return 0.5f / (0.02f + (y - float(waterY)) / span); }; // finer far away
    const Field wobble(w, h - waterY, 2, [&](float x, float y) {
        return n.fbm(x * 0.0024f * freqAt(y + float(waterY)), y * 0.2f, 3);
    });
    reshade(img, waterY, h, [&](int xi, int yi, Rgb) {
        const float x = float(xi), y = float(yi);
        const float k = (y - float(waterY)) / span;
        const float freq = freqAt(y);
        const float wob = wobble.at(xi, yi - waterY) * s.waves * (1.5f + 9.f * k);
        // Row waterY mirrors row waterY - 1, and waterY + 5 mirrors waterY - 6; the wobble shifts
        // the source row. waterY must be at least 1 for this clamp to have a valid range.
        const int ys = std::clamp(int(2.f * float(waterY) - y - 1.f + wob * 0.4f), 0, waterY - 1);
        const Rgb m = pixel(src, int(x + wob), ys);
        const float glint = smooth(0.55f, 0.9f, n.at(x * 0.02f * freq * 0.2f, y * 0.6f)) * s.ripples;
        // The tint deepens by up to 0.25 toward the near edge, so the reflection fades as the
        // water comes closer.
        Rgb c = mix(m * s.darken, s.tint, clamp01(s.tintAmt + 0.25f * k));
        c += Rgb{1.f, 1.f, 1.f} * (glint * 0.25f * (1.f - 0.5f * k));
        return c;
    });
}

void paintPines(QImage& img, const std::vector<float>& ground, int count, const TreeStyle& s, Rng& rng,
                float depthSpread)
{
    struct Tree {
        float x, y, h;
    };
    std::vector<Tree> trees;
    const int w = img.width();
    for (int i = 0; i < count; ++i) {
        // Trees are scattered 10 px beyond each side so crowns can enter from outside the frame.
        // Their base is the ground line, pushed down by up to depthSpread.
        const float x = float(rng.range(-10, w + 10));
        const float y = ground[size_t(std::clamp(int(x), 0, w - 1))] + float(rng.uniform()) * depthSpread;
        trees.push_back(
            {x, y, float(rng.range(s.minH, s.maxH)) * (1.f + depthSpread * 0.004f * float(rng.uniform()))});
    }
    // Sorting by base row draws farther trees first and nearer ones over them. The drawing loop
    // also draws from `rng`, so the order of calls matters for the result.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.y < b.y; });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Tree& t : trees) {
        const float tone = float(rng.uniform());
        const Rgb body = mix(mix(s.dark, s.light, tone * 0.6f), s.haze, s.hazeAmt);
        const Rgb lit = mix(mix(s.dark, s.light, 0.5f + tone * 0.5f), s.haze, s.hazeAmt);
        const float cw = t.h * s.slim;
        p.setBrush(toQColor(mix(body, hex(0x2a1d14), 0.5f)));
        // The trunk is 3% of the height plus 1 px wide. It rises 0.25 h and reaches 0.02 h below
        // the base, so it meets the ground.
        p.drawRect(QRectF(t.x - t.h * 0.015f - 0.5f, t.y - t.h * 0.25f, t.h * 0.03f + 1.f, t.h * 0.27f));
        if (s.dead) {
            p.setBrush(toQColor(body));
            p.drawRect(QRectF(t.x - t.h * 0.012f - 0.5f, t.y - t.h, t.h * 0.024f + 1.f, t.h));
            // A dead tree gets one branch per 9 px of height, each a 1.2 px stub pointing left or
            // right at random.
            for (int b = 0; b < int(t.h / 9.f); ++b) {
                const float by = t.y - t.h * float(rng.range(0.3, 0.95));
                const float dir = rng.chance(0.5) ? 1.f : -1.f;
                p.drawRect(QRectF(dir > 0 ? t.x : t.x - t.h * 0.12f, by, t.h * 0.12f, 1.2f));
            }
            continue;
        }
        const int tiers = std::max(3, int(t.h / 7.f));
        for (int k = 0; k < tiers; ++k) {
            // Using k + 1.4 makes each tier reach into the one below. For h = 35 there are 5
            // tiers, and the top tier spans from 35 px to about 25 px above the base.
            const float f0 = float(k) / float(tiers), f1 = float(k + 1.4f) / float(tiers);
            const float top = t.y - t.h + t.h * 0.85f * f0;
            const float bottom = t.y - t.h + t.h * 0.85f * f1 + t.h * 0.05f;
            const float half = cw * 0.5f * (0.25f + 0.75f * f1) * float(rng.range(0.8, 1.15));
            QPolygonF poly;
            // The lower edge of each tier has notches, and a lighter wedge on its left side gives
            // the lit face.
            poly << QPointF(t.x, top) << QPointF(t.x + half, bottom)
                 << QPointF(t.x + half * 0.3f, bottom - 1.5f) << QPointF(t.x, bottom + 1.f)
                 << QPointF(t.x - half * 0.4f, bottom - 1.5f) << QPointF(t.x - half, bottom);
            p.setBrush(toQColor(body));
            p.drawPolygon(poly);
            QPolygonF side;
            side << QPointF(t.x, top) << QPointF(t.x - half, bottom)
                 << QPointF(t.x - half * 0.2f, bottom - 1.f);
            p.setBrush(toQColor(lit));
            p.drawPolygon(side);
            if (s.snowAmt > 0.f) {
                p.setBrush(toQColor(s.snow, s.snowAmt));
                // Two translucent ellipses sit along the tier's lower edge.
                p.drawEllipse(QPointF(t.x - half * 0.35f, bottom - 1.5f), half * 0.45f, 1.6f);
                p.drawEllipse(QPointF(t.x + half * 0.45f, bottom - 1.2f), half * 0.35f, 1.3f);
            }
        }
    }
}

void paintLeafyTrees(QImage& img, const std::vector<float>& ground, int count, const Ramp& leaves, float minR,
                     float maxR, Rng& rng)
{
    struct Tree {
        float x, y, r;
    };
    std::vector<Tree> trees;
    const int w = img.width();
    for (int i = 0; i < count; ++i) {
        const float x = float(rng.range(-20, w + 20));
        // A tree's base falls 0 to maxR below the ground line.
        trees.push_back({x, ground[size_t(std::clamp(int(x), 0, w - 1))] + float(rng.range(0, maxR)),
                         float(rng.range(minR, maxR))});
    }
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.y < b.y; });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Tree& t : trees) {
        p.setBrush(QColor(52, 38, 28));
        p.drawRect(QRectF(t.x - t.r * 0.08f, t.y - t.r * 1.2f, t.r * 0.16f, t.r * 1.2f));
        const float hue = float(rng.uniform());
        const int blobs = 10 + int(t.r * 0.8f);
        for (int b = 0; b < blobs; ++b) {
            // Taking the square root of the distance spreads blobs evenly over the crown's disc,
            // not crowded at its centre. The crown is centred 1.6 r above the base.
            const float a = float(rng.range(0, 6.2832)), d = float(std::sqrt(rng.uniform())) * t.r;
            const float bx = t.x + std::cos(a) * d, by = t.y - t.r * 1.6f + std::sin(a) * d * 0.8f;
            const float shadeK =
                clamp01(0.55f + (t.x - bx) / t.r * 0.35f + (t.y - t.r * 1.6f - by) / t.r * 0.35f);
            // Each tree has its own hue on the ramp, and each blob varies from it by up to ±0.15.
            const Rgb c = leaves(clamp01(hue + float(rng.range(-0.15, 0.15)))) * (0.45f + 0.75f * shadeK);
            p.setBrush(toQColor(c));
            const float br = t.r * float(rng.range(0.18, 0.38));
            p.drawEllipse(QPointF(bx, by), br, br * 0.85f);
        }
    }
}

void paintGrass(QImage& img, int y0, int y1, Rgb deep, Rgb tip, Rgb dry, uint64_t seed)
{
    const Noise n(seed);
    const float span = float(std::max(1, y1 - y0));
    const Field patches(img.width(), y1 - y0, 2, [&](float x, float y) {
        const float k = y / span;
        // The vertical frequency falls from 0.06 at the far edge to 0.01 at the near edge, so
        // patches stretch out as they come closer.
        return n.fbm(x * 0.004f, (y + float(y0)) * 0.012f / (0.2f + k), 4);
    });
    shadeRows(img, y0, y1, [&](int xi, int yi) {
        const float x = float(xi), y = float(yi);
        const float k = (y - float(y0)) / span; // 0 far .. 1 near
        // Blade detail is 4× at the far edge and about 0.52× at the near edge. Brightness rises
        // from 0.75 far to 1.1 near.
        const float fine = 0.6f / (0.15f + k);
        const float blades = n.at(x * 0.09f * fine, y * 0.012f * fine);
        const float patch = patches.at(xi, yi - y0);
        Rgb c = mix(deep, tip, clamp01(0.5f + blades * 0.6f + patch * 0.3f));
        c = mix(c, dry, smooth(0.1f, 0.6f, patch));
        return c * (0.75f + 0.35f * k);
    });
}

void paintForeground(QImage& img, int y0, const Foreground& f, Rng& rng, uint64_t seed)
{
    // The grass is laid down first and the dots are scattered over it.
    paintGrass(img, y0, img.height(), f.deep, f.tip, f.dry, seed);
    sprinkle(img, y0, img.height(), f.dots, f.count, f.minR, f.maxR, rng);
}

void sprinkle(QImage& img, int y0, int y1, const std::vector<Rgb>& colours, int count, float minR, float maxR,
              Rng& rng)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // k = u^0.7 favours the near, lower rows, and the dot radius grows with k. `colours` must
        // not be empty.
        const float k = float(std::pow(rng.uniform(), 0.7));
        const float y = float(y0) + k * float(y1 - y0);
        const float r = lerpf(minR, maxR, k) * float(rng.range(0.6, 1.2));
        const Rgb c = colours[size_t(rng.below(int(colours.size())))] * float(rng.range(0.75, 1.1));
        p.setBrush(toQColor(c));
        p.drawEllipse(QPointF(rng.range(0, img.width()), y), r, r * 0.8f);
    }
}

Strata::Strata(int width, int height, const Ramp& bands, float bandFreq, uint64_t seed)
    : bands_(bands), freq_(bandFreq), n_(seed), row_(static_cast<size_t>(height) + 1),
      tilt_(width, height, 8, [&](float x, float y) { return n_.fbm(x * 0.0025f, y * 0.002f, 2) * 0.9f; })
{
    for (size_t y = 0; y < row_.size(); ++y)
        row_[y] = 0.8f * n_.fbm(float(y) * bandFreq * 0.37f, 3);
}

Rgb Strata::at(int x, int y, float light) const
{
    // Each pixel's band coordinate is the row scaled by the band frequency. A per-row wobble and a
    // slow 2-D tilt are added so the layers waver and lean.
    const float v = float(y) * freq_ + row_[size_t(std::clamp(y, 0, int(row_.size()) - 1))] + tilt_.at(x, y);
    const float band = std::floor(v), f = v - band;
    // The band number is hashed with a multiplicative constant, so neighbouring bands get
    // unrelated tones from the ramp.
    const unsigned hsh = unsigned(int(band) * 2654435761u) >> 8;
    const float streak = n_.at(float(x) * 0.05f, float(y) * 0.008f);
    const float tone = float(hsh % 1000u) / 1000.f + 0.05f * streak;
    // The first 0.12 of each band is darkened, to 0.75 at its base, which draws a ledge line
    // between layers.
    const float ledge = 0.75f + 0.25f * smooth(0.f, 0.12f, f);
    return bands_(tone) * ((0.35f + 0.85f * clamp01(light + streak * 0.12f)) * ledge);
}

void paintPlume(QImage& img, float x, float y, float topY, float width, Rgb lit, Rgb shade, float drift,
                uint64_t seed, float opacity)
{
    const Noise n(seed);
    const float height = std::max(1.f, y - topY);
    // The field spans the plume's widest reach: four widths plus the drift over its full height.
    const float reach = width * 4.f + std::fabs(drift) * height;
    const int x0 = std::max(0, int(x - reach)), x1 = std::min(img.width(), int(x + reach));
    const int step = 4;
    const Field dens(x1 - x0 + step, int(height) + 40, step, [&](float fx, float fy) {
        // Field rows are counted upward from 20 px below the vent, so fy grows with height.
        const float py = y + 20.f - fy;             // picture row
        const float k = clamp01((y - py) / height); // 0 at the vent .. 1 at the top
        const float cx = x + drift * (y - py) * k;
        // The plume widens with the square root of height, from 0.35 to 2.15 widths at the top,
        // and its centre drifts sideways more the higher it rises.
        const float wd = width * (0.35f + 1.8f * std::sqrt(k));
        const float d = (float(x0) + fx - cx) / wd;
        const float body = n.fbm((float(x0) + fx) * 0.012f, py * 0.012f, 5);
        const float v = fastExp(-d * d * 1.2f) * (0.9f + body * 0.5f) + body * 0.35f - 0.05f;
        // The two smooth factors fade the plume out near the top and fade it in just above the
        // vent.
        return clamp01(v * smooth(1.05f, 0.55f, k) * smooth(-0.05f, 0.06f, k + 0.02f));
    });
    reshade(img, int(topY) - 20, int(y) + 20, [&](int xi, int yi, Rgb old) {
        if (xi < x0 || xi >= x1)
            return old;
        const float fx = float(xi - x0), fy = y + 20.f - float(yi);
        const float d = dens(fx, fy);
        if (d <= 0.001f)
            return old;
        // Density is compared with the point 5 px right and 4 px up. Where the plume thins in that
        // direction it is lit, so its lit side faces up and to the right.
        const float light = clamp01(0.5f + (d - dens(fx + 5.f, fy + 4.f)) * 3.f);
        return mix(old, mix(shade, lit, light), clamp01(d * 1.3f) * opacity);
    });
}

std::vector<float> lineOf(int width, const std::function<float(int)>& f)
{
    // Evaluates f at every column and gives one value per column.
    std::vector<float> v(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        v[size_t(x)] = f(x);
    return v;
}

} // namespace tzgen
