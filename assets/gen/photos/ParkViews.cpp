// Park scenes of the wider country: waterfalls, a yellow canyon, forests, wildlife, stone arches,
// lakes and river valleys.
#include "Scenes.h"
#include "Silhouettes.h"
#include "Thermal.h"

#include <QPainter>

namespace tzgen
{

namespace
{

// Builds the banded yellow rock ramp once, on first call, and hands back a reference to the same
// function-local static each time. Seven stops run from 0 to 1, and the first and last stops share
// one colour.
const Ramp& yellowRock()
{
    static const Ramp r{{0.f, hex(0xe8c878)},   {0.2f, hex(0xf4e4b8)}, {0.4f, hex(0xd89a50)},
                        {0.55f, hex(0xc86a3a)}, {0.7f, hex(0xf0d8a0)}, {0.85f, hex(0xb8a080)},
                        {1.f, hex(0xe8c878)}};
    return r;
}
// Builds the red rock ramp once and returns it by reference. It is shared by the red spires in
// paintParkCanyon and by the arch in paintArch, each of which makes its own Strata from it.
const Ramp& redRock()
{
    static const Ramp r{{0.f, hex(0xb04a2a)},
                        {0.3f, hex(0xd8764a)},
                        {0.5f, hex(0xe8a070)},
                        {0.7f, hex(0x9a3a22)},
                        {1.f, hex(0xc8603a)}};
    return r;
}

// Canyon walls on both sides of a gap, banded rock lit from the left; the gap runs down the middle.
void canyonWalls(QImage& img, float gapX, float gapTop, float gapWidth, const Ramp& bands, uint64_t seed)
{
    // The Noise seeded with seed drives both the rim and edge wobble and the relief field. The
    // Strata gets seed + 1 so its band pattern does not follow the same noise.
    const Noise n(seed);
    const int w = img.width(), h = img.height();
    const float W = float(w), H = float(h);
    const Strata strata(w, h, bands, 0.03f, seed + 1);
    // The relief is sampled from ridged noise. The x scale 0.014 is finer than the y scale 0.02,
    // so relief features stretch slightly more along x than along y.
    const Field relief(w, h, 2, [&](float x, float y) { return n.ridged(x * 0.014f, y * 0.02f, 5); });
    std::vector<float> rimL, rimR, edgeL, edgeR;
    // There is one rim row per column for each wall. The rim drops by 0.12 px per pixel away from
    // gapX, so the walls stand tallest beside the gap. For example, with gapX = 400, column 100
    // gets a left rim 36 px below gapTop, plus up to 20 px of fbm wobble.
    for (int x = 0; x < w; ++x) {
        rimL.push_back(gapTop + (gapX - float(x)) * 0.12f + 20.f * n.fbm(float(x) * 0.01f, 3));
        // The right rim uses the same fbm shifted by 5, so its wobble does not mirror the left
        // rim.
        rimR.push_back(gapTop + (float(x) - gapX) * 0.12f + 20.f * n.fbm(float(x) * 0.01f + 5.f, 3));
    }
    // There is one pair of gap edges per row. The half-opening grows linearly from 0.2 × gapWidth
    // at row gapTop to the full gapWidth at the bottom row. For example, gapWidth 100, gapTop 240
    // and H 1000 give a half-opening of 60 px at row 620.
    for (int y = 0; y < h; ++y) {
        // Above gapTop the factor (y - gapTop) goes negative, so the opening shrinks there. Those
        // rows only count as wall where they also lie below the rim.
        const float open = gapWidth * (0.2f + 0.8f * (float(y) - gapTop) / (H - gapTop));
        edgeL.push_back(gapX - open + 30.f * n.fbm(float(y) * 0.015f, 4));
        edgeR.push_back(gapX + open + 30.f * n.fbm(float(y) * 0.015f + 3.f, 4));
    }
    // Rows above half of gapTop are never touched. Every pixel that is neither left nor right wall
    // returns its old colour, so whatever was painted earlier shows through the gap.
    reshade(img, int(gapTop * 0.5f), h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        const float eL = edgeL[size_t(yi)], eR = edgeR[size_t(yi)];
        // A pixel is left wall only when it lies both left of this row's edge and below this
        // column's rim, and the same holds mirrored for the right wall.
        const bool left = x < eL && y > rimL[size_t(xi)], right = x > eR && y > rimR[size_t(xi)];
        if (!left && !right)
            return old;
        const float hv = relief.at(xi, yi);
        // This is the horizontal slope of the relief, a difference across 4 px. The indices are
        // clamped at the image borders, so the end columns use a one-sided difference.
        const float gx = relief.at(std::min(w - 1, xi + 2), yi) - relief.at(std::max(0, xi - 2), yi);
        // Light adds the slope, a height term and a fixed +0.15 on the left wall or -0.15 on the
        // right, and the result is clamped to 0..1. Example: slope 0.05 and height 0.7 on the left
        // wall give 0.5 + 0.2 + 0.1 + 0.15 = 0.95.
        const float light = clamp01(0.5f + gx * 4.f + (hv - 0.5f) * 0.5f + (left ? 0.15f : -0.15f));
        Rgb c = strata.at(xi, yi, light);
        // The distance from the gap edge into the wall. It is positive for every wall pixel,
        // because of the tests above.
        const float edge = left ? eL - x : x - eR;
        c = c * (0.6f + 0.4f * smooth(0.f, W * 0.05f, edge)); // shadowed toward the gap
        // This blends up to 25% toward a pale blue haze, weighted by smooth() keyed to y between
        // the bottom row H and gapTop.
        return mix(c, hex(0x9ab0c8), 0.25f * smooth(H, gapTop, y));
    });
}

// Green water with streaks of foam, between rows y0 and y1.
void riverWater(QImage& img, int y0, int y1, uint64_t seed)
{
    // shadeRows gets no old colour, so every pixel in rows y0 to y1 is replaced with water.
    const Noise n(seed);
    shadeRows(img, y0, y1, [&](int x, int y) {
        // Two noise octaves are summed by hand, the second at half weight. The x scale is smaller
        // than the y scale, so streaks stretch across the image rather than down it.
        const float foam =
            n.at(float(x) * 0.04f, float(y) * 0.18f) + 0.5f * n.at(float(x) * 0.12f, float(y) * 0.4f);
        // The foam value is eased between 0.2 and 0.9, so low values stay plain green and only the
        // high crests turn near white.
        return mix(hex(0x2a6a5a), hex(0xe0f0ea), smooth(0.2f, 0.9f, foam));
    });
}

// Paints a vertical sheet of falling water centred on cx, from row top to row bottom. Its
// half-width runs from halfTop to halfBottom, and it blends over whatever is already there.
// Callers pass bottom greater than top, because k divides by their difference.
void falls(QImage& img, float cx, float top, float bottom, float halfTop, float halfBottom, uint64_t seed)
{
    const Noise n(seed);
    reshade(img, int(top), int(bottom), [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // k is 0 at the top row and 1 at the bottom. It sets how far the half-width has moved from
        // halfTop toward halfBottom.
        const float k = (y - top) / (bottom - top);
        // Each row's half-width is shifted by up to 4 px of 1D noise, so the sides of the fall
        // ripple down its length.
        const float half = lerpf(halfTop, halfBottom, k) + 4.f * n.at(y * 0.03f);
        const float d = std::fabs(x - cx);
        // Pixels beyond 1.2 × half keep their colour. Between 0.8 and 1.2 × half the water is
        // feathered in; for example, with half = 40 it fades in over d from 48 down to 32.
        if (d > half * 1.2f)
            return old;
        // x is scaled far more than y in both terms, so the streaks run as long vertical threads.
        const float streak = n.at(x * 0.25f, y * 0.012f - 3.f) * 0.5f + n.at(x * 0.7f, y * 0.03f) * 0.3f;
        const Rgb water = mix(hex(0x8aa8b8), hex(0xf8fcff), clamp01(0.65f + streak));
        return mix(old, water, smooth(half * 1.2f, half * 0.8f, d));
    });
}

// Blends a whitish mist into an ellipse centred on (cx, cy) with radii rx and ry. The amount sets
// the peak strength, and the noise breaks it up.
void mist(QImage& img, float cx, float cy, float rx, float ry, uint64_t seed, float amount = 0.8f)
{
    const Noise n(seed);
    // The rows run from cy - 2ry to cy + 2ry, which is exactly the vertical reach of the d ≤ 4
    // cut-off below.
    reshade(img, int(cy - ry * 2.f), int(cy + ry * 2.f), [&](int x, int y, Rgb c) {
        // d is the squared normalised elliptic distance: 1 on the ellipse itself, and 4 at twice
        // the radii.
        const float d = sq((float(x) - cx) / rx) + sq((float(y) - cy) / ry);
        if (d > 4.f)
            return c;
        // The weight falls off as fastExp(-d), which at d = 4 is about 0.018, so the hard cut-off
        // above is nearly invisible. The noise factor scales it to roughly 0.6 ± 0.5 of amount.
        return mix(
            c, hex(0xf2f6fa),
            clamp01(fastExp(-d) * amount * (0.6f + 0.5f * n.fbm(float(x) * 0.02f, float(y) * 0.03f, 3))));
    });
}

} // namespace

// Variants 0 and 3 draw a tall fall in a yellow canyon, variant 1 a broad fall with a rainbow, and
// any other value a cascade through forest. Each helper gets its own seed offset, so its pattern
// is separate from the others for the same seed.
QImage paintParkFalls(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    // One Rng serves every random pick in this scene, so the order of the calls that draw from it
    // fixes the outcome for a given seed.
    Rng rng(seed + 9);
    if (variant == 0 || variant == 3) { // a tall fall at the head of a yellow canyon
        paintSky(img, int(H * 0.3f), {.cover = 0.35f}, seed);
        Ridge far{.base = 0.22f,
                  .amp = 0.08f,
                  .freq = 2.f,
                  .sharp = 0.3f,
                  .lit = hex(0x3a5a3a),
                  .shadow = hex(0x1a2a1a),
                  .haze = hex(0x9ab0c8),
                  .hazeAmt = 0.3f,
                  .until = 0.26f};
        const auto crest = paintRidge(img, far, seed + 1);
        paintPines(img, crest, 160, {.minH = 6, .maxH = 16, .haze = hex(0x9ab0c8), .hazeAmt = 0.3f}, rng,
                   H * 0.03f);
        const float cx = W * 0.5f;
        // The river is laid over the lower rows first. falls() then blends onto it, and
        // canyonWalls() only overwrites wall pixels, so the river stays visible in the gap.
        riverWater(img, int(H * 0.25f), h, seed + 5);
        falls(img, cx, H * 0.26f, H * 0.8f, W * 0.035f, W * 0.05f, seed + 2);
        // The walls go on after the fall, so they crop the fall to the gap. Variant 3 differs from
        // variant 0 only in this wider gap, 0.12W against 0.1W.
        canyonWalls(img, cx, H * 0.24f, W * (variant == 3 ? 0.12f : 0.1f), yellowRock(), seed + 3);
        // The mist is centred on the fall's foot at 0.8H, where falls() ends, and it is painted
        // last so it sits over both the walls and the water.
        mist(img, cx, H * 0.8f, W * 0.2f, H * 0.08f, seed + 4);
        return img;
    }
    if (variant == 1) { // a broad fall with a rainbow in its spray
        paintSky(img, int(H * 0.35f), {.sunX = 0.1f, .sunY = 0.1f, .cover = 0.3f}, seed);
        Ridge cliff{.base = 0.36f,
                    .amp = 0.05f,
                    .freq = 3.f,
                    .sharp = 0.2f,
                    .lit = hex(0x8a8070),
                    .shadow = hex(0x2a2620),
                    .hazeAmt = 0.f,
                    .footFog = 0.f,
                    .until = 0.73f};
        const auto crest = paintRidge(img, cliff, seed + 1);
        paintPines(img, crest, 120, {.minH = 10, .maxH = 28}, rng);
        const float cx = W * 0.5f;
        // The fall starts at 0.36H, where the cliff ridge's base sits, and it ends at 0.72H, where
        // paintWater begins the pool.
        falls(img, cx, H * 0.36f, H * 0.72f, W * 0.3f, W * 0.34f, seed + 2);
        paintWater(img, int(H * 0.72f),
                   {.tint = hex(0x2a5a5a), .tintAmt = 0.4f, .waves = 2.f, .ripples = 1.5f}, seed + 3);
        // This mist is wider and stronger (0.9) than the default, to cover the foot of a fall that
        // spans most of the width.
        mist(img, cx, H * 0.72f, W * 0.5f, H * 0.1f, seed + 4, 0.9f);
        // Draws an arc around a point below the frame, at (cx, 0.95H), with y stretched by 1.1. r
        // is that distance divided by 0.5H, and the bow occupies r from 0.85 to 0.97. With H =
        // 1000 that is a ring of radius 425 to 485 px.
        reshade(img, int(H * 0.3f), int(H * 0.9f), [&](int x, int y, Rgb c) {
            const float r = std::hypot(float(x) - cx, (float(y) - H * 0.95f) * 1.1f) / (H * 0.5f);
            const float band = (r - 0.85f) / 0.12f;
            if (band < 0.f || band > 1.f)
                return c;
            // The spectrum ramp is a static inside the lambda, so it is built once rather than per
            // pixel.
            static const Ramp bow{{0.f, hex(0x8040c0)},  {0.2f, hex(0x4060ff)}, {0.4f, hex(0x40c060)},
                                  {0.6f, hex(0xf0f040)}, {0.8f, hex(0xff9020)}, {1.f, hex(0xff3020)}};
            // The colour is added rather than mixed. sin(band × π) makes the strength 0 at both
            // rims of the arc and 0.25 in the middle.
            return c + bow(band) * (0.25f * std::sin(band * 3.1416f));
        });
        return img;
    }
    // a cascade tumbling over ledges through the forest
    paintSky(img, int(H * 0.2f), {.cover = 0.5f}, seed);
    // This ridge sets no until, unlike the other ridges in this function.
    Ridge bank{.base = 0.22f,
               .amp = 0.06f,
               .freq = 2.f,
               .sharp = 0.2f,
               .lit = hex(0x3a5a3a),
               .shadow = hex(0x10200f),
               .hazeAmt = 0.1f};
    paintRidge(img, bank, seed + 1);
    const Noise n(seed + 2);
    // Every row below 0.2H passes through this lambda, which sorts each pixel into cascade water,
    // a mossy rock fringe, or untouched.
    reshade(img, int(H * 0.2f), h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // The channel's centre snakes ±0.1W with row, through 5 radians of sine between the top
        // and the bottom of the image.
        const float cx = W * 0.5f + W * 0.1f * std::sin(y / H * 5.f);
        // The half-width widens from 0.05W at the top to 0.25W at the bottom row.
        const float half = W * (0.05f + 0.2f * y / H);
        const float d = std::fabs(x - cx);
        if (d > half) {
            const float rock = n.ridged(x * 0.02f, y * 0.03f, 4);
            const Rgb moss = mix(hex(0x1a2a10), hex(0x6a8a3a), rock);
            // Out to 1.6 × half there is a fringe that blends mossy rock toward a grey stone tint.
            // Past that the old pixel stays, so the ridge painted earlier shows.
            return d > half * 1.6f
                       ? old
                       : mix(moss, hex(0x5a5650) * (0.5f + rock), smooth(half * 1.6f, half, d) * 0.6f);
        }
        // A sawtooth in y repeats every 0.12H rows, offset per column by up to 20 px of noise so
        // the ledges are not level. Example: with H = 1000 the period is 120 px.
        const float ledge = std::fmod(y + 20.f * n.at(x * 0.02f), H * 0.12f) / (H * 0.12f);
        // The last stretch of each period (ledge 0.7 to 0.95) adds foam, so each ledge gets a
        // bright lip. With H = 1000 that lip falls about 84 to 114 px into each 120 px step.
        const float foam = clamp01(0.5f + 0.5f * n.at(x * 0.1f, y * 0.05f) + smooth(0.7f, 0.95f, ledge));
        return mix(hex(0x3a6a6a), hex(0xf4f8fa), foam);
    });
    // A flat line at 0.35H serves as the base for 60 large pines drawn over the cascade.
    const auto left = lineOf(w, [&](int) { return H * 0.35f; });
    paintPines(img, left, 60, {.minH = 40, .maxH = 110}, rng, H * 0.5f);
    return img;
}

// Variant 0 draws a yellow canyon with three steam plumes. Any other value draws three layers of
// red rock spires under a sunset sky.
QImage paintParkCanyon(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    Rng rng(seed + 9);
    if (variant == 0) {
        paintSky(img, int(H * 0.28f), {.cover = 0.5f}, seed);
        Ridge far{.base = 0.25f,
                  .amp = 0.06f,
                  .freq = 2.f,
                  .sharp = 0.2f,
                  .lit = hex(0x3a5a3a),
                  .shadow = hex(0x1a2a1a),
                  .haze = hex(0xa0b4c8),
                  .hazeAmt = 0.35f,
                  .until = 0.26f};
        const auto crest = paintRidge(img, far, seed + 1);
        paintPines(img, crest, 200, {.minH = 5, .maxH = 14, .haze = hex(0xa0b4c8), .hazeAmt = 0.35f}, rng,
                   H * 0.02f);
        riverWater(img, int(H * 0.25f), h, seed + 5);
        // The gap sits right of centre, at 0.55W, and this is the narrowest gap in the file,
        // 0.08W.
        canyonWalls(img, W * 0.55f, H * 0.26f, W * 0.08f, yellowRock(), seed + 2);
        // Three plumes step right and down, at x 0.2, 0.45 and 0.7 W and y 0.6, 0.7 and 0.8 H,
        // each with its own seed.
        for (int i = 0; i < 3; ++i)
            paintPlume(img, W * (0.2f + 0.25f * i), H * (0.6f + 0.1f * i), H * 0.3f, W * 0.02f, hex(0xf8f8f8),
                       hex(0xb0b0b8), 0.2f, seed + 5 + i, 0.4f);
        return img;
    }
    // spires of red rock in the last light
    paintSky(img, int(H * 0.45f),
             {.zenith = hex(0x2a3a7a),
              .horizon = hex(0xf8a060),
              .sunX = 0.2f,
              .sunY = 0.5f,
              .sun = hex(0xffc080),
              .glow = 0.6f,
              .cover = 0.4f,
              .cloudLit = hex(0xffa070),
              .cloudShade = hex(0x5a4a7a)},
             seed);
    const Noise n(seed + 1);
    const Strata strata(w, h, redRock(), 0.06f, seed + 2);
    // Three layers are painted back to front. Each one sits lower (base 0.5, 0.65, 0.8 H) and
    // taller (0.25, 0.35, 0.45 H) with a lower frequency, so the nearer spires are larger and
    // spaced wider, and they overwrite the ones behind.
    for (int layer = 0; layer < 3; ++layer) {
        const float base = H * (0.5f + 0.15f * layer), tall = H * (0.25f + 0.1f * layer);
        const float freq = 0.03f - 0.007f * layer;
        // The first row is base - tall - 10, which reaches the highest top the formula below can
        // give.
        reshade(img, int(base - tall - 10), h, [&](int xi, int yi, Rgb old) {
            const float x = float(xi), y = float(yi);
            // Raising |sin| to the 6th power keeps the spire value near 0 except close to each
            // sine peak, which gives narrow pointed tops over broad low ground.
            const float spire =
                std::pow(std::fabs(std::sin(x * freq + float(layer) * 2.f + n.at(x * 0.01f) * 1.5f)), 6.f);
            // Tops range from base - 0.3 × tall to base - tall. Example: layer 0 with H = 1000
            // gives tops between rows 250 and 425, before the 10 px noise.
            const float top = base - tall * (0.3f + 0.7f * spire) + 10.f * n.at(x * 0.05f, float(layer));
            if (y < top)
                return old;
            // Light uses cos of the same phase as the spire shape, without the noise offset, so
            // light and shade change across each spire's width.
            const float light = clamp01(0.4f + std::cos(x * freq + float(layer) * 2.f) * 0.5f);
            Rgb c = strata.at(xi, yi, light);
            // The mauve haze is 0.35, 0.23 and 0.11 for layers 0 to 2, so the farthest layer is
            // the hazier.
            return mix(c, hex(0xb07080), 0.35f - 0.12f * float(layer));
        });
    }
    return img;
}

// Variants 0 and 2 draw straight trunks, pine or aspen, variant 1 a burned slope, and any other
// value frosted trees in a steaming basin. The Noise n is declared for every variant.
QImage paintParkForest(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    Rng rng(seed + 9);
    const Noise n(seed + 1);
    if (variant == 0 || variant == 2) { // tall straight trunks, pines or white-barked aspens
        const bool aspen = variant == 2;
        paintSky(img, int(H * 0.6f), {.sunX = 0.6f, .sunY = 0.15f, .cover = 0.3f}, seed);
        forestLine(img, 0.6f, 0.05f, hex(0xa8bcd0), 0.4f, 200, seed + 3);
        paintGrass(img, int(H * 0.6f), h, aspen ? hex(0x5a4a1a) : hex(0x2a3a1a),
                   aspen ? hex(0xd0a040) : hex(0x7a9a4a), hex(0x9a8a4a), seed + 2);
        // Trunks are vector shapes. The painter is ended before the ramp-based canopy and sprinkle
        // helpers work on img.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 90; ++i) {
            // depth, from 0 for far to 1 for near, sets where each trunk stands, how wide it is
            // and how much haze it gets.
            const float depth = float(rng.uniform());
            const float x = float(rng.uniform()) * W, base = H * (0.6f + 0.4f * depth);
            // Width rises with depth squared, from 2 px for the farthest to 16 px for the nearest
            // trunk.
            const float wd = 2.f + 14.f * depth * depth;
            // Aspen bark is a random mix of two pale greys. Pine bark is one brown scaled by 0.7
            // to 1.3.
            const Rgb bark = aspen ? mix(hex(0xb8b4a8), hex(0xf0ece4), float(rng.uniform()))
                                   : hex(0x4a3a2a) * float(rng.range(0.7, 1.3));
            p.setBrush(toQColor(mix(bark, hex(0xb0c0d0), (1.f - depth) * 0.5f)));
            // Each trunk runs from above the top edge (y = -5) down to its base, so no trunk top
            // shows.
            p.drawRect(QRectF(x - wd / 2, -5, wd, base + 5));
            if (aspen) // dark eyes on the bark
                for (int k = 0; k < 8; ++k) {
                    p.setBrush(QColor(40, 36, 30));
                    p.drawEllipse(QPointF(x + float(rng.range(-0.3, 0.3)) * wd, base * float(rng.uniform())),
                                  wd * 0.25f, 1.5);
                    p.setBrush(toQColor(mix(bark, hex(0xb0c0d0), (1.f - depth) * 0.5f)));
                }
        }
        p.end();
        static const Ramp gold{{0.f, hex(0xc07010)}, {0.5f, hex(0xf0c020)}, {1.f, hex(0xf8e060)}};
        static const Ramp green{{0.f, hex(0x1a3a1a)}, {0.5f, hex(0x2a5a2a)}, {1.f, hex(0x4a7a3a)}};
        // The canopy line sits at 0.2H with a ±20 px sine wave, high enough to cover the trunk
        // tops drawn above.
        const auto canopy = lineOf(w, [&](int x) { return H * 0.2f + 20.f * std::sin(float(x) * 0.02f); });
        paintLeafyTrees(img, canopy, 50, aspen ? gold : green, 20.f, 40.f, rng);
        sprinkle(img, int(H * 0.65f), h,
                 aspen ? std::vector<Rgb>{hex(0xf0c020), hex(0xe09010)}
                       : std::vector<Rgb>{hex(0xd04a8a), hex(0xf0f0f0), hex(0xf0d040)},
                 500, 1.f, 4.f, rng);
        return img;
    }
    // Dead grey snags line the ridge, and a second line of small live pines is painted 0.25H below
    // it.
    if (variant == 1) { // a burned slope: grey snags above young green pines and pink fireweed
        paintSky(img, int(H * 0.45f), {.cover = 0.4f}, seed);
        Ridge hill{.base = 0.45f,
                   .amp = 0.15f,
                   .freq = 1.5f,
                   .sharp = 0.2f,
                   .lit = hex(0x7a7a50),
                   .shadow = hex(0x3a3a28),
                   .haze = hex(0xa8bcd0),
                   .hazeAmt = 0.15f};
        const auto crest = paintRidge(img, hill, seed + 1);
        paintPines(img, crest, 220,
                   {.dark = hex(0x5a5858), .light = hex(0xa8a4a0), .minH = 20, .maxH = 60, .dead = true}, rng,
                   H * 0.35f);
        // This is a copy of the crest shifted down, so the snag line itself is left as it was.
        auto lower = crest;
        for (auto& v : lower)
            v += H * 0.25f;
        paintPines(img, lower, 160, {.minH = 6, .maxH = 22}, rng, H * 0.3f);
        sprinkle(img, int(H * 0.65f), h, {hex(0xe04aa0), hex(0xc03a8a), hex(0xf070c0), hex(0x4a7a2a)}, 1800,
                 1.f, 5.f, rng);
        return img;
    }
    // frost-covered trees in the steam of a winter basin; the sky reaches down to the basin
    paintSky(img, int(H * 0.55f),
             {.zenith = hex(0x9ab0c8),
              .horizon = hex(0xeef2f6),
              .cover = 0.6f,
              .cloudLit = hex(0xffffff),
              .cloudShade = hex(0xc8d0da)},
             seed);
    // The basin starts at 0.55H, the same row where the sky stops, so the two meet without a gap.
    paintBasin(img, int(H * 0.55f), h, {.snow = 0.95f}, seed + 2);
    // The pines stand on a gently waving line at 0.62H ± 15 px, below the top of the basin.
    const auto ground = lineOf(w, [&](int x) { return H * 0.62f + 15.f * std::sin(float(x) * 0.01f); });
    paintPines(img, ground, 60,
               {.dark = hex(0x5a6a78),
                .light = hex(0xc8d4e0),
                .minH = 40,
                .maxH = 150,
                .haze = hex(0xe8eef4),
                .hazeAmt = 0.2f,
                .snow = hex(0xffffff),
                .snowAmt = 1.f},
               rng, H * 0.3f);
    paintPlume(img, W * 0.3f, H * 0.7f, 0.f, W * 0.15f, hex(0xffffff), hex(0xc8d0da), 0.4f, seed + 3, 0.5f);
    return img;
}

// Dispatches on variant: 0 bison at dusk, 1 an elk, 2 a wolf under the moon, 3 a bear in rapids, 4
// eagles over a lake, 5 pronghorn, and any other value a moose. The sunset style is defined once
// for variants 0 and 1.
QImage paintWildlife(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    Rng rng(seed + 9);
    const QColor dark(18, 14, 12);
    // ground is the horizon row. The sky, the hills and the herd spacing in variants 0, 4 and 5
    // all use it.
    const int ground = int(H * (variant == 4 ? 0.75f : 0.62f));
    SkyStyle sunset{.zenith = hex(0x2a2a6a),
                    .horizon = hex(0xf8904a),
                    .sunX = 0.7f,
                    .sunY = 0.55f,
                    .sunSize = 0.04f,
                    .sun = hex(0xffd080),
                    .glow = 0.8f,
                    .cover = 0.45f,
                    .cloudLit = hex(0xff9a60),
                    .cloudShade = hex(0x5a3a6a)};
    switch (variant) {
    case 0:   // a herd of bison grazing at dusk
    case 5: { // pronghorn running over the plain
        paintSky(img, ground, variant == 0 ? sunset : SkyStyle{.sunX = 0.2f, .sunY = 0.15f, .cover = 0.5f},
                 seed);
        // The hills sit on ground, and until stops them one hundredth of the height below it,
        // where paintGrass takes over.
        Ridge hills{.base = float(ground) / H,
                    .amp = 0.1f,
                    .freq = 2.f,
                    .sharp = 0.3f,
                    .lit = hex(0x7a6a7a),
                    .shadow = hex(0x3a2a4a),
                    .haze = variant == 0 ? hex(0xd08a7a) : hex(0xa8bcd0),
                    .hazeAmt = 0.5f,
                    .until = float(ground) / H + 0.01f};
        paintRidge(img, hills, seed + 1);
        paintGrass(img, ground, h, variant == 0 ? hex(0x3a2a1a) : hex(0x6a6a3a),
                   variant == 0 ? hex(0xb08a4a) : hex(0xd0c080), hex(0xa08040), seed + 2);
        QPainter p(&img);
        // There are 16 bison or 7 pronghorn. A single random k sets both the row and the size, so
        // animals lower in the frame are drawn larger. Example: H = 1000 and k = 0.5 give y = 620
        // + 0.5 × 380 = 810 and size 140.
        for (int i = 0; i < (variant == 0 ? 16 : 7); ++i) {
            const float k = float(rng.uniform());
            const float y = float(ground) + (H - float(ground)) * (0.1f + 0.8f * k);
            drawAnimal(p, variant == 0 ? Animal::Bison : Animal::Pronghorn, rng.range(0.05, 0.95) * W, y,
                       H * (0.05f + 0.18f * k), rng.chance(0.5), variant == 0 ? dark : QColor(150, 100, 60),
                       variant == 0 ? QColor(255, 160, 90) : QColor(250, 240, 220));
        }
        break;
    }
    case 1: { // a bull elk on a ridge against the setting sun
        paintSky(img, int(H * 0.8f), sunset, seed);
        Ridge far{.base = 0.7f,
                  .amp = 0.15f,
                  .freq = 2.5f,
                  .sharp = 0.6f,
                  .lit = hex(0x6a4a6a),
                  .shadow = hex(0x3a2a4a),
                  .haze = hex(0xd08070),
                  .hazeAmt = 0.55f,
                  .until = 0.86f};
        paintRidge(img, far, seed + 1);
        Ridge nearR{.base = 0.82f,
                    .amp = 0.12f,
                    .freq = 1.f,
                    .sharp = 0.1f,
                    .lit = hex(0x1a1410),
                    .shadow = hex(0x0a0806),
                    .hazeAmt = 0.f,
                    .footFog = 0.f};
        const auto crest = paintRidge(img, nearR, seed + 2);
        paintPines(img, crest, 25, {.dark = hex(0x0a0806), .light = hex(0x1a1410), .minH = 20, .maxH = 60},
                   rng);
        QPainter p(&img);
        // The elk stands on the near ridge's crest at column 0.45W, 2 px below the crest line, so
        // its feet sit on the rock.
        drawAnimal(p, Animal::Elk, W * 0.45f, crest[size_t(W * 0.45f)] + 2.f, H * 0.2f, false, dark,
                   QColor(255, 170, 90));
        break;
    }
    case 2: { // a wolf on a rock, howling under the full moon
        paintSky(img, int(H * 0.8f),
                 {.zenith = hex(0x040a1e),
                  .horizon = hex(0x1a3050),
                  .sunX = 0.68f,
                  .sunY = 0.28f,
                  .sunSize = 0.07f,
                  .sun = hex(0xf0f0e0),
                  .glow = 0.35f,
                  .cover = 0.35f,
                  .cloudLit = hex(0x8090b0),
                  .cloudShade = hex(0x101828),
                  .stars = w * h / 150},
                 seed);
        Ridge hills{.base = 0.75f,
                    .amp = 0.15f,
                    .freq = 2.f,
                    .sharp = 0.7f,
                    .lit = hex(0x2a3448),
                    .shadow = hex(0x0a0e18),
                    .haze = hex(0x1a2a40),
                    .hazeAmt = 0.4f,
                    .snow = 0.7f,
                    .snowCol = hex(0x8090b0)};
        paintRidge(img, hills, seed + 1);
        // a rounded outcrop, its cracks and ledges caught by the moonlight
        const Noise rn(seed + 4);
        reshade(img, int(H * 0.68f), h, [&](int xi, int yi, Rgb old) {
            const float x = float(xi), y = float(yi);
            // u is the horizontal offset from 0.48W in units of 0.4W.
            const float u = (x - W * 0.48f) / (W * 0.4f);
            // The rock's top is a parabola in u: 0.72H at the centre and 1.02H at u = ±1, just
            // below the frame, with 6 px of wobble.
            const float top = H * (0.72f + 0.3f * u * u) + 6.f * rn.fbm(x * 0.02f, 3);
            if (y < top)
                return old;
            const float crack = rn.ridged(x * 0.02f, y * 0.03f, 4);
            // The cracks are lit only near the top surface, fading out over 0.25H below it, and
            // the right side (positive u) is slightly darker.
            const float lit = clamp01(0.2f + 0.6f * crack * smooth(H * 0.25f, 0.f, y - top) - 0.1f * u);
            // Multiplying by clamp01(y - top + 1) fades the top row of rock in over about one
            // pixel, softening the edge.
            return mix(hex(0x06070c), hex(0x5a6480), lit) * clamp01(y - top + 1.f);
        });
        // The line sits below the bottom edge, so these 16 near-black pines, 0.3 to 0.6H tall,
        // rise into the frame as foreground.
        const auto line = lineOf(w, [&](int) { return H * 1.02f; });
        paintPines(img, line, 16,
                   {.dark = hex(0x020304), .light = hex(0x080a10), .minH = H * 0.3f, .maxH = H * 0.6f}, rng);
        QPainter q(&img);
        // The wolf stands at 0.715H, just above the rock's crown at 0.72H.
        drawAnimal(q, Animal::Wolf, W * 0.42f, H * 0.715f, H * 0.16f, false, QColor(6, 6, 10),
                   QColor(120, 130, 160));
        break;
    }
    case 3: { // a bear fishing at a river's rapids
        paintSky(img, int(H * 0.3f), {.cover = 0.5f}, seed);
        Ridge bank{.base = 0.32f,
                   .amp = 0.08f,
                   .freq = 3.f,
                   .sharp = 0.3f,
                   .lit = hex(0x3a5a3a),
                   .shadow = hex(0x10200f),
                   .hazeAmt = 0.15f,
                   .until = 0.46f};
        const auto crest = paintRidge(img, bank, seed + 1);
        paintPines(img, crest, 220, {.minH = 12, .maxH = 40}, rng, H * 0.08f);
        const Noise n(seed + 2);
        // Every row from 0.45H down is replaced with rapids. The sine in y adds regular horizontal
        // foam bands on top of the fbm.
        shadeRows(img, int(H * 0.45f), h, [&](int xi, int yi) {
            const float x = float(xi), y = float(yi);
            const float foam = n.fbm(x * 0.015f, y * 0.06f, 4);
            return mix(hex(0x2a4a4a), hex(0xf0f6f8), smooth(-0.1f, 0.4f, foam + 0.2f * std::sin(y * 0.2f)));
        });
        // These are 60 large stone blots, sized 6 to 30, in the rapids below 0.5H, with the bear
        // drawn over them.
        sprinkle(img, int(H * 0.5f), h, {hex(0x4a4640), hex(0x6a645a), hex(0x2a2824)}, 60, 6.f, 30.f, rng);
        QPainter p(&img);
        drawAnimal(p, Animal::Bear, W * 0.5f, H * 0.68f, H * 0.2f, true, QColor(40, 26, 18),
                   QColor(120, 86, 60));
        break;
    }
    case 4: { // an eagle soaring over a lake between the peaks
        // ground is 0.75H for this variant, so the lake starts lower than in the other scenes.
        paintSky(img, ground, {.sunX = 0.85f, .sunY = 0.1f, .cover = 0.45f}, seed);
        Ridge peaks{.base = 0.68f,
                    .amp = 0.3f,
                    .freq = 2.5f,
                    .sharp = 0.9f,
                    .lit = hex(0x9a9aa8),
                    .shadow = hex(0x3a4050),
                    .haze = hex(0xa8bcd8),
                    .hazeAmt = 0.25f,
                    .snow = 0.45f,
                    .until = 0.76f};
        paintRidge(img, peaks, seed + 1);
        paintWater(img, ground, {.tint = hex(0x2a6a8a)}, seed + 2);
        QPainter p(&img);
        drawAnimal(p, Animal::Eagle, W * 0.4f, H * 0.35f, H * 0.22f, false, QColor(30, 22, 16),
                   QColor(240, 230, 210));
        // A second, much smaller eagle, 0.07H against 0.22H, is placed high and to the right.
        drawAnimal(p, Animal::Eagle, W * 0.72f, H * 0.18f, H * 0.07f, true, QColor(40, 30, 24));
        break;
    }
    default: { // a moose in a misty marsh at dawn
        paintSky(img, int(H * 0.5f),
                 {.zenith = hex(0x6a7aa8),
                  .horizon = hex(0xf8d0a8),
                  .sunX = 0.3f,
                  .sunY = 0.45f,
                  .sun = hex(0xfff0c0),
                  .glow = 0.6f,
                  .cover = 0.3f},
                 seed);
        Ridge trees{.base = 0.48f,
                    .amp = 0.06f,
                    .freq = 3.f,
                    .sharp = 0.2f,
                    .lit = hex(0x3a4a3a),
                    .shadow = hex(0x1a2418),
                    .haze = hex(0xe0c8b0),
                    .hazeAmt = 0.5f,
                    .until = 0.57f};
        const auto crest = paintRidge(img, trees, seed + 1);
        paintPines(img, crest, 200, {.minH = 10, .maxH = 30, .haze = hex(0xe0c8b0), .hazeAmt = 0.5f}, rng,
                   H * 0.03f);
        paintWater(img, int(H * 0.56f), {.tint = hex(0x6a6a70), .tintAmt = 0.2f, .waves = 0.3f}, seed + 2);
        const Noise n(seed + 3);
        // The fbm is eased between 0.2 and 0.5 to pick reed patches. Within them, fine noise
        // stretched along y mixes dark green and straw stripes.
        reshade(img, int(H * 0.56f), h, [&](int x, int y, Rgb c) { // reeds and grass islands
            const float reed = smooth(0.2f, 0.5f, n.fbm(float(x) * 0.01f, float(y) * 0.05f, 4));
            return mix(
                c, mix(hex(0x4a5a2a), hex(0xb0a060), n.at(float(x) * 0.3f, float(y) * 0.02f) * 0.5f + 0.5f),
                reed);
        });
        QPainter p(&img);
        drawAnimal(p, Animal::Moose, W * 0.6f, H * 0.72f, H * 0.22f, true, QColor(30, 24, 20),
                   QColor(255, 210, 150));
        break;
    }
    }
    return img;
}

// Variant 1 is a starry night with a bright band of sky behind the arch, variant 0 a blue day, and
// any other value a sunset. The arch rock itself is the same for every variant.
QImage paintArch(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    if (variant == 1) {
        paintSky(img, h,
                 {.zenith = hex(0x02040c), .horizon = hex(0x1a2040), .cover = 0.f, .stars = w * h / 40},
                 seed);
        const Noise mw(seed + 7);
        reshade(img, 0, h, [&](int x, int y, Rgb c) { // the galaxy's band behind the arch
            // d is the vertical distance, as a fraction of H, from the line y = 0.7H - 0.6x.
            const float d = (float(y) - H * 0.7f + float(x) * 0.6f) / H;
            // The band's strength is a Gaussian in d that drops to e^-1 at |d| of about 0.22H, and
            // fbm modulates it between roughly 0 and 1.
            const float band =
                fastExp(-d * d * 20.f) * (0.5f + 0.5f * mw.fbm(float(x) * 0.01f, float(y) * 0.01f, 4));
            return c + hex(0xa898a8) * (band * 0.8f);
        });
    } else {
        paintSky(img, int(H * 0.7f),
                 variant == 0 ? SkyStyle{.zenith = hex(0x1a5ab0), .cover = 0.3f}
                              : SkyStyle{.zenith = hex(0x3a2a6a),
                                         .horizon = hex(0xf8a050),
                                         .sunX = 0.5f,
                                         .sunY = 0.68f,
                                         .sun = hex(0xffc070),
                                         .glow = 0.8f,
                                         .cover = 0.5f,
                                         .cloudLit = hex(0xffa060),
                                         .cloudShade = hex(0x6a3a6a)},
                 seed);
        Ridge far{.base = 0.74f,
                  .amp = 0.22f,
                  .freq = 2.5f,
                  .sharp = 0.8f,
                  .lit = hex(0xb08a70),
                  .shadow = hex(0x3a2a30),
                  .haze = variant == 0 ? hex(0xa0b4d0) : hex(0xc08070),
                  .hazeAmt = 0.25f,
                  .snow = 0.66f};
        paintRidge(img, far, seed + 1);
    }
    const Noise n(seed + 2);
    const Strata strata(w, h, redRock(), 0.045f, seed + 4);
    const float cx = W * 0.5f;
    // At night the rock colour is halved.
    const float lightK = variant == 1 ? 0.5f : 1.f;
    reshade(img, 0, h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // the rock: two legs and a span, with the opening cut as an ellipse
        const float wob = 10.f * n.fbm(x * 0.01f, y * 0.01f, 3);
        // The opening is an ellipse centred at (cx, 0.78H) with radii 0.28W and 0.55H. The outer
        // ellipse shares its centre with radii 0.46W and 0.72H.
        const float open = sq((x - cx) / (W * 0.28f)) + sq((y - H * 0.78f) / (H * 0.55f));
        const float outer = sq((x - cx) / (W * 0.46f)) + sq((y - H * 0.78f) / (H * 0.72f));
        // Rock is inside the outer ellipse and outside the opening, or below 0.9H as ground. At
        // the centre column the span runs from 0.06H to 0.23H, so it is 0.17H thick. Both tests
        // move with the same noise.
        const bool rock = (open > 1.f + wob * 0.01f && outer < 1.f + wob * 0.01f) || y > H * 0.9f + wob;
        if (!rock)
            return old;
        // Light falls from left to right, by +0.3 at x = 0 and -0.3 at x = W, around a base of
        // 0.25 plus ridged noise, and it is clamped to 0..1.
        const float light =
            clamp01(0.55f + (cx - x) / W * 0.6f + 0.3f * n.ridged(x * 0.02f, y * 0.02f, 3) - 0.3f);
        return strata.at(xi, yi, light) * lightK;
    });
    Rng rng(seed + 3);
    // 200 bush dots are scattered over the ground strip below 0.9H, on top of the rock.
    sprinkle(img, int(H * 0.9f), h, {hex(0x5a6a3a), hex(0x7a7a4a), hex(0x3a3a2a)}, 200, 2.f, 8.f, rng);
    return img;
}

// The water line is 0.45H for variant 2, which leaves room for a stone shore, and 0.55H otherwise.
// Variants 1 and 3 replace the default sky with dawn and sunset styles.
QImage paintParkLake(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float H = float(h);
    const int water = int(H * (variant == 2 ? 0.45f : 0.55f));
    Rng rng(seed + 9);
    SkyStyle sky{.sunX = 0.7f, .sunY = 0.15f, .cover = 0.45f};
    if (variant == 1)
        sky = {.zenith = hex(0x8a9ab8),
               .horizon = hex(0xf8e0c8),
               .sunX = 0.4f,
               .sunY = 0.42f,
               .sun = hex(0xfff4d8),
               .glow = 0.6f,
               .cover = 0.2f};
    if (variant == 3)
        sky = {.zenith = hex(0x2a2a6a),
               .horizon = hex(0xf87a4a),
               .sunX = 0.55f,
               .sunY = 0.5f,
               .sun = hex(0xffc070),
               .glow = 0.9f,
               .cover = 0.5f,
               .cloudLit = hex(0xff8a5a),
               .cloudShade = hex(0x4a2a5a)};
    paintSky(img, water, sky, seed);
    // The peaks are placed relative to the water line. With water at 0.55 the base is 0.49, snow
    // starts at 0.35 and until is 0.56.
    Ridge peaks{.base = float(water) / H - 0.06f,
                .amp = 0.22f,
                .freq = 3.f,
                .sharp = 0.85f,
                .lit = hex(0x8a8a9a),
                .shadow = hex(0x3a3a4a),
                .haze = variant == 3 ? hex(0xb07080) : hex(0xa8bcd4),
                .hazeAmt = 0.35f,
                .snow = float(water) / H - 0.2f,
                .until = float(water) / H + 0.01f};
    paintRidge(img, peaks, seed + 1);
    // The shore ridge sits just above the water line and takes the peaks' haze colour, so both
    // fade toward the same tint.
    Ridge shore{.base = float(water) / H - 0.005f,
                .amp = 0.03f,
                .freq = 4.f,
                .sharp = 0.2f,
                .lit = hex(0x2a4a2a),
                .shadow = hex(0x0a1a0a),
                .haze = peaks.haze,
                .hazeAmt = 0.2f,
                .until = float(water) / H + 0.01f};
    const auto crest = paintRidge(img, shore, seed + 2);
    paintPines(img, crest, 300, {.minH = 6, .maxH = 18, .haze = peaks.haze, .hazeAmt = 0.25f}, rng,
               H * 0.02f);
    // Variant 3 takes a purple tint. Variant 1 gets calm water, waves 0.3.
    paintWater(img, water,
               {.tint = variant == 3 ? hex(0x3a1a3a) : hex(0x1a4a6a), .waves = variant == 1 ? 0.3f : 1.f},
               seed + 3);
    if (variant == 1) { // morning mist over the water
        const Noise n(seed + 4);
        // The mist is a Gaussian band centred on the water row that drops to e^-1 at 0.06H above
        // or below it. Only rows from 0.08H above to 0.15H below are touched.
        reshade(img, water - int(H * 0.08f), water + int(H * 0.15f), [&](int x, int y, Rgb c) {
            const float band = fastExp(-sq((float(y) - float(water)) / (H * 0.06f)));
            return mix(c, hex(0xfff4e8),
                       clamp01(band * (0.5f + 0.5f * n.fbm(float(x) * 0.006f, float(y) * 0.03f, 4))));
        });
    }
    if (variant == 2) { // a shore of rounded stones in front
        const int y0 = int(H * 0.8f);
        // Stones are laid from 0.8H down. The two counts and sizes here follow the palette in the
        // style.
        paintForeground(img, y0,
                        {hex(0x4a4238),
                         hex(0x9a8a78),
                         hex(0x7a6a58),
                         {hex(0x8a8078), hex(0xa89a8a), hex(0x6a625a), hex(0xb0a08a), hex(0x5a4a3a)},
                         900,
                         3.f,
                         22.f},
                        rng, seed + 5);
    }
    return img;
}

// A river valley with a horizon at 0.35H. Variant 2 is winter, with snow, steam plumes and no
// bison, and variant 1 adds scattered flowers.
QImage paintValley(int w, int h, uint64_t seed, int variant)
{
    QImage img = blank(w, h);
    const float W = float(w), H = float(h);
    const int horizon = int(H * 0.35f);
    Rng rng(seed + 9);
    const bool winter = variant == 2;
    paintSky(img, horizon,
             winter ? SkyStyle{.zenith = hex(0x8aa0c0),
                               .horizon = hex(0xe8eef4),
                               .cover = 0.6f,
                               .cloudLit = hex(0xffffff),
                               .cloudShade = hex(0xb8c0d0)}
                    : SkyStyle{.sunX = 0.2f, .sunY = 0.1f, .cover = 0.5f},
             seed);
    Ridge far{.base = 0.33f,
              .amp = 0.14f,
              .freq = 2.f,
              .sharp = 0.5f,
              .lit = hex(0x7a8a9a),
              .shadow = hex(0x3a4a5a),
              .haze = hex(0xa8bcd4),
              .hazeAmt = 0.4f,
              .snow = winter ? 0.38f : 0.22f,
              .until = 0.42f};
    paintRidge(img, far, seed + 1);
    // Winter trees get heavy snow. The other variants use a default TreeStyle.
    forestLine(img, 0.4f, 0.05f, hex(0xa0b4c8), 0.25f, 260, seed + 2,
               winter ? TreeStyle{.snowAmt = 0.8f} : TreeStyle{});
    const int y0 = int(H * 0.42f);
    if (winter)
        paintBasin(img, y0, h, {.snow = 0.9f}, seed + 3);
    else
        paintGrass(img, y0, h, hex(0x3a5a1a), hex(0xa0c060), hex(0xc0b060), seed + 3);
    // the river loops across the valley floor
    const Noise n(seed + 4);
    // The sky rows are copied before the river is painted, so the river can take its colour from
    // the sky rather than from the pixels being overwritten.
    const QImage skyCopy = img.copy(0, 0, w, horizon);
    reshade(img, y0, h, [&](int xi, int yi, Rgb old) {
        const float x = float(xi), y = float(yi);
        // k runs from 0 at the valley floor's top row y0 to 1 at the bottom row.
        const float k = (y - float(y0)) / (H - float(y0));
        // The river swings ±0.35W, scaled by (0.4 + k): 0.14W at the far end and 0.49W nearest.
        // The loops therefore widen toward the viewer.
        const float centre = W * 0.5f + W * 0.35f * std::sin(k * 9.f + 0.5f) * (0.4f + k);
        // The half-width grows from 0.006W at y0 to 0.066W at the bottom, so the river narrows
        // with distance.
        const float half = W * (0.006f + 0.06f * k);
        const float d = std::fabs(x - centre);
        if (d > half)
            return old;
        // The reflection samples a sky row that rises from horizon at k = 0 to horizon/2 at k = 1,
        // so nearer water reflects higher sky.
        const Rgb sky = pixel(skyCopy, xi, int(float(horizon) * (1.f - k * 0.5f)));
        // The reflected sky is darkened by 0.85 and mixed 30% toward teal. Glints where the noise
        // passes 0.5 add up to 0.15 white.
        return mix(sky * 0.85f, hex(0x2a5a6a), 0.3f) +
               Rgb{1, 1, 1} * (0.15f * smooth(0.5f, 0.9f, n.at(x * 0.05f, y * 0.2f)));
    });
    if (variant == 1)
        sprinkle(img, y0, h, {hex(0xf0d040), hex(0xe8e8f0), hex(0x8a5ad0), hex(0xe06a3a)}, 2200, 0.7f, 5.f,
                 rng);
    if (!winter) {
        QPainter p(&img);
        // Twelve bison with k between 0.05 and 0.5, so they fall only in the upper half of the
        // floor and stay small. Example: k = 0.3 puts one 0.3 of the way down the floor, sized
        // 0.025H.
        for (int i = 0; i < 12; ++i) {
            const float k = float(rng.range(0.05, 0.5));
            drawAnimal(p, Animal::Bison, rng.range(0.1, 0.9) * W, float(y0) + k * (H - float(y0)),
                       H * (0.01f + 0.05f * k), rng.chance(0.5), QColor(40, 28, 20));
        }
    } else {
        // Four steam plumes at random positions in 0.1 to 0.9W and 0.5 to 0.8H, each with its own
        // seed from seed + 10.
        for (int i = 0; i < 4; ++i)
            paintPlume(img, W * float(rng.range(0.1, 0.9)), H * float(rng.range(0.5, 0.8)), H * 0.15f,
                       W * 0.04f, hex(0xffffff), hex(0xc0c8d4), 0.3f, seed + 10 + i, 0.6f);
    }
    return img;
}

} // namespace tzgen
