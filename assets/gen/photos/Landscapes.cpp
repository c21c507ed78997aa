// Landscapes: mountains and lakes, a canyon, a coast, forests, mesas, farmland, a waterfall, a
// glacier, a beach, northern lights and a flower meadow.
#include "Scenes.h"
#include "Terrain.h"

#include <QPainter>

namespace tzgen
{

namespace
{

// Returns one ramp built on the first call and kept as a function-local static, so every Ridge
// that stores its address in .bands points at the same object for the whole run. The stops at 0
// and 1 use the same colour, so a ramp that repeats meets itself without a visible step.
const Ramp& sandstone()
{
    static const Ramp r{{0.f, hex(0xb5502e)},   {0.18f, hex(0xd9894f)}, {0.32f, hex(0xe8c49a)},
                        {0.45f, hex(0xc0643a)}, {0.62f, hex(0x9c3f2a)}, {0.75f, hex(0xd79a62)},
                        {0.88f, hex(0xf0d2a8)}, {1.f, hex(0xb5502e)}};
    return r;
}

} // namespace

// Paints back to front, so each call covers what came before. The order is: sky down to the
// waterline, a far ridge with snow, a nearer ridge whose crest carries 420 pines, the lake, a
// shore band from 90% of the height, and a few tall pines at the sides. The trailing int is
// unnamed and never read.
QImage paintMountainLake(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    // The same row ends the sky and starts the water, so both calls must use it. For example, h =
    // 600 gives row 360.
    const int water = int(h * 0.6f);
    SkyStyle sky;
    sky.sunX = 0.78f;
    sky.sunY = 0.1f;
    sky.cover = 0.5f;
    // Each layer draws from seed plus its own offset. The whole picture depends only on seed, yet
    // no two layers share a noise field.
    paintSky(img, water, sky, seed);
    Ridge far{.base = 0.47f,
              .amp = 0.38f,
              .freq = 2.6f,
              .sharp = 0.95f,
              .lit = hex(0x8d8f9a),
              .shadow = hex(0x3a4152),
              .haze = hex(0x9fb6cf),
              .hazeAmt = 0.22f,
              .footFog = 0.35f,
              .snow = 0.3f,
              .until = 0.6f};
    paintRidge(img, far, seed + 1);
    Ridge mid{.base = 0.57f,
              .amp = 0.14f,
              .freq = 4.f,
              .sharp = 0.4f,
              .lit = hex(0x3f5a3a),
              .shadow = hex(0x16261c),
              .haze = hex(0x8aa4bd),
              .hazeAmt = 0.2f,
              .footFog = 0.1f,
              .until = 0.6f};
    // The crest is kept because the pines below are planted along it. The far ridge above throws
    // its return value away.
    const auto crest = paintRidge(img, mid, seed + 2);
    // This one Rng is passed in turn to the pines, the foreground and the side pines. Reordering
    // those calls changes what each one draws.
    Rng rng(seed + 3);
    paintPines(img, crest, 420, {.minH = 7, .maxH = 20, .haze = hex(0x8aa4bd), .hazeAmt = 0.25f}, rng,
               h * 0.05f);
    paintWater(img, water, {.tint = hex(0x2b8c96), .tintAmt = 0.35f, .waves = 0.8f}, seed + 4);
    const auto shore = lineOf(w, [&](int x) { return h * 0.93f + 10.f * std::sin(x * 0.01f); });
    paintForeground(img, int(h * 0.9f),
                    {hex(0x3c3a2a),
                     hex(0x8a7f55),
                     hex(0x6f6450),
                     {hex(0x8a8580), hex(0x5e5a55), hex(0xa89f92)},
                     160,
                     2.f,
                     7.f},
                    rng, seed + 5);
    // Only the outer strips get a baseline just below the frame. With w = 1000 that means x < 180
    // or x > 860. Everywhere else the line sits at twice the height, far below the picture.
    const auto left = lineOf(w, [&](int x) { return x < w * 0.18f || x > w * 0.86f ? h * 1.02f : h * 2.f; });
    // The 14 side pines are 35% to 75% of the height tall, so they reach well into the scene from
    // the bottom edge.
    paintPines(img, left, 14, {.minH = h * 0.35f, .maxH = h * 0.75f}, rng);
    return img;
}

// Builds the scene as five rims receding from a sky that ends at 30% of the height. From far to
// near, each rim gets more amplitude, frequency and texture and less haze. The river is drawn
// after the third rim, and scrub is scattered over the bottom band.
QImage paintCanyon(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    SkyStyle sky;
    sky.zenith = hex(0x2a64b0);
    sky.horizon = hex(0xd8c8b8);
    sky.cover = 0.35f;
    paintSky(img, int(h * 0.3f), sky, seed);
    // The two arrays are indexed together by the loop. Both must keep exactly five entries to
    // match the loop bound.
    const float bases[] = {0.27f, 0.36f, 0.47f, 0.6f, 0.78f};
    const Rgb hazes[] = {hex(0xb49aa8), hex(0xbc8c80), hex(0xc48766), hex(0xb86d48), hex(0xa45c3c)};
    std::vector<float> crest;
    for (int i = 0; i < 5; ++i) {
        // each rim hides what lies below the foot of the next
        const float hidden = i < 4 ? bases[i + 1] + 0.3f * (0.12f + 0.03f * (i + 1)) : 1.f;
        Ridge r{.base = bases[i],
                .amp = 0.12f + 0.03f * i,
                .freq = 2.f + i,
                .sharp = 0.3f,
                .plateau = 0.75f,
                .lit = hex(0xe0a070),
                .shadow = hex(0x5a2a22),
                .haze = hazes[i],
                .hazeAmt = 0.55f - 0.13f * i,
                .footFog = 0.2f,
                .texture = 1.f + 0.3f * i,
                .strata = 0.85f,
                .bands = &sandstone(),
                .bandFreq = 0.05f - 0.006f * i,
                .until = hidden};
        // Offsets 10 to 14 keep the rims' seeds apart from seed + 20, which the Rng below uses.
        crest = paintRidge(img, r, seed + 10 + i);
        // Rims four and five are painted after this block, so they go on top of whatever part of
        // the river they reach.
        if (i == 2) {
            // the river glints at the bottom of the gorge between two rims
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath river;
            // The path starts at x = -10, so the stroke's left cap falls outside the frame. Each
            // of the 8 segments then steps w/8 to the right. The wiggle is 0.03h × sin(1.7k + seed
            // % 7), so the seed only shifts its phase.
            river.moveTo(-10, h * 0.6f);
            for (int k = 1; k <= 8; ++k)
                river.lineTo(w * k / 8.f, h * 0.6f + h * 0.03f * std::sin(k * 1.7f + float(seed % 7)));
            // A dark stroke 1.2% of the height wide is drawn first. A thin pale copy raised by
            // 0.3% of the height then lies along its upper side.
            p.setPen(QPen(QColor(70, 110, 90), h * 0.012f));
            p.drawPath(river);
            p.setPen(QPen(QColor(170, 200, 190), 1.5));
            // The painter is destroyed at the closing brace, which ends painting before the next
            // paintRidge writes into img.
            p.drawPath(river.translated(0, -h * 0.003f));
        }
    }
    Rng rng(seed + 20);
    // Scatters 300 marks in three olive colours over the rows from 82% of the height to the
    // bottom.
    sprinkle(img, int(h * 0.82f), h, {hex(0x5d6b3a), hex(0x3f4d2a), hex(0x7a7a4a)}, 300, 2.f, 9.f, rng);
    return img;
}

// Paints a dusk sky and sea meeting at 52% of the height. Two reshade passes follow. The first
// adds swell highlights below the sea line. The second builds a cliff on the right whose face, top
// and foam are all defined by noisy lines.
QImage paintCoast(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    const int sea = int(h * 0.52f);
    SkyStyle sky{.zenith = hex(0x2d2a5e),
                 .horizon = hex(0xf2a65a),
                 .sunX = 0.3f,
                 .sunY = 0.46f,
                 .sunSize = 0.035f,
                 .sun = hex(0xffd890),
                 .glow = 0.7f,
                 .cover = 0.55f,
                 .cloudLit = hex(0xffb070),
                 .cloudShade = hex(0x5a3d66)};
    paintSky(img, sea, sky, seed);
    paintWater(img, sea, {.tint = hex(0x1b2d4a), .tintAmt = 0.3f, .waves = 1.4f, .ripples = 1.5f}, seed + 1);
    const Noise n(seed + 2);
    // swell lines rolling toward the cliffs
    reshade(img, sea, h, [&](int x, int y, Rgb c) {
        // k runs from 0 on the sea line to nearly 1 at the bottom row.
        const float k = float(y - sea) / float(h - sea);
        // Dividing by (0.2 + k) stretches the noise toward the viewer. Horizontally, the scale is
        // 0.02 per pixel at the horizon but about 0.0033 at the bottom, so swells widen about six
        // times on the way down.
        const float crest = n.at(x * 0.004f / (0.2f + k), (y - sea) * 0.05f / (0.1f + k) * 2.f);
        // Only noise between 0.55 and 0.75 brightens, and the gain is scaled by k, so the horizon
        // itself gets no highlight.
        return c + Rgb{1, 1, 1} * (smooth(0.55f, 0.75f, crest) * 0.35f * k);
    });
    const Noise e(seed + 3);
    const float edge0 = w * 0.6f;
    reshade(img, int(h * 0.2f), h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // The cliff top starts at 28% of the height at edge0 and drops 0.12 pixels per pixel
        // further right, plus up to about 14 pixels of noise.
        const float top = h * 0.28f + (x - edge0) * 0.12f + 14.f * e.fbm(x * 0.01f, 3);
        // The cliff face moves 0.25 pixels left for each row below 25% of the height, so the cliff
        // widens downward, with noise of about 40 pixels.
        const float edge = edge0 - (y - h * 0.25f) * 0.25f + 40.f * e.fbm(y * 0.012f, 4);
        if (x < edge || y < top)
            return old;
        const float rock = e.ridged(x * 0.02f, y * 0.04f, 4);
        // Light grows with the ridged rock noise and with distance right of the face, and falls
        // with depth below the top.
        const float light = clamp01(0.25f + rock * 0.7f + (x - edge) / w * 0.8f - (y - top) / h * 0.3f);
        Rgb c = mix(hex(0x2a1f2a), hex(0xd08a5a), light);
        c = mix(c, hex(0x4f6a2e), smooth(12.f, 4.f, y - top) * 0.9f); // grass on the cliff top
        // Foam is only added under a sea line that dips 0.05 pixels per pixel right of the face.
        if (y > sea + (x - edge) * 0.05f) {
            const float foam =
                smooth(0.3f, 0.8f, e.at(x * 0.08f, y * 0.1f) + 0.6f - (y - sea) / float(h - sea));
            c = mix(c, hex(0xf0f0ff), foam * smooth(30.f, 0.f, x - edge));
        }
        // Both weights saturate one pixel past the face and the top, which anti-aliases the
        // outline. A pixel 0.4 past the face keeps 60% of the old colour.
        return mix(old, c, clamp01(x - edge) * clamp01(y - top));
    });
    return img;
}

// Stacks five forested ridges from far to near. Each is followed at once by pines on its own
// crest, so the next ridge covers the feet of those trees. Fog drops from 0.75 to 0.07 across the
// five layers, while tree count and height grow.
QImage paintMistyForest(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    SkyStyle sky{.zenith = hex(0x7a8fa8),
                 .horizon = hex(0xf2dcc0),
                 .sunX = 0.65f,
                 .sunY = 0.25f,
                 .sunSize = 0.02f,
                 .sun = hex(0xfff0d0),
                 .glow = 0.5f,
                 .cover = 0.25f};
    paintSky(img, int(h * 0.45f), sky, seed);
    // One Rng is shared by all five pine calls, so each layer's trees depend on the draws made by
    // the layers before it.
    Rng rng(seed + 1);
    const Rgb fog = hex(0xd8d2c8);
    for (int i = 0; i < 5; ++i) {
        const float haze = 0.75f - 0.17f * i;
        Ridge r{.base = 0.35f + 0.13f * i,
                .amp = 0.12f,
                .freq = 2.f + 0.7f * i,
                .sharp = 0.15f,
                .lit = hex(0x2f4a34),
                .shadow = hex(0x0f1e16),
                .haze = fog,
                .hazeAmt = haze,
                .footFog = 0.6f,
                .until = i < 4 ? 0.35f + 0.13f * (i + 1) + 0.036f : 1.f};
        const auto crest = paintRidge(img, r, seed + 2 + i);
        // The trees take the same fog colour and amount as their ridge, so both fade equally.
        // Counts run 90, 140, up to 290.
        paintPines(img, crest, 90 + 50 * i,
                   {.minH = 8.f + 7.f * i, .maxH = 18.f + 14.f * i, .haze = fog, .hazeAmt = haze}, rng,
                   h * 0.02f * (i + 1));
    }
    return img;
}

// Paints a low sunset sky down to 60% of the height, then two plateau ridges with sandstone
// strata, far then near, then a foreground from 78% of the height.
QImage paintMesas(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    SkyStyle sky{.zenith = hex(0x3a3f7a),
                 .horizon = hex(0xf4b06a),
                 .sunX = 0.15f,
                 .sunY = 0.52f,
                 .sunSize = 0.03f,
                 .sun = hex(0xffcf80),
                 .glow = 0.6f,
                 .cover = 0.4f,
                 .cloudLit = hex(0xffa860),
                 .cloudShade = hex(0x6a4a78)};
    paintSky(img, int(h * 0.6f), sky, seed);
    Ridge far{.base = 0.55f,
              .amp = 0.2f,
              .freq = 1.6f,
              .sharp = 0.2f,
              .plateau = 0.85f,
              .lit = hex(0xd9885a),
              .shadow = hex(0x5a2a2a),
              .haze = hex(0xc08a8a),
              .hazeAmt = 0.4f,
              .strata = 0.7f,
              .bands = &sandstone(),
              .until = 0.7f};
    paintRidge(img, far, seed + 1);
    Ridge near{.base = 0.66f,
               .amp = 0.32f,
               .freq = 1.2f,
               .sharp = 0.1f,
               .plateau = 0.9f,
               .lit = hex(0xf0a060),
               .shadow = hex(0x4a1f1a),
               .haze = hex(0xc08070),
               .hazeAmt = 0.08f,
               .texture = 1.5f,
               .strata = 0.9f,
               .bands = &sandstone(),
               .bandFreq = 0.035f,
               .until = 0.79f};
    paintRidge(img, near, seed + 2);
    Rng rng(seed + 4);
    paintForeground(img, int(h * 0.78f),
                    {hex(0x8a4a2a),
                     hex(0xd8a06a),
                     hex(0xb07040),
                     {hex(0x4a5a2a), hex(0x6a7a3a), hex(0x3a2a1a)},
                     500,
                     1.5f,
                     9.f},
                    rng, seed + 3);
    return img;
}

// Paints a lake scene. A grey far ridge is covered by a hill coloured through the autumn ramp,
// with leafy trees on its crest using the same ramp. Water starts at 55% of the height, and a
// leaf-strewn foreground begins at 88%.
QImage paintAutumnLake(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    const int water = int(h * 0.55f);
    paintSky(img, water, {.cover = 0.55f, .cloudScale = 1.3f}, seed);
    Ridge far{.base = 0.38f,
              .amp = 0.15f,
              .freq = 2.f,
              .sharp = 0.2f,
              .lit = hex(0x6a7a8a),
              .shadow = hex(0x3a4a5a),
              .haze = hex(0xaabbd0),
              .hazeAmt = 0.45f,
              .until = 0.56f};
    paintRidge(img, far, seed + 1);
    // Built once on the first call and shared by every later call. The hill's .foliage keeps its
    // address, and paintLeafyTrees reads it.
    static const Ramp autumn{{0.f, hex(0xb02a10)},
                             {0.3f, hex(0xe06a10)},
                             {0.55f, hex(0xf0b020)},
                             {0.8f, hex(0x90a030)},
                             {1.f, hex(0x3a6a2a)}};
    // Lit and shadow are white and black, and haze and foot fog are both zero. Colour is meant to
    // come from the foliage ramp.
    Ridge hill{.base = 0.47f,
               .amp = 0.14f,
               .freq = 3.f,
               .sharp = 0.1f,
               .lit = hex(0xffffff),
               .shadow = hex(0x000000),
               .hazeAmt = 0.f,
               .footFog = 0.f,
               .texture = 0.25f,
               .foliage = &autumn,
               .until = 0.56f};
    const auto crest = paintRidge(img, hill, seed + 2);
    Rng rng(seed + 3);
    paintLeafyTrees(img, crest, 90, autumn, 5.f, 10.f, rng);
    paintWater(img, water, {.tint = hex(0x1a3040), .tintAmt = 0.2f, .waves = 0.6f, .ripples = 0.7f},
               seed + 4);
    paintForeground(img, int(h * 0.88f),
                    {hex(0x4a3a1a),
                     hex(0xc08a3a),
                     hex(0x8a5a2a),
                     {hex(0xd06020), hex(0xe0a030), hex(0xa03010)},
                     400,
                     1.5f,
                     4.f},
                    rng, seed + 5);
    return img;
}

// Paints a sky, then a low far ridge, then a patchwork of fields. The fields are set out in a
// ground-plane space whose scale grows toward the horizon, so plots shrink and haze over with
// distance. Two rows of leafy trees go in last, far before near.
QImage paintFarmHills(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    const int horizon = int(h * 0.34f);
    paintSky(img, horizon + 4, {.horizon = hex(0xd8e6f0), .cover = 0.6f, .cloudScale = 1.4f}, seed);
    Ridge far{.base = 0.33f,
              .amp = 0.06f,
              .freq = 3.f,
              .sharp = 0.1f,
              .lit = hex(0x7a8aa0),
              .shadow = hex(0x5a6a80),
              .haze = hex(0xc0d0e0),
              .hazeAmt = 0.5f,
              .until = 0.42f};
    paintRidge(img, far, seed + 1);
    const Noise n(seed + 2);
    const Rgb crops[] = {hex(0x6a9a3a), hex(0xc8b050), hex(0x8aa040), hex(0x9a7a4a),
                         hex(0x4a7a2a), hex(0xd8c870), hex(0x7a5a3a), hex(0xa0b860)};
    const float hill0 = h * 0.37f;
    // Starts 30 pixels above hill0 because roll moves the hill line up and down.
    reshade(img, int(hill0 - 30), h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        const float roll = n.fbm(x * 0.003f, 3) * h * 0.04f;
        if (y < hill0 + roll)
            return old;
        // d is large near the hill line and small near the viewer. With h = 600, d is 10 on the
        // line and about 1.07 a hundred rows below it.
        const float d = 1.f / (y - hill0 - roll + 12.f) * h * 0.2f; // distance into the land
        // u spreads x out from the centre in proportion to d, so field columns converge toward the
        // horizon.
        const float u = (x - w * 0.5f) / float(w) * d * 3.f, v = d * 2.2f;
        // Low-frequency noise bends the field grid so borders wobble instead of forming straight
        // lines.
        const float cu = u + 0.35f * n.at(v * 1.3f, 3.1f) + 0.08f * n.at(u * 4.f, v * 4.f);
        const float cv = v + 0.35f * n.at(u * 1.1f, 7.7f);
        const int ix = int(std::floor(cu)), iy = int(std::floor(cv));
        // The integer cell coordinates are hashed into one number. The number mod 8 picks the crop
        // colour and mod 5 picks one of five row angles, from 0 to 2.4 radians.
        const unsigned cell = unsigned(ix * 73856093) ^ unsigned(iy * 19349663);
        const Rgb base = crops[cell % 8];
        const float fu = cu - float(ix), fv = cv - float(iy);
        // Distance to the nearest cell edge is divided by d and scaled by 40, so hedges keep a
        // similar on-screen width at every depth.
        const float border = std::min(std::min(fu, 1.f - fu), std::min(fv, 1.f - fv)) / d * 40.f;
        const float ang = float(cell % 5) * 0.6f;
        // Stripes at 60 per field unit follow the field's angle. smooth(2, 0.5, d) gives them full
        // strength only where d ≤ 0.5 and removes them where d ≥ 2.
        const float rows = 0.5f + 0.5f * std::sin((cu * std::cos(ang) + cv * std::sin(ang)) * 60.f);
        Rgb c = base * (0.85f + 0.2f * rows * smooth(2.f, 0.5f, d));
        c = c * (0.8f + 0.3f * n.fbm(x * 0.002f, y * 0.004f, 3) + 0.15f);
        c = mix(hex(0x1f3a1a), c, smooth(0.6f, 1.6f, border)); // hedgerows
        // Haze toward the horizon colour grows with d and is full from d ≈ 8.3.
        return mix(c, hex(0xb8c8d8), clamp01(d * 0.12f));
    });
    Rng rng(seed + 3);
    // The 40 small trees stand on a flat line at 45% of the height. The 10 large ones are drawn
    // afterwards at 75%, so they overlap the far row.
    const auto ground = lineOf(w, [&](int) { return h * 0.45f; });
    static const Ramp green{{0.f, hex(0x2a4a1a)}, {0.6f, hex(0x4a7a2a)}, {1.f, hex(0x6a8a3a)}};
    paintLeafyTrees(img, ground, 40, green, 3.f, 7.f, rng);
    const auto nearGround = lineOf(w, [&](int) { return h * 0.75f; });
    paintLeafyTrees(img, nearGround, 10, green, 12.f, 22.f, rng);
    return img;
}

// One reshade paints the cliff and the falling column above the pool row. The pool water follows,
// then a mist pass around the plunge, then pines along the rim.
QImage paintWaterfall(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    paintSky(img, int(h * 0.25f), {.cover = 0.3f}, seed);
    const Noise n(seed + 1);
    const float cx = w * 0.5f;
    const int pool = int(h * 0.74f);
    reshade(img, 0, pool, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // The rim is highest at the centre and drops 0.25 pixels for each pixel sideways, with
        // about 25 pixels of noise.
        const float rim = h * 0.12f + std::fabs(x - cx) * 0.25f + 25.f * n.fbm(x * 0.01f, 3);
        // The fall is 9% of the width wide at the top and 14% at the bottom, each side measured
        // from cx, and wobbles by about 6 pixels.
        const float half = w * (0.09f + 0.05f * y / h) + 6.f * n.at(y * 0.02f);
        const float fallTop = h * 0.16f;
        // The water column is tested before the rock, so wherever they overlap the water wins.
        if (y >= fallTop && std::fabs(x - cx) < half) {
            const float streak = n.at(x * 0.22f, y * 0.012f - 3.f) * 0.5f + n.at(x * 0.6f, y * 0.03f) * 0.3f;
            Rgb water = mix(hex(0x7a98a8), hex(0xf6fbff), clamp01(0.6f + streak));
            const float edge = smooth(half, half * 0.75f, std::fabs(x - cx));
            // In the soft edge, the water is blended toward the old pixel only when that pixel has
            // positive luma and lies below the rim. Otherwise both sides are water and the edge
            // stays solid.
            return mix(old.luma() > 0.f && y > rim ? old : water, water, edge);
        }
        if (y < rim)
            return old;
        const float rock = n.ridged(x * 0.025f, y * 0.02f, 4);
        // The left of the centre is lifted by 0.15 and the right lowered by 0.1.
        const float light = clamp01(0.2f + rock * 0.8f + (x < cx ? 0.15f : -0.1f));
        Rgb c = mix(hex(0x1e1a1e), hex(0x8a8478), light);
        // Moss needs both the fbm and the ridged rock value to be high.
        const float moss = smooth(0.1f, 0.5f, n.fbm(x * 0.02f, y * 0.03f, 3)) * smooth(0.3f, 0.7f, rock);
        return mix(c, hex(0x4a6a2a) * (0.6f + 0.6f * light), moss);
    });
    paintWater(img, pool, {.tint = hex(0x1a4a40), .tintAmt = 0.4f, .waves = 1.8f, .ripples = 1.4f}, seed + 2);
    // Mist peaks on row 1.02 × pool and fades over 0.2h vertically and 0.35w sideways. With h =
    // 1000 the peak is at 754.8 and the mist ends at 554.8, just below this pass's start at row
    // 550.
    reshade(img, int(h * 0.55f), h, [&](int x, int y, Rgb c) {
        const float mist =
            smooth(h * 0.2f, 0.f, std::fabs(y - pool * 1.02f)) * smooth(w * 0.35f, 0.f, std::fabs(x - cx));
        return mix(c, hex(0xf0f4f8), clamp01(mist * (0.6f + 0.4f * n.fbm(x * 0.02f, y * 0.03f, 3))));
    });
    Rng rng(seed + 3);
    // The line sits 0.01h below the rim's noiseless part, and the rim's noise is not applied here.
    const auto rim = lineOf(w, [&](int x) { return h * 0.13f + std::fabs(x - cx) * 0.25f; });
    paintPines(img, rim, 60, {.minH = 12, .maxH = 40}, rng);
    return img;
}

// Paints a tall snowy peak with no until bound, then a glacier tongue down the middle from 45% of
// the height, then a stony foreground.
QImage paintGlacier(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    paintSky(img, int(h * 0.4f), {.zenith = hex(0x1a4a9a), .horizon = hex(0x9ac4ee), .cover = 0.2f}, seed);
    Ridge peak{.base = 0.55f,
               .amp = 0.55f,
               .freq = 1.6f,
               .sharp = 0.9f,
               .lit = hex(0xa09a94),
               .shadow = hex(0x2a2c34),
               .haze = hex(0xa0b8d8),
               .hazeAmt = 0.08f,
               .footFog = 0.1f,
               .snow = 0.38f,
               .texture = 0.8f};
    paintRidge(img, peak, seed + 1);
    const Noise n(seed + 2);
    const float cx = w * 0.45f;
    reshade(img, int(h * 0.45f), h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // The tongue is 8% of the width wide at 45% of the height and 21.75% at the bottom, each
        // side measured from the centre, plus about 20 pixels of noise.
        const float half = w * (0.08f + 0.25f * (y / h - 0.45f)) + 20.f * n.fbm(y * 0.01f, 3);
        // The centre line swings 60 pixels either side of 45% of the width.
        const float bend = cx + 60.f * std::sin(y * 0.006f);
        const float d = std::fabs(x - bend);
        if (d > half)
            return old;
        // Crevasses appear only where the ridged noise tops 0.75.
        const float crev = smooth(0.75f, 0.95f, n.ridged(x * 0.03f, y * 0.1f, 2));
        Rgb ice = mix(hex(0xdaeaf8), hex(0x6aa0d0), crev * 0.9f);
        ice = mix(ice, hex(0x7a7a80), smooth(0.6f, 1.f, d / half) * 0.7f); // moraine on the edges
        // The outer 15% of the half-width blends into the old pixels.
        return mix(old, ice, smooth(half, half * 0.85f, d));
    });
    Rng rng(seed + 4);
    paintForeground(img, int(h * 0.88f),
                    {hex(0x4a4a48),
                     hex(0x8a8a80),
                     hex(0x6a6050),
                     {hex(0x6a6a6a), hex(0x9a9890), hex(0x4a4640)},
                     220,
                     2.f,
                     10.f},
                    rng, seed + 3);
    return img;
}

// shadeRows builds both sea and sand from scratch, since its callback receives no old colour.
// Shell marks are scattered next. Five palms are then drawn with a QPainter that stays open until
// return.
QImage paintBeach(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    const int sea = int(h * 0.42f);
    paintSky(img, sea, {.zenith = hex(0x1a6ac0), .horizon = hex(0xc8e4f4), .cover = 0.4f, .cloudScale = 0.8f},
             seed);
    const Noise n(seed + 1);
    // The ramp runs from deep water at the horizon (k = 0) to shallow water at the shore (k = 1).
    const Ramp sea_{
        {0.f, hex(0x1a4a8a)}, {0.35f, hex(0x1a7aa8)}, {0.65f, hex(0x2ab8b8)}, {1.f, hex(0x8ae0d0)}};
    const float shore0 = h * 0.7f;
    shadeRows(img, sea, h, [&](int xi, int yi) {
        const float x = float(xi), y = float(yi);
        // The waterline sits at 70% of the height, shifted by about 25 pixels of noise and an
        // 8-pixel sine.
        const float shore = shore0 + 25.f * n.fbm(x * 0.004f, 3) + 8.f * std::sin(x * 0.02f);
        if (y < shore) {
            const float k = (y - sea) / (shore - sea);
            const float wave = n.at(x * 0.01f / (0.1f + k), y * 0.2f / (0.2f + k));
            Rgb c = sea_(clamp01(k + wave * 0.08f));
            // White is added on wave crests and in a 12-pixel band just above the waterline.
            c += Rgb{1, 1, 1} * (smooth(0.45f, 0.8f, wave) * 0.25f + smooth(12.f, 0.f, shore - y) * 0.5f);
            return c;
        }
        // The sand is darkened across 18 pixels below the waterline.
        const float wet = smooth(18.f, 0.f, y - shore);
        const float grain = n.fbm(x * 0.05f, y * 0.08f, 3);
        Rgb sand = mix(hex(0xe8d4a8), hex(0xc8a878), clamp01(0.5f + grain));
        return mix(sand, hex(0xa08a6a), wet * 0.7f);
    });
    Rng rng(seed + 2);
    sprinkle(img, int(h * 0.78f), h, {hex(0xf8f0e0), hex(0xb09070), hex(0xd8c0a0)}, 260, 1.f, 3.f, rng);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Even trunks stand in the left 30% of the width. Odd ones are moved by 0.68w, into 68% to
    // 98%. Bases are at 85% to 100% of the height, heights are 45% to 70% of it, and tops lean up
    // to 60 pixels.
    for (int t = 0; t < 5; ++t) {
        const float bx = float(rng.range(0.f, w * 0.3f)) + (t % 2 ? w * 0.68f : 0.f),
                    by = h * float(rng.range(0.85, 1.0));
        const float top = by - h * float(rng.range(0.45, 0.7)), lean = float(rng.range(-60, 60));
        QPainterPath trunk;
        trunk.moveTo(bx, by);
        // The control point holds only 20% of the lean halfway up, so the trunk bends mostly near
        // the crown.
        trunk.quadTo(bx + lean * 0.2f, (by + top) / 2, bx + lean, top);
        p.setPen(QPen(QColor(90, 70, 50), 7.f - t * 0.5f, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(trunk);
        for (int f = 0; f < 11; ++f) {
            // Angles step from 0 to −π, about 0.31 apart with a little jitter, so the 11 fronds
            // fan across the upper half.
            const float a = -3.1416f * float(f) / 10.f + float(rng.range(-0.15, 0.15));
            const float len = h * float(rng.range(0.12, 0.2));
            QPainterPath frond;
            frond.moveTo(bx + lean, top);
            // The control point sits 15 pixels higher. Each tip ends at top + len × (0.35 + 0.3
            // sin a), which is below the crown for every angle in the fan.
            frond.quadTo(bx + lean + std::cos(a) * len * 0.6f, top + std::sin(a) * len * 0.6f - 15.f,
                         bx + lean + std::cos(a) * len, top + std::sin(a) * len * 0.3f + len * 0.35f);
            p.setPen(
                QPen(QColor(30 + rng.below(30), 90 + rng.below(50), 30), 4.f, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(frond);
            // A wide translucent dotted stroke over each frond adds leaflets.
            p.setPen(QPen(QColor(60, 130, 50, 160), 9.f, Qt::DotLine, Qt::RoundCap));
            p.drawPath(frond);
        }
    }
    return img;
}

// Draws a starry night with no clouds; for 1000×600 that is 2400 stars. The aurora is added on
// top, then a ridge covers it, then the water and a row of dark shore pines.
QImage paintAurora(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    const int water = int(h * 0.62f);
    paintSky(img, water,
             {.zenith = hex(0x040818), .horizon = hex(0x14284a), .cover = 0.f, .stars = w * h / 250}, seed);
    const Noise n(seed + 1);
    reshade(img, 0, water, [&](int xi, int yi, Rgb c) {
        const float x = float(xi), y = float(yi);
        // The curtain's lower edge sits at 30% of the height, moved by up to 12% of it by noise
        // and 5% by a sine.
        const float curve = h * 0.3f + h * 0.12f * n.fbm(x * 0.0025f, 3) + h * 0.05f * std::sin(x * 0.006f);
        const float below = (y - curve) / float(h);
        // Below the edge the glow decays fast: 0.05h below gives e^−0.7 ≈ 0.50. Above it decays
        // slowly: 0.1h above gives 0.9 e^−0.4 ≈ 0.60.
        const float curtain = below > 0.f ? fastExp(-below * 14.f) : fastExp(below * 4.f) * 0.9f;
        const float rays = 0.5f + 0.5f * n.at(x * 0.05f, y * 0.002f) + 0.3f * n.at(x * 0.15f, 1.f);
        const float k = clamp01(curtain * rays * (0.7f + 0.5f * n.fbm(x * 0.004f, y * 0.004f, 3)));
        // At and below the edge the first colour is used. Going up, it shifts fully to the second
        // colour by 0.25h above the edge.
        const Rgb col = mix(hex(0x30ff90), hex(0xb040c0), smooth(0.f, -0.25f, below));
        // The light is added rather than mixed, so the stars stay visible through it.
        return c + col * (k * 0.9f);
    });
    Ridge hills{.base = 0.6f,
                .amp = 0.2f,
                .freq = 2.2f,
                .sharp = 0.85f,
                .lit = hex(0x4a5470),
                .shadow = hex(0x0a0e1a),
                .haze = hex(0x1a2a3a),
                .hazeAmt = 0.2f,
                .snow = 0.5f,
                .snowCol = hex(0x8aa0c0),
                .until = 0.63f};
    paintRidge(img, hills, seed + 2);
    paintWater(img, water, {.tint = hex(0x020610), .tintAmt = 0.2f, .waves = 0.5f, .ripples = 0.2f},
               seed + 3);
    Rng rng(seed + 4);
    // A wavy line about 96% of the height down carries 24 near-black pines, 20% to 50% of the
    // height tall.
    const auto shore = lineOf(w, [&](int x) { return h * 0.96f + 20.f * std::sin(x * 0.008f); });
    paintPines(img, shore, 24,
               {.dark = hex(0x020404), .light = hex(0x0a1410), .minH = h * 0.2f, .maxH = h * 0.5f}, rng);
    return img;
}

// Paints snowy peaks, then a forest ridge with 300 pines on its crest. A meadow foreground from
// 58% of the height follows, with 2600 marks in five colours.
QImage paintMeadow(int w, int h, uint64_t seed, int)
{
    QImage img = blank(w, h);
    paintSky(img, int(h * 0.5f), {.sunX = 0.2f, .sunY = 0.08f, .cover = 0.35f}, seed);
    Ridge peaks{.base = 0.42f,
                .amp = 0.32f,
                .freq = 3.f,
                .sharp = 0.9f,
                .lit = hex(0x9a9aa8),
                .shadow = hex(0x40465a),
                .haze = hex(0xa8bcd8),
                .hazeAmt = 0.3f,
                .snow = 0.3f,
                .until = 0.55f};
    paintRidge(img, peaks, seed + 1);
    Ridge forest{.base = 0.52f,
                 .amp = 0.08f,
                 .freq = 4.f,
                 .sharp = 0.2f,
                 .lit = hex(0x2a4a2a),
                 .shadow = hex(0x0a1a10),
                 .haze = hex(0x90a8c0),
                 .hazeAmt = 0.15f,
                 .until = 0.59f};
    const auto crest = paintRidge(img, forest, seed + 2);
    Rng rng(seed + 3);
    paintPines(img, crest, 300, {.minH = 10, .maxH = 26, .haze = hex(0x90a8c0), .hazeAmt = 0.15f}, rng,
               h * 0.04f);
    const int m0 = int(h * 0.58f);
    paintForeground(img, m0,
                    {hex(0x2a4a1a),
                     hex(0x9ac050),
                     hex(0xb0b060),
                     {hex(0x8a4ad0), hex(0xa060e0), hex(0x6a3ab0), hex(0xf0d040), hex(0xffffff)},
                     2600,
                     0.8f,
                     6.f},
                    rng, seed + 4);
    return img;
}

} // namespace tzgen
