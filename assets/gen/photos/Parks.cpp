// Park scenes of the geyser country: geysers erupting, hot pools, runoff mats, a river between the
// geysers seen from a bridge, mineral terraces and mud pots.
#include "Scenes.h"
#include "Thermal.h"

#include <QPainter>

namespace tzgen
{

namespace
{

// A geyser: a mound of sinter, a bright jet, spray, and the steam cloud above it.
void geyser(QImage& img, float x, float ground, float height, float width, Rgb lit, Rgb shade, float drift,
            uint64_t seed)
{
    // The mound is painted with a painter that is ended before paintPlume gets the image. A second
    // painter is opened only after both plumes, so no painter of this function is active while
    // paintPlume changes the image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The mound ellipse is 4 widths across but only 0.8 of a width tall, so it reads as a low
    // sinter apron. For example, width 40 gives 160 by 32 pixels, with the gradient fading outward
    // from the vent.
    QRadialGradient mound(QPointF(x, ground), width * 2.f);
    mound.setColorAt(0, toQColor(mix(lit, hex(0xb0a898), 0.6f)));
    mound.setColorAt(1, toQColor(mix(shade, hex(0x8a8070), 0.6f), 0.f));
    p.setBrush(mound);
    p.drawEllipse(QPointF(x, ground), width * 2.f, width * 0.4f);
    p.end();
    // Two plumes share the vent. The wide cloud (2.2 widths) reaches the full height and drifts.
    // The narrow jet (0.45 widths) stops at 70% of the height, has no drift and a brighter lit
    // colour with its shade pulled toward lit. Seeds seed, seed + 1 and seed + 2 keep the cloud,
    // jet and spray distinct but repeatable.
    paintPlume(img, x, ground, ground - height, width * 2.2f, lit, shade, drift, seed, 0.92f);
    paintPlume(img, x, ground, ground - height * 0.7f, width * 0.45f, lit * 1.05f, mix(shade, lit, 0.6f), 0.f,
               seed + 1, 0.95f);
    Rng rng(seed + 2);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    // Each drop's height fraction t also widens its sideways scatter: scale width * (0.3 + 2t).
    // With width 40, a drop at t = 0 scatters by 12 times the Gaussian draw and one at t = 0.5 by
    // 52, so the spray fans out as it rises.
    for (int i = 0; i < 400; ++i) { // spray falling back around the column
        const float t = float(rng.uniform());
        const float dy = height * 0.8f * t, spread = width * (0.3f + 2.f * t) * float(rng.gauss());
        q.setBrush(toQColor(lit, 0.5f));
        q.drawEllipse(QPointF(x + spread, ground - dy), 1.0, 1.3);
    }
}

} // namespace

QImage paintGeyser(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    // Variant 5 is a close-up with a lower horizon. At h = 600 the horizon sits at row 372 instead
    // of 312.
    const int horizon = int(H * (variant == 5 ? 0.62f : 0.52f));
    SkyStyle sky;
    BasinStyle basin;
    Rgb lit = hex(0xffffff), shade = hex(0x9aa4b8), haze = hex(0xa8bcd4);
    TreeStyle trees;
    // Each case overwrites only some of the defaults set above. Variants 0 and 5 take the default
    // branch, which just moves the sun high on the right. Variant 4 keeps the default basin, haze
    // and trees.
    switch (variant) {
    case 1: // sunset
        sky = {.zenith = hex(0x3a3a7a),
               .horizon = hex(0xf8a050),
               .sunX = 0.75f,
               .sunY = 0.45f,
               .sun = hex(0xffc070),
               .glow = 0.7f,
               .cover = 0.45f,
               .cloudLit = hex(0xffa070),
               .cloudShade = hex(0x6a4a7a)};
        lit = hex(0xffc8a0);
        shade = hex(0x8a6a8a);
        haze = hex(0xc08a8a);
        basin = {.sinter = hex(0xc8a890), .sinterDark = hex(0x6a5a5a), .water = hex(0xf0a060)};
        break;
    case 2: // winter
        sky = {.zenith = hex(0x8aa0c0),
               .horizon = hex(0xe8eef4),
               .cover = 0.7f,
               .cloudLit = hex(0xf8f8fc),
               .cloudShade = hex(0xb0b8c8)};
        shade = hex(0xb8c0cc);
        haze = hex(0xd8e0ea);
        basin.snow = 0.85f;
        basin.water = hex(0x8a9ab0);
        trees.snowAmt = 0.8f;
        break;
    case 3: // night
        sky = {.zenith = hex(0x020616),
               .horizon = hex(0x1a2a4a),
               .cover = 0.1f,
               .cloudLit = hex(0x4a5a7a),
               .cloudShade = hex(0x101828),
               .stars = w * h / 120};
        lit = hex(0xb8c8e8);
        shade = hex(0x3a4a68);
        haze = hex(0x1a2438);
        basin = {.sinter = hex(0x5a6070),
                 .sinterDark = hex(0x202430),
                 .matA = hex(0x6a4a3a),
                 .matB = hex(0x3a2a2a),
                 .water = hex(0x2a3a5a)};
        trees = {.dark = hex(0x04080a), .light = hex(0x101a1a)};
        break;
    case 4: // a basin of many vents in early light
        sky = {.zenith = hex(0x4a7ab8),
               .horizon = hex(0xf0d8b8),
               .sunX = 0.15f,
               .sunY = 0.4f,
               .glow = 0.5f,
               .cover = 0.35f};
        lit = hex(0xfff0e0);
        shade = hex(0xa09aa8);
        break;
    default:
        sky = {.sunX = 0.85f, .sunY = 0.12f, .cover = 0.45f};
        break;
    }
    // The order matters: sky, then tree line, then basin, then vents and geysers. Each later layer
    // paints over the earlier ones.
    paintSky(img, horizon, sky, seed);
    // The tree line's position is the horizon as a fraction of the height, less 0.02 (0.01 for the
    // close-up variant 5, which also passes the smaller count 120 instead of 260).
    if (variant != 5)
        forestLine(img, float(horizon) / H - 0.02f, 0.06f, haze, variant == 3 ? 0.3f : 0.35f, 260, seed + 1,
                   trees);
    else
        forestLine(img, float(horizon) / H - 0.01f, 0.05f, haze, 0.3f, 120, seed + 1, trees);
    paintBasin(img, horizon, h, basin, seed + 2);
    // This generator is drawn from only in variant 4 and the final branch. Variant 5 never uses
    // it.
    Rng rng(seed + 3);
    if (variant == 4) {
        // Six vents scatter between 5% and 30% of the height below the horizon. Their size grows
        // with that depth, from 0.4 to 0.9, so nearer vents are taller and wider. For example, a
        // vent 0.2H down gets size 0.7 and a plume 0.245H high.
        for (int i = 0; i < 6; ++i) {
            const float gx = float(rng.range(0.1, 0.9)) * W,
                        gy = float(horizon) + float(rng.range(0.05, 0.3)) * H;
            const float size = (gy - float(horizon)) / H * 2.f + 0.3f;
            paintPlume(img, gx, gy, gy - H * 0.35f * size, W * 0.03f * size, lit, shade, 0.25f, seed + 10 + i,
                       0.7f);
        }
        // The main geyser is drawn after the six vents, so it stands in front of them.
        geyser(img, W * 0.6f, float(horizon) + H * 0.12f, H * 0.5f, W * 0.045f, lit, shade, 0.15f, seed + 20);
    } else if (variant == 5) {
        // a tall cone of sinter streaked with colour, close up
        const Noise n(seed + 4);
        // The cone spans from 55% down to 90% of the height. It is painted over the basin by
        // rewriting pixels from its top row down.
        const float cx = W * 0.5f, top = H * 0.55f, base = H * 0.9f;
        reshade(img, int(top), h, [&](int xi, int yi, Rgb old) {
            const float x = float(xi), y = float(yi);
            // The half-width widens by 0.55 pixels per row below the top. At W = 526 it is about
            // 21 pixels at the top and 76 pixels 100 rows lower, before the noise wobble.
            const float half = W * 0.04f + (y - top) * 0.55f + 8.f * n.fbm(y * 0.05f, 3);
            // Pixels outside the cone's sides or below its noisy base (up to 20 pixels of wobble)
            // keep their earlier colour.
            if (std::fabs(x - cx) > half || y > base + 20.f * n.at(x * 0.01f))
                return old;
            const float streak = n.fbm(x * 0.05f, y * 0.01f, 4);
            // Brightness rises toward the left side, where cx - x is positive, and with the streak
            // noise. It is clamped to 0..1 so the mix stays between its two colours.
            const float light = clamp01(0.6f + (cx - x) / half * 0.3f + streak * 0.4f);
            Rgb c = mix(hex(0x8a7a68), hex(0xe8dcc8), light);
            // The orange tint starts where the streak noise passes 0.1 and reaches its 70% maximum
            // by 0.4, scaled by the brightness so shaded streaks stay dark.
            return mix(c, hex(0xd07a30) * light, smooth(0.1f, 0.4f, streak) * 0.7f);
        });
        // The geyser's foot sits 4 pixels below the cone's top so its mound overlaps the tip.
        geyser(img, cx, top + 4.f, H * 0.55f, W * 0.08f, lit, shade, 0.08f, seed + 20);
    } else {
        // The geyser stands somewhere between 35% and 60% across, 10% of the height below the
        // horizon. The winter variant lets its steam drift more (0.3 against 0.12).
        const float gx = W * float(rng.range(0.35, 0.6)), gy = float(horizon) + H * 0.1f;
        geyser(img, gx, gy, H * 0.5f, W * 0.05f, lit, shade, variant == 2 ? 0.3f : 0.12f, seed + 20);
        // A smaller plume on the left rises from 5% of the height below the main geyser's foot.
        paintPlume(img, W * 0.15f, gy + H * 0.05f, gy - H * 0.1f, W * 0.03f, lit, shade, 0.3f, seed + 21,
                   0.6f);
        // The boardwalk is drawn only for variants 0 and 2. It starts off the left edge at 95% of
        // the height and rises to 75% across at 70% of the height.
        if (variant == 0 || variant == 2)
            paintBoardwalk(img, QPointF(-10, H * 0.95f), QPointF(W * 0.75f, H * 0.7f), H * 0.06f, H * 0.02f);
    }
    return img;
}

QImage paintHotSpring(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    const Noise n(seed);
    // Variant 0 is the view from above. Every other variant is the rim view further down.
    if (variant == 0) { // seen from above: rings of colour and fingers of runoff
        const float cx = W * 0.46f, cy = H * 0.5f, R = H * 0.36f;
        // Polar holds the three noise values computed per grid point. Its + and * let these values
        // be combined like a single number.
        struct Polar {
            float r, fingers, grain;
            Polar operator+(const Polar& o) const { return {r + o.r, fingers + o.fingers, grain + o.grain}; }
            Polar operator*(float k) const { return {r * k, fingers * k, grain * k}; }
        };
        const Grid<Polar> polar(w, h, 2, [&](float x, float y) {
            // The vertical offset is divided by 0.9R, so the pool is slightly flattened. The 6%
            // noise on r depends only on the angle, which makes the rim wavy.
            const float dx = (x - cx) / R, dy = (y - cy) / (R * 0.9f);
            const float a = std::atan2(dy, dx);
            const float r =
                std::hypot(dx, dy) * (1.f + 0.06f * n.fbm(std::cos(a) * 2.f, std::sin(a) * 2.f, 3));
            return Polar{r, n.fbm(std::cos(a) * 6.f + r * 0.5f, std::sin(a) * 6.f + r * 1.5f, 4),
                         n.fbm(x * 0.03f, y * 0.03f, 3)};
        });
        shade(img, [&](int xi, int yi) {
            const Polar p = polar.at(xi, yi);
            const float r = p.r, fingers = p.fingers;
            // Inside the pool (r < 1) the ramp position runs from 0 to 0.8. Outside, it grows more
            // slowly where the fingers noise is high, so pool colours reach out in fingers. At r =
            // 1.5, fingers 0 gives t = 1.025, while fingers 1 gives only 0.85.
            float t = r < 1.f ? r * 0.8f : 0.8f + (r - 1.f) * (0.45f - 0.35f * fingers);
            // The ripple term fades out between r = 0.5 and 0.9, so it marks the open water and
            // not the rim.
            t += 0.015f * std::sin(r * 120.f) * smooth(0.9f, 0.5f, r); // ripples on the water
            Rgb c = poolRamp()(t);
            // Past 0.97 the pixel counts as bare ground: sinter grey varied by grain, tinted
            // orange up to 60% along the fingers.
            if (t > 0.97f) {
                const float grain = p.grain;
                c = mix(mix(hex(0x9a8a78), hex(0xd8d0c4), 0.5f + grain), hex(0xc06a2a),
                        smooth(0.1f, 0.5f, fingers) * 0.6f);
            }
            return c * (0.85f + 0.15f * n.at(float(xi) * 0.08f, float(yi) * 0.08f));
        });
        // The plume's top lies at cy - 1.6R = -0.076H, above the picture, so the steam runs off
        // the top edge.
        paintPlume(img, cx - R * 0.2f, cy + R * 0.1f, cy - R * 1.6f, R * 0.6f, hex(0xf4f8ff), hex(0xb0c0d0),
                   -0.4f, seed + 1, 0.45f);
        paintBoardwalk(img, QPointF(-10, H * 0.85f), QPointF(W * 1.02f, H * 0.97f), 9.f, 12.f);
        return img;
    }
    // seen from the rim: a pool in the middle distance
    const int horizon = int(H * 0.3f);
    paintSky(img, horizon, {.cover = 0.5f}, seed + 1);
    forestLine(img, 0.29f, 0.06f, hex(0xa0b4c8), 0.2f, 200, seed + 2);
    paintBasin(img, horizon, h, {}, seed + 3);
    const float cx = W * 0.5f, cy = H * 0.62f, rx = W * 0.38f, ry = H * 0.22f;
    // the scalloped rim depends on the direction only
    std::vector<float> scallops(1025);
    // The table holds 1025 entries over one full turn. The extra entry lets an angle of exactly
    // 2π, which the clamp below can produce, index entry 1024 without overrunning.
    for (size_t i = 0; i < scallops.size(); ++i) {
        const float a = float(i) / 1024.f * 6.2832f;
        scallops[i] = 0.04f * n.cells(std::cos(a) * 6.f + 10.f, std::sin(a) * 6.f).f1;
    }
    // Only the band of rows covering the ellipse and 10 rows on each side is visited.
    reshade(img, int(cy - ry - 10), int(cy + ry + 10), [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        // Adding π moves the angle into 0..2π. For example, a = π maps to entry 512.
        const float a = std::atan2(dy, dx) + 3.1416f;
        const float scallop = scallops[size_t(std::clamp(a / 6.2832f, 0.f, 1.f) * 1024.f)];
        const float r = std::hypot(dx, dy) + scallop;
        if (r > 1.05f)
            return old;
        // Variant 1 compresses the ramp (t is 0.67 at the rim) and variant 2 stretches it (0.85 at
        // the rim), so the two pools show different colour bands.
        float t = variant == 1 ? 0.05f + r * 0.62f : r * 0.85f;
        Rgb c = poolRamp()(t + 0.02f * n.at(x * 0.05f, y * 0.05f));
        // Variant 1 also darkens the centre to 70% and adds a white glare that peaks where dy is
        // -0.5, in the pool's upper half, growing toward the edge.
        if (variant == 1)
            c = c * (0.7f + 0.3f * r) +
                hex(0xffffff) * (0.25f * smooth(0.6f, 0.3f, std::fabs(dy + 0.5f)) * r);
        const float rim = smooth(0.94f, 1.f, r);
        c = mix(c, hex(0xe8e0d0), rim);
        // Between r = 1.0 and 1.05 the pool fades into the ground under it, which softens the
        // scalloped edge.
        return mix(old, c, smooth(1.05f, 1.0f, r));
    });
    paintPlume(img, cx, cy, cy - H * 0.45f, rx * 0.6f, hex(0xf8f8ff), hex(0xa8b4c4), 0.3f, seed + 4, 0.35f);
    return img;
}

QImage paintAlgaeRunoff(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const Noise n(seed);
    // The ramp is static, so it is built once and shared by both variants and every call.
    static const Ramp mats{{0.f, hex(0x3a5a1a)},   {0.25f, hex(0x7a8a2a)}, {0.45f, hex(0xd08a2a)},
                           {0.65f, hex(0xe05a1a)}, {0.85f, hex(0x8a3a1a)}, {1.f, hex(0x4a2a1a)}};
    const float H = float(h);
    if (variant == 0) { // braided streams of warm water over mats of every colour
        // fbm is shifted by 1 and halved, so noise in -1..1 becomes a ramp position in 0..1.
        const Field tone(w, h, 4,
                         [&](float x, float y) { return (n.fbm(x * 0.004f, y * 0.004f, 3) + 1.f) * 0.5f; });
        shade(img, [&](int xi, int yi) {
            const float x = float(xi), y = float(yi);
            // u and v rotate the axes so that u runs along the direction (0.8, 0.6). Noise
            // stretched along u then lays the streams diagonally.
            const float u = x * 0.8f + y * 0.6f, v = -x * 0.6f + y * 0.8f; // along and across the flow
            const float warp = n.fbm(u * 0.004f, v * 0.004f, 3) * 60.f;
            // The braid noise varies about four times faster across the flow than along it, so its
            // bands run along u.
            const float braid = n.fbm(u * 0.006f, (v + warp) * 0.025f, 4);
            const float streamers = n.at(u * 0.03f, (v + warp) * 0.35f);
            Rgb c = mats(tone.at(xi, yi) + streamers * 0.12f) * (0.75f + 0.35f * streamers);
            // Water appears only where braid is near zero: fully within 0.03, fading out by 0.12.
            // This leaves narrow channels along the noise's zero crossings.
            const float water = smooth(0.12f, 0.03f, std::fabs(braid));
            c = mix(c, mix(hex(0xa8d0e8), hex(0xffffff), smooth(0.6f, 0.9f, n.at(u * 0.05f, v * 0.2f))),
                    water * 0.85f);
            return c;
        });
        return img;
    }
    // tiny terraces of mats stepping down toward the viewer, each lip holding back a film of water
    const Field tone(w, h, 4,
                     [&](float x, float y) { return (n.fbm(x * 0.006f, y * 0.008f, 3) + 1.f) * 0.5f; });
    shade(img, [&](int xi, int yi) {
        const float x = float(xi), y = float(yi);
        // The steps grow from 14 pixels tall at the top row to 44 at the bottom, so the terraces
        // seem to come nearer.
        const float k = y / H;
        const float stepH = 14.f + 30.f * k;
        // The lobes shift each column's step boundaries by noise. The x frequency is divided by
        // 0.4 + k, so the lobes widen toward the viewer.
        const float lobes = (0.5f + 0.6f * n.fbm(x * 0.02f / (0.4f + k), y * 0.012f, 2)) * stepH * 1.2f;
        const float v = (y - lobes) / stepH;
        // f is the position within one step. Values 0 to 0.5 are the pool, 0.5 to 0.6 the lip, and
        // the rest the shaded face.
        const float f = v - std::floor(v);
        const float streak = n.at(x * 0.05f, y * 0.02f);
        // The ramp index stays between 0.1 and about 0.87 plus the streak, so the ends of the ramp
        // are rarely reached.
        Rgb c = mats(0.1f + 0.65f * tone.at(xi, yi) + 0.12f * streak);
        if (f < 0.5f) // the pool: mats seen through a film of water that mirrors the sky
            c = mix(c * 0.9f, hex(0xb8d4e8), 0.15f + 0.2f * smooth(0.f, 0.5f, f));
        else if (f < 0.6f) // the lip
            c = mix(c, hex(0xf4ecdc), 0.75f);
        else // the face below it, in shadow
            c = c * (0.55f + 0.3f * streak) * (1.2f - f * 0.5f);
        return c;
    });
    return img;
}

// The variant is ignored, so every call with the same size and seed paints the same scene.
QImage paintRiverBridge(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    const int horizon = int(H * 0.36f);
    paintSky(img, horizon, {.sunX = 0.3f, .sunY = 0.1f, .cover = 0.55f}, seed);
    forestLine(img, 0.35f, 0.07f, hex(0xa0b4cc), 0.3f, 300, seed + 1);
    paintBasin(img, horizon, h, {}, seed + 2);
    // the river winds toward the viewer, wide at the bridge and thin in the distance
    auto centre = [&](float y) {
        // k is 0 at the horizon and 1 at the bottom. The river's sideways swing grows from 0.3 to
        // 1.3 times 0.18W toward the viewer.
        const float k = (y - float(horizon)) / (H - float(horizon));
        return W * 0.5f + W * 0.18f * std::sin(k * 5.f + 1.f) * (0.3f + k);
    };
    auto halfWidth = [&](float y) {
        // The half-width grows from 0.02W at the horizon to 0.44W at the bottom. For W = 800, that
        // is 16 to 352 pixels.
        return W * (0.02f + 0.42f * std::pow((y - float(horizon)) / (H - float(horizon)), 1.3f));
    };
    // The copy holds the rows above the horizon as they stand after sky, tree line and basin. The
    // reflection lookups read from it.
    const QImage skyCopy = img.copy(0, 0, w, horizon);
    const Noise n(seed + 3);
    // The ripples field covers only the rows below the horizon, so its row index is offset by
    // horizon. Its frequencies fall as k rises, making ripples larger near the bridge.
    const Field ripples(w, h - horizon, 2, [&](float x, float y) {
        const float k = y / (H - float(horizon));
        return n.fbm(x * 0.02f / (0.2f + k), (y + float(horizon)) * 0.25f / (0.1f + k), 3);
    });
    reshade(img, horizon, h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // d is the distance from the centreline in half-widths. Beyond 1.08 the basin stays as it
        // is, and from 0.92 to 1.08 the water blends into a grassy bank.
        const float d = std::fabs(x - centre(y)) / halfWidth(y);
        if (d > 1.08f)
            return old;
        const float k = (y - float(horizon)) / (H - float(horizon));
        const float ripple = ripples.at(xi, yi - horizon);
        // Each water row mirrors a sky row 0.8 times as far above the horizon: 100 rows below
        // gives 80 rows above, jittered by up to 6 rows of ripple. The clamp keeps rows far from
        // the horizon on sky row 0 and never lets them reach the water.
        const int sy =
            std::clamp(int(float(horizon) - (y - float(horizon)) * 0.8f + ripple * 6.f), 0, horizon - 1);
        // The reflection is dimmed to 80% and mixed with a dark teal. The teal share rises from
        // 35% at the horizon to 55% at the bottom.
        Rgb c = mix(pixel(skyCopy, int(x + ripple * 10.f), sy) * 0.8f, hex(0x2a5a5a), 0.35f + 0.2f * k);
        c += Rgb{1, 1, 1} * (smooth(0.4f, 0.8f, ripple) * 0.2f);
        const float bank = smooth(0.92f, 1.08f, d);
        return mix(c, mix(hex(0x5a6a3a), old, 0.5f), bank);
    });
    Rng rng(seed + 4);
    // The geysers are drawn after the water so they stand in front of it. The left one is larger
    // and nearer.
    geyser(img, W * 0.2f, float(horizon) + H * 0.09f, H * 0.42f, W * 0.028f, hex(0xffffff), hex(0x9aa4b8),
           0.15f, seed + 5);
    geyser(img, W * 0.8f, float(horizon) + H * 0.05f, H * 0.25f, W * 0.02f, hex(0xffffff), hex(0x9aa4b8),
           0.25f, seed + 6);
    // the bridge's railing across the bottom of the view
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The top rail covers 86% to 89% of the height and a board fills the bottom 5%. Seven posts
    // sit at 7% plus 14.5% steps, so the last one ends at 96.5% across.
    const float railTop = H * 0.86f;
    QLinearGradient wood(0, railTop, 0, H);
    wood.setColorAt(0, QColor(120, 90, 60));
    wood.setColorAt(1, QColor(60, 42, 28));
    p.setBrush(wood);
    p.drawRect(QRectF(0, railTop, W, H * 0.03f));
    p.drawRect(QRectF(0, H * 0.95f, W, H * 0.05f));
    for (int i = 0; i < 7; ++i) {
        const float px = W * (0.07f + 0.145f * i);
        p.setBrush(QColor(80, 58, 38));
        p.drawRect(QRectF(px, railTop, W * 0.025f, H - railTop));
        p.setBrush(QColor(40, 40, 44));
        // Each post gets a dark round head centred on it, 1.5% of the height below the rail's top.
        p.drawEllipse(QPointF(px + W * 0.0125f, railTop + H * 0.015f), 2.5, 2.5);
    }
    return img;
}

QImage paintTerraces(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float H = float(h);
    const int top = int(H * 0.3f);
    // Variant 0 is a plain day sky. Any other variant gets a low warm sun on the right.
    SkyStyle sky = variant == 0 ? SkyStyle{.cover = 0.4f}
                                : SkyStyle{.zenith = hex(0x4a4a8a),
                                           .horizon = hex(0xf0b890),
                                           .sunX = 0.8f,
                                           .sunY = 0.28f,
                                           .sun = hex(0xffd0a0),
                                           .glow = 0.6f,
                                           .cover = 0.5f,
                                           .cloudLit = hex(0xffc0a0),
                                           .cloudShade = hex(0x7a6a8a)};
    // The sky runs 10 rows below top and the terrace pass starts 10 rows above it. A noisy ground
    // line near top therefore has sky behind it on one side and terraces on the other.
    paintSky(img, top + 10, sky, seed);
    const Noise n(seed + 1);
    const Rgb skyTint = variant == 0 ? hex(0x8ab8e0) : hex(0xe8a890);
    const Rgb stone = variant == 0 ? hex(0xf0e8da) : hex(0xf4eef0);
    reshade(img, top - 10, h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // Rows above the local ground line keep the sky. The ground line wanders by 18 times the
        // noise around top.
        const float ground = float(top) + 18.f * n.fbm(x * 0.004f, 3);
        if (y < ground)
            return old;
        const float k = (y - ground) / (H - ground);
        // Steps are measured from the local ground, so the first terrace follows the wavy skyline.
        // The step height is 10 pixels at the ground and 65 pixels at the bottom edge.
        const float stepH = 10.f + 55.f * k; // terraces grow taller toward the viewer
        // The absolute sine makes each lip a row of rounded scallops. Its period widens toward the
        // viewer through the 0.3 + k divisor.
        const float lobes =
            std::fabs(std::sin(x * 0.012f / (0.3f + k) + n.at(y * 0.01f) * 3.f)) * stepH * 0.6f;
        const float v = (y - ground - lobes) / stepH;
        const float f = v - std::floor(v);
        const float streak = n.fbm(x * 0.04f, y * 0.006f, 3);
        Rgb c;
        if (f < 0.45f) { // a still pool mirroring the sky
            // Within a pool, f from 0 to 0.45 shifts the colour from the sky tint toward blue, so
            // each pool deepens toward its back.
            c = mix(skyTint, hex(0x5a9ac0), f) * (0.9f + 0.15f * n.at(x * 0.03f, y * 0.1f));
        } else if (f < 0.55f) { // the white lip
            c = stone * 1.05f;
        } else { // the face, streaked where the water runs over
            // The face colour is darkened from 1 at the lip to 0.73 at the bottom of the step.
            c = mix(stone * 0.8f, mix(hex(0xd08a4a), hex(0x9a6a4a), clamp01(0.5f + streak)),
                    smooth(-0.1f, 0.3f, streak) * 0.8f) *
                (1.f - (f - 0.55f) * 0.6f);
        }
        return c;
    });
    Rng rng(seed + 2);
    // Every column gets the same base row, 30 below top, so the pines stand on one straight line.
    const auto line = lineOf(w, [&](int) { return float(top) + 30.f; });
    paintPines(img, line, 14,
               {.dark = hex(0x6a6460), .light = hex(0xb0aaa4), .minH = 30, .maxH = 90, .dead = true}, rng);
    return img;
}

QImage paintMudPots(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    const Noise n(seed);
    if (variant == 0) { // bubbling mud: rings spreading from each burst, cracked crust at the edge
        Rng rng(seed + 1);
        std::vector<QPointF> bubbles;
        // The bubbles are spread across the whole width and between 10% and 85% of the height.
        for (int i = 0; i < 14; ++i)
            bubbles.push_back(QPointF(rng.range(0, W), rng.range(H * 0.1f, H * 0.85f)));
        const Field rings(w, h, 2, [&](float x, float y) {
            float ring = 0.f;
            for (const QPointF& b : bubbles) {
                // The vertical distance is weighted by 1.6, so the rings are squashed vertically.
                // Each ring wave is about 18 pixels long (2π / 0.35) and has fallen to about 7% by
                // the 90-pixel cutoff, beyond which a bubble adds nothing.
                const float d = std::hypot(x - float(b.x()), (y - float(b.y())) * 1.6f);
                if (d < 90.f)
                    ring += std::sin(d * 0.35f) * fastExp(-d * 0.03f);
            }
            return ring;
        });
        shade(img, [&](int xi, int yi) {
            const float x = float(xi), y = float(yi);
            const float ring = rings.at(xi, yi);
            const float grain = n.fbm(x * 0.02f, y * 0.03f, 4);
            // Grain and rings together pick a shade between dark and light mud, and the clamp
            // keeps the mix inside those two.
            Rgb c = mix(hex(0x3a3430), hex(0xb0a090), clamp01(0.5f + grain * 0.8f + ring * 0.45f));
            c = mix(c, hex(0x9a6a5a), smooth(0.2f, 0.5f, n.at(x * 0.006f, y * 0.008f)) * 0.5f);
            c += Rgb{1, 1, 1} * (0.3f * smooth(0.55f, 0.8f, ring * 0.5f + grain)); // wet gloss
            // The crust covers the lowest rows, starting at 80% and complete by 95% of the height,
            // with the boundary wobbling by up to 40 pixels of grain. Rows with no crust return
            // early and skip the cell lookup.
            const float crust = smooth(H * 0.8f, H * 0.95f, y + grain * 40.f);
            if (crust <= 0.f)
                return c;
            const auto cell = n.cells(x * 0.04f, y * 0.06f);
            // f2 - f1 is small near the borders between cells, so cracks are drawn dark there on
            // the dry crust.
            const Rgb dry = mix(hex(0xc8bca8), hex(0x6a5a4a), smooth(0.1f, 0.02f, cell.f2 - cell.f1));
            return mix(c, dry, crust);
        });
        // Three plumes rise from mid-height at 20%, 50% and 80% across, with tops above the
        // picture.
        for (int i = 0; i < 3; ++i)
            paintPlume(img, W * (0.2f + 0.3f * i), H * 0.5f, -H * 0.2f, W * 0.12f, hex(0xf0f0f0),
                       hex(0xa0a0a8), 0.3f, seed + 5 + i, 0.35f);
        return img;
    }
    // a steaming hillside of sulphur and red clay
    const int horizon = int(H * 0.32f);
    // The sky runs 40 rows past the horizon so the ridge drawn next has sky behind every part of
    // its crest.
    paintSky(img, horizon + 40, {.zenith = hex(0x3a78c0), .cover = 0.3f}, seed + 1);
    Ridge hill{.base = 0.42f,
               .amp = 0.18f,
               .freq = 1.5f,
               .sharp = 0.3f,
               .lit = hex(0xe0c070),
               .shadow = hex(0x7a4a2a),
               .haze = hex(0xc0c8d0),
               .hazeAmt = 0.05f,
               .footFog = 0.f};
    const auto crest = paintRidge(img, hill, seed + 2);
    reshade(img, horizon - 40, h, [&](int x, int y, Rgb c) {
        // crest holds one row per column from paintRidge. Pixels above it keep the sky.
        if (float(y) < crest[size_t(x)])
            return c;
        const float sulphur = smooth(0.1f, 0.4f, n.fbm(float(x) * 0.008f, float(y) * 0.012f, 4));
        const float red = smooth(0.0f, 0.4f, n.fbm(float(x) * 0.006f + 9.f, float(y) * 0.01f, 4));
        // Both tints are scaled by the existing luminance, so the ridge's light and shadow survive
        // under the sulphur and clay.
        Rgb out = mix(c, hex(0xf0d840) * (0.6f + 0.5f * c.luma()), sulphur * 0.7f);
        return mix(out, hex(0xb04a2a) * (0.5f + 0.6f * c.luma()), red * 0.5f);
    });
    // Seven plumes run from 8% to 92% across. Their feet are staggered over three rows at 50%, 56%
    // and 62% of the height, and all tops reach 5%.
    for (int i = 0; i < 7; ++i)
        paintPlume(img, W * (0.08f + 0.14f * i), H * (0.5f + 0.06f * (i % 3)), H * 0.05f, W * 0.04f,
                   hex(0xfafafa), hex(0xa8aab0), 0.35f, seed + 10 + i, 0.6f);
    return img;
}

} // namespace tzgen
