// Sky pictures: nebulae, galaxies, star fields, clusters, ring nebulae, supernova remnants, planets,
// a moonscape, eclipses, a comet and the surface of the sun.
#include "Scenes.h"
#include "Space.h"
#include "Terrain.h"

#include <QPainter>

namespace tzgen
{

namespace
{

// Gaussian falloff around (cx, cy) with separate x and y radii. It is 1 at the centre and about
// 0.37 one radius out along either axis. It shapes the gas envelopes and dust masks below.
float blob(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return fastExp(-(dx * dx + dy * dy));
}

// A faint glow of gas spread over the whole frame, so that no part of a sky picture is bare.
void backdropGlow(Light& L, const Ramp& colours, float brightness, uint64_t seed)
{
    // The noise scale is half the picture width, so an 800-wide picture gets 400. The glow's
    // features therefore grow with the picture.
    gas(L,
        {.scale = float(L.width()) * 0.5f,
         .warp = 0.8f,
         .threshold = 0.2f,
         .gamma = 1.2f,
         .brightness = brightness,
         .step = 4,
         .colours = &colours},
        seed);
}

} // namespace

// Builds the picture as light in L, layer by layer, and converts it to an image once at the end.
// Each noise layer gets its own offset of seed so no two layers repeat the same pattern, and rng
// is drawn in a fixed order. Variants 0 to 4 are chosen by number; any other value gives the
// nursery.
QImage paintNebula(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp red{{0.f, hex(0x5a0a28)},
                          {0.35f, hex(0xc02850)},
                          {0.6f, hex(0xff6a7a)},
                          {0.85f, hex(0xffc0b0)},
                          {1.f, hex(0xffffff)}};
    static const Ramp hubble{{0.f, hex(0x0a3a5a)},
                             {0.3f, hex(0x2a8aa0)},
                             {0.55f, hex(0xc8a050)},
                             {0.8f, hex(0xf0c070)},
                             {1.f, hex(0xfff0d0)}};
    static const Ramp blue{
        {0.f, hex(0x0a1a4a)}, {0.4f, hex(0x3a6ad0)}, {0.7f, hex(0x8ab0ff)}, {1.f, hex(0xe8f0ff)}};
    static const Ramp orion{{0.f, hex(0x3a0a4a)},
                            {0.3f, hex(0xb02a6a)},
                            {0.55f, hex(0xff7a6a)},
                            {0.75f, hex(0x6ab0e0)},
                            {1.f, hex(0xfff8e0)}};
    static const Ramp faint{{0.f, hex(0x100818)}, {1.f, hex(0x301830)}};
    backdropGlow(L, faint, 0.6f, seed + 1);
    // One background star per 90 pixels of area, which is 5333 for 800 x 600. A sparser set, one
    // per 900, is added after the variant's gas and dust.
    starField(L, rng, w * h / 90, 0.8f);
    switch (variant) {
    case 0: // a great red cloud with a bright heart and dark lanes
        gas(L,
            {.scale = 220.f,
             .warp = 1.6f,
             .threshold = 0.25f,
             .gamma = 1.3f,
             .brightness = 1.4f,
             .colours = &red,
             .envelope =
                 [&](float x, float y) {
                     // Scaling by 1.6 and clamping makes a flat-topped cloud. The envelope is 1
                     // wherever the blob is at least 0.625, which is out to about 0.69 radii from
                     // the centre.
                     return clamp01(blob(x, y, W * 0.5f, H * 0.5f, W * 0.5f, H * 0.55f) * 1.6f);
                 }},
            seed + 2);
        // A second, smaller layer with a higher threshold of 0.45 sits just right of and above the
        // middle and adds the bright heart.
        gas(L,
            {.scale = 90.f,
             .warp = 1.f,
             .threshold = 0.45f,
             .brightness = 1.2f,
             .colours = &red,
             .envelope = [&](float x,
                             float y) { return blob(x, y, W * 0.55f, H * 0.45f, W * 0.18f, H * 0.2f); }},
            seed + 3);
        dust(L, 120.f, 0.5f, 0.85f, nullptr, seed + 4);
        break;
    case 1: // pillars of dust rising into glowing gas
        // smooth(H, 0, y) is given its edges in falling order. The gas is therefore strongest at
        // the top and keeps a floor of 0.55 further down, where the pillars stand.
        gas(L,
            {.scale = 220.f,
             .warp = 1.6f,
             .threshold = 0.2f,
             .gamma = 1.3f,
             .brightness = 1.4f,
             .filaments = 0.25f,
             .colours = &hubble,
             .envelope = [&](float, float y) { return 0.55f + 0.45f * smooth(H, 0.f, y); }},
            seed + 2);
        {
            const Noise pn(seed + 5);
            dust(L, 60.f, 0.3f, 1.f,
                 [&](float x, float y) {
                     // The pillar tops follow a noise curve. With fbm mapped from -1..1 to 0..1,
                     // the tops lie between 0.25H and 0.55H, and the dust fades in over the 30
                     // pixels below that line.
                     const float top = H * (0.25f + 0.3f * (pn.fbm(x / W * 3.f, 3) + 1.f) * 0.5f);
                     // Fifteen radians across the width give about 2.4 sine periods, bent by noise
                     // down the picture. Dust fills in only where col passes from 0.35 to 0.6,
                     // which splits the dust into separate columns.
                     const float col = 0.5f + 0.5f * std::sin(x / W * 15.f + pn.at(y / H * 4.f) * 1.5f);
                     return smooth(top, top + 30.f, y) * smooth(0.35f, 0.6f, col);
                 },
                 seed + 6, {1.2f, 0.8f, 0.4f});
        }
        break;
    case 2: // blue light scattered by dust around hot stars
        gas(L,
            {.scale = 200.f,
             .warp = 1.4f,
             .threshold = 0.25f,
             .brightness = 1.2f,
             .colours = &blue,
             .envelope =
                 [&](float x, float y) {
                     return clamp01(blob(x, y, W * 0.45f, H * 0.5f, W * 0.45f, H * 0.45f) * 1.8f);
                 }},
            seed + 2);
        // Five hot stars are placed in the middle 35% of the width and 40% of the height, inside
        // the blue cloud.
        for (int i = 0; i < 5; ++i)
            L.star(float(rng.range(W * 0.3f, W * 0.65f)), float(rng.range(H * 0.3f, H * 0.7f)), 6.f,
                   hex(0xcfe0ff), true);
        dust(L, 150.f, 0.45f, 0.9f, nullptr, seed + 4, {0.9f, 0.6f, 0.4f});
        break;
    case 3: // a round glowing shell with dark knots and young stars in its hollow
        gas(L,
            {.scale = 120.f,
             .warp = 1.3f,
             .threshold = 0.15f,
             .brightness = 1.5f,
             .colours = &red,
             .envelope =
                 [&](float x, float y) {
                     // r is the distance from the centre in units of 0.42H. The Gaussian peaks at
                     // r = 0.75, a shell of radius about 0.315H, which is 189 pixels when H = 600.
                     const float r = std::hypot(x - W * 0.5f, y - H * 0.5f) / (H * 0.42f);
                     return fastExp(-sq((r - 0.75f) / 0.4f));
                 }},
            seed + 2);
        dust(
            L, 40.f, 0.6f, 0.9f,
            [&](float x, float y) {
                // The dust mask is given falling edges, so it is strongest near the centre and
                // gone beyond 0.5H. The dark knots therefore fall in the hollow of the shell.
                return smooth(H * 0.5f, H * 0.25f, std::hypot(x - W * 0.5f, y - H * 0.5f));
            },
            seed + 4);
        // Fourteen stars with a Gaussian spread of 6% of the width and height cluster in the
        // hollow.
        for (int i = 0; i < 14; ++i)
            L.star(W * 0.5f + float(rng.gauss()) * W * 0.06f, H * 0.5f + float(rng.gauss()) * H * 0.06f, 3.f,
                   hex(0xdde8ff), true);
        break;
    case 4: // a glowing curtain with a dark bay of dust cutting into it
        gas(L,
            {.scale = 260.f,
             .warp = 0.9f,
             .threshold = 0.1f,
             .gamma = 1.f,
             .brightness = 1.3f,
             .filaments = 0.3f,
             .colours = &red,
             .envelope = [&](float, float y) { return smooth(H * 0.95f, H * 0.2f, y); }},
            seed + 2);
        {
            const Noise pn(seed + 7);
            dust(L, 50.f, 0.2f, 1.f,
                 [&](float x, float y) {
                     // The dust's upper edge is a wavy line near 0.62H, softened over ±6 pixels. A
                     // narrow blob near 0.42W adds a dark head rising above it. The factor 0.82
                     // keeps the dust from blacking the gas out completely.
                     const float ground = H * (0.62f + 0.06f * pn.fbm(x / W * 4.f, 4));
                     const float head = blob(x, y, W * 0.42f, H * 0.5f, W * 0.07f, H * 0.17f);
                     return 0.82f * clamp01(smooth(ground - 6.f, ground + 6.f, y) + head * 1.5f);
                 },
                 seed + 8, {0.6f, 0.4f, 0.4f});
        }
        {
            // A dim brown gas layer is limited to the lower half, giving the dark dust some body.
            static const Ramp brown{{0.f, hex(0x100406)}, {0.6f, hex(0x3a1418)}, {1.f, hex(0x6a3030)}};
            gas(L,
                {.scale = 90.f,
                 .warp = 1.4f,
                 .threshold = 0.2f,
                 .brightness = 0.9f,
                 .colours = &brown,
                 .envelope = [&](float, float y) { return smooth(H * 0.5f, H * 0.8f, y); }},
                seed + 9);
        }
        // One large, bright star in the upper right balances the dark bay.
        L.star(W * 0.78f, H * 0.2f, 14.f, hex(0xe8f0ff), true);
        break;
    default: // a bright, many-coloured nursery of stars
        gas(L,
            {.scale = 240.f,
             .warp = 1.5f,
             .threshold = 0.2f,
             .gamma = 1.2f,
             .brightness = 1.5f,
             .colours = &orion,
             .envelope =
                 [&](float x, float y) {
                     return clamp01(blob(x, y, W * 0.5f, H * 0.55f, W * 0.45f, H * 0.5f) * 1.5f);
                 }},
            seed + 2);
        // A bright splat marks the core. The four stars within 15 pixels of it are added after the
        // dust.
        L.splat(W * 0.52f, H * 0.52f, H * 0.06f, hex(0xfff4e0) * 1.2f);
        dust(L, 100.f, 0.52f, 0.8f, nullptr, seed + 4);
        for (int i = 0; i < 4; ++i)
            L.star(W * 0.52f + float(rng.range(-15, 15)), H * 0.52f + float(rng.range(-15, 15)), 5.f,
                   hex(0xeef4ff), true);
        break;
    }
    // The closing sparse, brighter star layer is the last thing painted.
    starField(L, rng, w * h / 900, 1.2f);
    return L.toImage();
}

// Like paintNebula, but every variant shares the same backdrop and the same 14 small background
// galaxies for a given seed. Their rng draws happen before the switch, so they come out the same
// in every variant.
QImage paintGalaxy(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp faint{{0.f, hex(0x0a0c1c)}, {0.7f, hex(0x262440)}, {1.f, hex(0x3a3050)}};
    backdropGlow(L, faint, 1.f, seed + 1);
    starField(L, rng, w * h / 60, 0.8f);
    // small faint galaxies far behind
    for (int i = 0; i < 14; ++i)
        galaxy(L,
               {.cx = float(rng.uniform()) * W,
                .cy = float(rng.uniform()) * H,
                .radius = float(rng.range(6, 18)),
                .tilt = float(rng.range(0, 0.8)),
                .angle = float(rng.range(0, 3.14)),
                .brightness = 0.5f,
                .elliptical = rng.chance(0.4) ? 1.f : 0.f},
               seed + 10 + i);
    // Variants 0 to 3 each draw one large galaxy and differ only in size, tilt, twist, bar and
    // colours. Variant 4 draws an interacting pair, and any other value draws a deep field.
    switch (variant) {
    case 0:
        galaxy(
            L,
            {.cx = W * 0.5f, .cy = H * 0.5f, .radius = H * 0.48f, .tilt = 0.1f, .angle = 0.4f, .twist = 2.6f},
            seed + 2);
        break;
    case 1:
        galaxy(L,
               {.cx = W * 0.5f,
                .cy = H * 0.5f,
                .radius = W * 0.4f,
                .tilt = 0.55f,
                .angle = -0.45f,
                .twist = 2.2f,
                .disc = hex(0xa8c0ff)},
               seed + 2);
        break;
    case 2:
        galaxy(L,
               {.cx = W * 0.5f,
                .cy = H * 0.52f,
                .radius = W * 0.6f,
                .tilt = 0.8f,
                .angle = 0.12f,
                .twist = 2.f,
                .core = hex(0xffd890)},
               seed + 2);
        break;
    case 3:
        galaxy(L,
               {.cx = W * 0.5f,
                .cy = H * 0.5f,
                .radius = H * 0.5f,
                .tilt = 0.2f,
                .angle = 1.1f,
                .twist = 1.6f,
                .bar = 0.3f,
                .core = hex(0xffe8b8),
                .disc = hex(0x90b0ff)},
               seed + 2);
        break;
    case 4: // two galaxies pulling each other apart
        galaxy(L,
               {.cx = W * 0.38f,
                .cy = H * 0.45f,
                .radius = H * 0.38f,
                .tilt = 0.3f,
                .angle = 0.3f,
                .twist = 3.f},
               seed + 2);
        galaxy(L,
               {.cx = W * 0.7f,
                .cy = H * 0.62f,
                .radius = H * 0.22f,
                .tilt = 0.5f,
                .angle = 2.f,
                .twist = 2.5f,
                .core = hex(0xffc890),
                .disc = hex(0xc0b0ff)},
               seed + 3);
        {
            static const Ramp tail{{0.f, hex(0x101830)}, {0.6f, hex(0x4a60a0)}, {1.f, hex(0xa0b8ff)}};
            const Noise tn(seed + 4);
            gas(L,
                {.scale = 80.f,
                 .warp = 0.6f,
                 .threshold = 0.3f,
                 .brightness = 0.9f,
                 .colours = &tail,
                 .envelope =
                     [&](float x, float y) {
                         // along is the vertical offset from a tail line. The line starts at the
                         // first galaxy, climbs 0.35 per unit of x, and is bent by a 60-pixel
                         // sine.
                         const float along =
                             y - (H * 0.45f + (x - W * 0.38f) * 0.35f + 60.f * std::sin(x / W * 5.f));
                         // The tail's Gaussian width is sqrt(0.004)H, about 38 pixels when H =
                         // 600. The smooth factor fades the tail out toward the left edge.
                         return fastExp(-along * along / (H * H * 0.004f)) * smooth(W * 0.05f, W * 0.3f, x);
                     }},
                seed + 5);
        }
        break;
    default: // a deep field: galaxies of every shape to the far distance
        for (int i = 0; i < 70; ++i) {
            // Cubing a uniform value skews sizes toward small. A draw of 0.5 gives 0.125, so with
            // H = 600 the radius is 0.125 × 96 + 6 = 18 pixels; the largest possible is 102.
            const float r = float(std::pow(rng.uniform(), 3.0)) * H * 0.16f + 6.f;
            const bool ell = rng.chance(0.45);
            galaxy(L,
                   {.cx = float(rng.uniform()) * W,
                    .cy = float(rng.uniform()) * H,
                    .radius = r,
                    .tilt = float(rng.range(0, 0.9)),
                    .angle = float(rng.range(0, 3.14)),
                    .twist = float(rng.range(1.5, 3)),
                    .brightness = float(rng.range(0.6, 1.2)),
                    .elliptical = ell ? 1.f : 0.f,
                    .core = ell ? hex(0xffd8a0) : hex(0xfff0d0),
                    .disc = rng.chance(0.5) ? hex(0x8ab0ff) : hex(0xc8b8ff)},
                   seed + 20 + i);
        }
        break;
    }
    // Bright foreground stars are drawn last, over all the galaxies.
    starField(L, rng, w * h / 1500, 1.3f);
    return L.toImage();
}

QImage paintStarField(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp band{
        {0.f, hex(0x1a1420)}, {0.4f, hex(0x5a4a50)}, {0.7f, hex(0xb09a88)}, {1.f, hex(0xfff0dc)}};
    static const Ramp glow{{0.f, hex(0x301020)}, {0.5f, hex(0x803050)}, {1.f, hex(0x5070a0)}};
    // Variant 0 is the galactic heart, variant 1 a rich field, and any other value the arching
    // band over a hillside. The hill is painted onto the finished image afterwards.
    if (variant == 0) { // the heart of the galaxy, crossed by winding dark lanes
        auto inBand = [&](float x, float y) {
            // d is the vertical distance, in picture heights, from a line through the centre that
            // runs down to the right at 0.35 per pixel. exp(-9d²) falls to about 0.37 one third of
            // H away.
            const float d = (y - H * 0.5f - (x - W * 0.5f) * 0.35f) / H;
            return fastExp(-d * d * 9.f);
        };
        gas(L,
            {.scale = 200.f,
             .warp = 1.f,
             .threshold = 0.05f,
             .gamma = 1.f,
             .brightness = 1.3f,
             .colours = &band,
             .envelope = inBand},
            seed + 1);
        // The star weight goes from 0.25 away from the band to 1 on it, so stars crowd into the
        // band.
        starField(L, rng, w * h / 12, 0.55f, [&](float x, float y) { return 0.25f + 0.75f * inBand(x, y); });
        const Noise sn(seed + 2);
        dust(L, 110.f, 0.2f, 0.95f,
             [&](float x, float y) {
                 // |fbm| is small only near the noise's zero crossings. Darkening only below 0.02
                 // to 0.09 therefore gives thin, winding lanes, kept at 0.3 strength away from the
                 // band.
                 const float lane = std::fabs(sn.fbm(x / W * 2.5f, y / H * 2.5f, 5));
                 return smooth(0.09f, 0.02f, lane) * (0.3f + 0.7f * inBand(x, y));
             },
             seed + 3, {0.7f, 0.5f, 0.4f});
        gas(L, {.scale = 60.f, .threshold = 0.55f, .brightness = 0.8f, .colours = &glow, .envelope = inBand},
            seed + 4);
    } else if (variant == 1) { // a rich field of stars of every colour with faint red gas
        gas(L,
            {.scale = 300.f,
             .warp = 1.5f,
             .threshold = 0.3f,
             .brightness = 0.7f,
             .filaments = 0.5f,
             .colours = &glow},
            seed + 1);
        starField(L, rng, w * h / 18, 0.8f);
        // Forty brighter stars with random colours stand out above the dense field.
        for (int i = 0; i < 40; ++i)
            L.star(float(rng.uniform()) * W, float(rng.uniform()) * H, float(rng.range(2, 7)),
                   starColour(float(rng.uniform())), true);
    } else { // the galaxy's band arching over a dark hillside
        auto inBand = [&](float x, float y) {
            // The band's centre line is a parabola. It sits at 0.15H at x = 0.55W and drops to
            // about 0.63H at the left edge. The factor 14 makes the band narrower than in variant
            // 0.
            const float d = (y - (H * 0.15f + sq((x - W * 0.55f) / W) * H * 1.6f)) / H;
            return fastExp(-d * d * 14.f);
        };
        // A vertical gradient brightens the sky toward the horizon before the band goes on.
        L.addEach([&](int, int y) { return mix(hex(0x020410), hex(0x1a2a4a), float(y) / H); });
        gas(L,
            {.scale = 160.f,
             .warp = 1.f,
             .threshold = 0.1f,
             .gamma = 1.f,
             .brightness = 1.2f,
             .colours = &band,
             .envelope = inBand},
            seed + 1);
        starField(L, rng, w * h / 14, 0.55f, [&](float x, float y) { return 0.3f + 0.7f * inBand(x, y); });
        dust(L, 90.f, 0.45f, 0.8f, inBand, seed + 3);
    }
    QImage img = L.toImage();
    // The hillside is painted on the finished image, so it covers stars, band and dust alike.
    if (variant == 2) {
        Ridge hill{.base = 0.85f,
                   .amp = 0.15f,
                   .freq = 2.f,
                   .sharp = 0.3f,
                   .lit = hex(0x141820),
                   .shadow = hex(0x05060a),
                   .haze = hex(0x101828),
                   .hazeAmt = 0.1f,
                   .footFog = 0.f};
        // paintRidge returns the crest line, which paintPines uses to place 70 trees along the
        // hill.
        const auto crest = paintRidge(img, hill, seed + 5);
        Rng t(seed + 6);
        paintPines(img, crest, 70, {.dark = hex(0x020304), .light = hex(0x080a0c), .minH = 10, .maxH = 45},
                   t);
    }
    return img;
}

QImage paintCluster(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    starField(L, rng, w * h / 60, 0.7f);
    if (variant == 0) { // a ball of a hundred thousand old suns
        static const Ramp haze{{0.f, hex(0x181410)}, {1.f, hex(0x605040)}};
        backdropGlow(L, haze, 0.3f, seed + 1);
        const float R = H * 0.22f;
        L.splat(W * 0.5f, H * 0.5f, R * 0.6f, hex(0xffe8c0) * 0.5f);
        for (int i = 0; i < 9000; ++i) {
            // r = R × u^1.6 × 2.2 crowds the stars toward the centre and reaches at most 2.2R. b =
            // 0.15 + 2u^6 keeps most stars faint: only u above about 0.968 gives b over 1.8, which
            // sets the last flag. Stars inside 0.5R are dimmed to at most 1.5, so they never set
            // it.
            const float r = R * float(std::pow(rng.uniform(), 1.6) * 2.2), a = float(rng.range(0, 6.2832));
            const float b = (0.15f + 2.f * float(std::pow(rng.uniform(), 6.0))) * (r < R * 0.5f ? 0.7f : 1.f);
            L.star(W * 0.5f + std::cos(a) * r, H * 0.5f + std::sin(a) * r, b,
                   starColour(float(rng.range(0.45, 1.0))), b > 1.8f);
        }
    } else if (variant == 1) { // a few bright blue stars wrapped in veils of blue dust
        static const Ramp veil{{0.f, hex(0x061030)}, {0.5f, hex(0x2a4ab0)}, {1.f, hex(0xb8d0ff)}};
        // The bright star positions are drawn first. The gas envelope, one blob per star summed
        // and clamped to 1, and the stars placed afterwards then share the same positions.
        std::vector<QPointF> bright;
        for (int i = 0; i < 9; ++i)
            bright.push_back(QPointF(rng.range(W * 0.2f, W * 0.8f), rng.range(H * 0.2f, H * 0.8f)));
        backdropGlow(L, veil, 0.35f, seed + 9);
        gas(L,
            {.scale = 90.f,
             .warp = 1.2f,
             .threshold = 0.2f,
             .brightness = 1.3f,
             .filaments = 0.6f,
             .colours = &veil,
             .envelope =
                 [&](float x, float y) {
                     float e = 0.f;
                     for (const QPointF& p : bright)
                         e += blob(x, y, float(p.x()), float(p.y()), H * 0.25f, H * 0.25f);
                     return clamp01(e);
                 }},
            seed + 1);
        for (const QPointF& p : bright)
            L.star(float(p.x()), float(p.y()), float(rng.range(8, 16)), hex(0xc8d8ff), true);
    } else { // a jewel box of bright stars of every colour in a red haze
        static const Ramp red{{0.f, hex(0x200810)}, {0.5f, hex(0x802040)}, {1.f, hex(0xff8090)}};
        gas(L, {.scale = 200.f, .warp = 1.3f, .threshold = 0.3f, .brightness = 0.9f, .colours = &red},
            seed + 1);
        for (int i = 0; i < 160; ++i) {
            // Radii are |gauss| × 0.2H, so stars pile up at the centre. Their colours come from
            // the two ends of the starColour scale: 70% from 0..0.3 and the rest from 0.7..1.
            const float r = float(std::fabs(rng.gauss())) * H * 0.2f, a = float(rng.range(0, 6.2832));
            L.star(W * 0.5f + std::cos(a) * r, H * 0.5f + std::sin(a) * r, float(rng.range(1, 7)),
                   starColour(rng.chance(0.7) ? float(rng.range(0, 0.3)) : float(rng.range(0.7, 1))), true);
        }
    }
    return L.toImage();
}

// All three variants share the backdrop, the stars and the central star. One per-pixel function,
// written relative to the centre with R = 0.3H, builds the nebula itself.
QImage paintRingNebula(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp faint{{0.f, hex(0x060810)}, {1.f, hex(0x181828)}};
    backdropGlow(L, faint, 0.6f, seed + 1);
    starField(L, rng, w * h / 70, 0.8f);
    const Noise n(seed + 2);
    const float cx = W * 0.5f, cy = H * 0.5f, R = H * 0.3f;
    L.addSmooth(2, [&](float px, float py) {
        const float x = px - cx, y = py - cy;
        float r, a = std::atan2(y, x);
        Rgb c{};
        if (variant == 0) {
            // y is scaled by 1.25, so r = 1 lies at R horizontally but only 0.8R vertically. The
            // ring is wider than tall, and its radius wobbles by up to 8% with the angle.
            r = std::hypot(x, y * 1.25f) / R * (1.f + 0.08f * n.fbm(a * 3.f, 2.f, 3));
            const float ring = fastExp(-sq((r - 1.f) / 0.22f));
            // exp(-(r/0.8)^4) is flat near the centre and drops quickly past 0.8, filling the
            // inside of the ring.
            const float inner = fastExp(-std::pow(r / 0.8f, 4.f));
            const float tex = 0.7f + 0.5f * n.fbm(x * 0.03f, y * 0.03f, 4);
            c = hex(0xff5a3a) * (ring * 1.3f * tex) + hex(0x3ad0c0) * (inner * 0.8f * tex) +
                hex(0xffd080) * (fastExp(-sq((r - 0.85f) / 0.1f)) * 0.6f) +
                hex(0xa02050) * (fastExp(-sq((r - 1.35f) / 0.3f)) * 0.3f * tex);
        } else if (variant == 1) { // two lobes blown out of the dying star
            // The lobe's vertical width is 0.12H on the axis and shrinks as |x| grows, to a third
            // at |x| = W. The cubic term cuts it off beyond about 0.32W.
            const float lobe = fastExp(-sq(y / (H * 0.12f) * (1.f + std::fabs(x) / W * 2.f))) *
                               fastExp(-std::pow(std::fabs(x) / (W * 0.32f), 3.f));
            const float wisp = 0.6f + 0.6f * n.ridged(x * 0.02f, y * 0.04f, 4);
            c = mix(hex(0xff6040), hex(0x60a0ff), clamp01(std::fabs(x) / (W * 0.3f))) * (lobe * wisp * 1.3f);
            // A bright central point with spread 0.002H², which falls to about 0.37 at 0.045H.
            c += hex(0xffffff) * (fastExp(-(x * x + y * y) / (H * H * 0.002f)) * 1.5f);
        } else { // shells within shells
            r = std::hypot(x, y) / R;
            float shells = 0.f;
            // Five shells sit at 0.25, 0.47, 0.69, 0.91 and 1.13 R, with weights 1, 0.85, 0.7,
            // 0.55 and 0.4. Their noise is taken over (cos a, sin a), so it joins without a seam
            // where atan2 wraps.
            for (int k = 0; k < 5; ++k)
                shells += fastExp(-sq((r - 0.25f - 0.22f * k +
                                       0.12f * n.fbm(std::cos(a) * 1.5f + float(k), std::sin(a) * 1.5f, 3)) /
                                      0.05f)) *
                          (1.f - 0.15f * k);
            // x is scaled by 1.6, which makes the inner body taller than it is wide.
            const float body = fastExp(-sq(std::hypot(x * 1.6f, y) / (R * 0.7f)));
            c = hex(0x50e0c0) * (body * 0.9f) +
                hex(0xff7050) * (shells * 0.5f * (0.7f + 0.5f * n.fbm(x * 0.04f, y * 0.04f, 3)));
        }
        return c;
    });
    L.star(cx, cy, 4.f, hex(0xe0f0ff), false);
    return L.toImage();
}

QImage paintRemnant(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp faint{{0.f, hex(0x0a0a18)}, {1.f, hex(0x302438)}};
    backdropGlow(L, faint, 0.9f, seed + 9);
    starField(L, rng, w * h / 40, 0.7f);
    static const Ramp veil{
        {0.f, hex(0x0a2a4a)}, {0.35f, hex(0x2ab0c0)}, {0.6f, hex(0xff5060)}, {1.f, hex(0xffe0c0)}};
    static const Ramp crab{
        {0.f, hex(0x401020)}, {0.4f, hex(0xff4a30)}, {0.7f, hex(0xffc060)}, {1.f, hex(0x60ffa0)}};
    // Variant 0 is a large shell centred right of the middle, peaking at 0.75R = 0.525H. Any other
    // value is a filled core of radius 0.32H at the centre, using the crab ramp.
    const float cx = W * (variant == 0 ? 0.62f : 0.5f), cy = H * 0.5f;
    const float R = variant == 0 ? H * 0.7f : H * 0.32f;
    gas(L,
        {.scale = variant == 0 ? 140.f : 70.f,
         .warp = 1.5f,
         .threshold = 0.35f,
         .gamma = 1.6f,
         .brightness = 2.f,
         .filaments = 0.9f,
         .colours = variant == 0 ? &veil : &crab,
         .envelope =
             [&](float x, float y) {
                 // y is scaled by 1.2, so both shapes come out wider than tall.
                 const float r = std::hypot(x - cx, (y - cy) * 1.2f) / R;
                 return variant == 0 ? fastExp(-sq((r - 0.75f) / 0.25f)) : fastExp(-std::pow(r, 4.f));
             }},
        seed + 1);
    // The filled remnant gets an extra blue glow over its inner half.
    if (variant == 1)
        L.splat(cx, cy, R * 0.5f, hex(0x6080ff) * 0.35f);
    return L.toImage();
}

QImage paintPlanet(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp faint{{0.f, hex(0x0a0814)}, {0.6f, hex(0x2a2040)}, {1.f, hex(0x404a6a)}};
    backdropGlow(L, faint, 0.9f, seed + 9);
    starField(L, rng, w * h / 60, 0.8f);
    const Noise n(seed + 1);
    if (variant == 0) { // a ringed giant
        const float cx = W * 0.5f, cy = H * 0.5f, R = H * 0.24f, tilt = 0.35f;
        // Returns ring light at a pixel for one half of the ring only. Calling it with front =
        // false before the planet and front = true after lets the sphere cover the back half.
        auto ringAt = [&](float x, float y, bool front) {
            const float dx = x - cx, dy = y - cy;
            // The point is rotated by -0.3 rad and v is divided by the tilt of 0.35, which turns
            // the ring's circle into a flat, slanted ellipse. The ring spans 1.25 to 2.3 planet
            // radii.
            const float u = dx * std::cos(-0.3f) - dy * std::sin(-0.3f),
                        v = dx * std::sin(-0.3f) + dy * std::cos(-0.3f);
            const float r = std::hypot(u, v / tilt) / R;
            if ((v > 0.f) != front || r < 1.25f || r > 2.3f)
                return Rgb{};
            const float bands = 0.55f + 0.45f * std::sin(r * 60.f) * std::sin(r * 23.f);
            // A dark gap about 0.05 wide is cut at 1.95 planet radii.
            const float gap = smooth(0.02f, 0.05f, std::fabs(r - 1.95f));
            return hex(0xe8d4b0) * (bands * gap * 0.9f);
        };
        L.addEach([&](int x, int y) { return ringAt(float(x), float(y), false); });
        sphere(
            L, cx, cy, R, -0.6f, -0.3f, 0.75f,
            [&](float, float lat, float, float, float) {
                const float b = n.fbm(lat * 9.f, 0.5f, 4) * 0.5f + 0.5f;
                return mix(hex(0xc8a070), hex(0xf0dcb0), b);
            },
            {}, -0.3f);
        L.addEach([&](int xi, int yi) {
            const Rgb r = ringAt(float(xi), float(yi), true);
            // Where the front ring has light, the light already at that pixel is cut to 15% before
            // the ring's own light is returned. The planet behind the ring is therefore mostly
            // hidden rather than showing through.
            if (r.r > 0.f)
                L.at(xi, yi) = L.at(xi, yi) * 0.15f;
            return r;
        });
    } else if (variant == 1) { // a banded giant with a great storm and moons
        const float cx = W * 0.42f, cy = H * 0.55f, R = H * 0.5f;
        sphere(L, cx, cy, R, -0.5f, -0.2f, 0.8f, [&](float lon, float lat, float, float, float) {
            const float wob = n.fbm(lon * 12.f, lat * 6.f, 5) * 0.15f;
            const float b = std::sin((lat + wob) * 22.f) * 0.5f + 0.5f;
            Rgb c = mix(hex(0xa0603a), hex(0xf0e0c8), b);
            const float sx = (lon - 0.55f) * 6.f, sy = (lat - 0.35f) * 10.f;
            // The storm is a Gaussian spot at lon 0.55, lat 0.35, with rings from the sine of its
            // radius.
            const float storm = fastExp(-(sx * sx + sy * sy) * 3.f);
            return mix(c, hex(0xc04a2a), storm * (0.7f + 0.3f * std::sin(std::hypot(sx, sy) * 12.f)));
        });
        // Three moons with radii 0.025H, 0.035H and 0.045H step down and to the right, from
        // (0.75W, 0.2H) to (0.89W, 0.7H).
        for (int i = 0; i < 3; ++i)
            sphere(L, W * (0.75f + 0.07f * i), H * (0.2f + 0.25f * i), H * (0.025f + 0.01f * i), -0.5f, -0.2f,
                   0.8f, [&](float lon, float lat, float, float, float) {
                       return mix(hex(0x8a8078), hex(0xe8e0d0),
                                  0.5f + 0.5f * n.fbm(lon * 10.f + i, lat * 5.f, 3));
                   });
    } else { // the red planet, half in shadow
        const float cx = W * 0.55f, cy = H * 0.5f, R = H * 0.42f;
        sphere(
            L, cx, cy, R, -0.8f, -0.3f, 0.5f,
            [&](float lon, float lat, float, float, float) {
                const float t = n.fbm(lon * 14.f, lat * 7.f, 6);
                Rgb c = mix(hex(0x7a3018), hex(0xe08050), clamp01(0.5f + t));
                // Ridged noise marks craters, which darken the ground by up to 25%.
                const float crater = smooth(0.55f, 0.7f, n.ridged(lon * 40.f, lat * 20.f, 3));
                c = c * (1.f - 0.25f * crater);
                // Polar caps appear where |lat|, nudged by noise, passes 0.78 to 0.86.
                return mix(c, hex(0xf8f4f0), smooth(0.78f, 0.86f, std::fabs(lat) + 0.05f * t));
            },
            hex(0xff9a70));
    }
    return L.toImage();
}

QImage paintMoonscape(int w, int h, uint64_t seed, int)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    static const Ramp band{{0.f, hex(0x080810)}, {0.6f, hex(0x302a3a)}, {1.f, hex(0x6a6070)}};
    backdropGlow(L, band, 1.f, seed + 9);
    starField(L, rng, w * h / 50, 0.7f);
    const Noise n(seed + 1);
    sphere(
        L, W * 0.7f, H * 0.24f, H * 0.13f, -0.9f, -0.1f, 0.4f,
        [&](float lon, float lat, float, float, float) {
            const float land = n.fbm(lon * 8.f, lat * 4.f, 5);
            const float cloud = smooth(0.1f, 0.5f, n.fbm(lon * 10.f + 5.f, lat * 8.f, 5));
            // Ground with noise above 0.05 is land, shaded from green to tan. Everything else is
            // ocean, and clouds are blended over both.
            Rgb c = land > 0.05f ? mix(hex(0x4a6a2a), hex(0xb09a6a), clamp01(land * 2.f)) : hex(0x1a3a8a);
            return mix(c, hex(0xffffff), cloud);
        },
        hex(0x6a9aff));
    QImage img = L.toImage();
    // The grey plain in front, pitted with craters and lit low from the left.
    const int top = int(H * 0.5f);
    // Holds crater heights for the lower half only. hAt takes picture rows, so y must lie in [top,
    // h).
    std::vector<float> height(size_t(w) * size_t(h - top), 0.f);
    auto hAt = [&](int x, int y) -> float& { return height[size_t(y - top) * size_t(w) + size_t(x)]; };
    for (int i = 0; i < 700; ++i) {
        // u^0.8 is never below u, so craters lean toward the nearer, lower rows. persp runs from
        // 0.2 at the top of the plain to 1 at the bottom.
        const float y = float(top) + float(std::pow(rng.uniform(), 0.8)) * float(h - top);
        const float persp = 0.2f + 0.8f * (y - float(top)) / float(h - top);
        // Most radii are small: u^3 × 70 × persp + 2, so a crater at the bottom row is at most 72
        // pixels across in radius.
        const float r = float(std::pow(rng.uniform(), 3.0)) * 70.f * persp + 2.f;
        const float x = float(rng.uniform()) * W;
        // The loop box is clamped to the plain and the picture, so craters at the edges are cut
        // off rather than written out of range.
        for (int yy = std::max(top, int(y - r * persp * 1.5f)); yy < std::min(h, int(y + r * persp * 1.5f));
             ++yy)
            for (int xx = std::max(0, int(x - r * 1.5f)); xx < std::min(w, int(x + r * 1.5f)); ++xx) {
                // The vertical radius is shortened to 0.6 × persp, so craters look flattened by
                // distance.
                const float d = std::hypot((float(xx) - x) / r, (float(yy) - y) / (r * persp * 0.6f));
                if (d < 1.5f)
                    hAt(xx, yy) += r * (d < 1.f ? (d * d - 1.f) * 0.5f : 0.25f * sq((1.5f - d) * 2.f));
            }
    }
    reshade(img, top, h, [&](int x, int y, Rgb old) {
        // The horizon sits 14 to 26 pixels below top, varied by noise. Rows above it keep the sky.
        const float horizon = float(top) + 12.f * n.fbm(float(x) * 0.004f, 4) + 14.f;
        if (float(y) < horizon)
            return old;
        // These are forward differences, clamped at the last column and row, where the slope
        // becomes zero.
        const int xr = std::min(w - 1, x + 1), yr = std::min(h - 1, y + 1);
        const float gx = hAt(xr, y) - hAt(x, y), gy = hAt(x, yr) - hAt(x, y);
        const float grain = n.fbm(float(x) * 0.05f, float(y) * 0.1f, 4);
        // Slopes rising to the right, with gx above 0, darken. The light therefore comes low from
        // the left.
        const float light = clamp01(0.45f - gx * 0.35f - gy * 0.1f + grain * 0.25f);
        // The factor clamp01(y - horizon) fades the ground in over its first pixel below the
        // horizon.
        return mix(hex(0x101010), hex(0xc8c4bc), light) * clamp01(float(y) - horizon);
    });
    return img;
}

QImage paintEclipse(int w, int h, uint64_t seed, int variant)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    const Noise n(seed + 1);
    // Variant 0 draws the hidden sun and its corona. Any other value draws the eclipsed moon on a
    // dense star field.
    if (variant == 0) { // the sun hidden, its crown of light streaming out
        L.addEach([&](int, int y) { return mix(hex(0x0a1430), hex(0x1a2a4a), float(y) / H); });
        static const Ramp dusk{{0.f, hex(0x0a1024)}, {0.6f, hex(0x283c66)}, {1.f, hex(0x40507a)}};
        backdropGlow(L, dusk, 1.f, seed + 9);
        starField(L, rng, w * h / 150, 0.7f);
        const float cx = W * 0.5f, cy = H * 0.5f, R = H * 0.16f;
        L.addSmooth(2, [&](float px, float py) {
            const float x = px - cx, y = py - cy;
            const float r = std::hypot(x, y) / R, a = std::atan2(y, x);
            if (r < 1.f)
                return Rgb{};
            const float streamers = 0.5f + 0.5f * n.fbm(a * 2.5f, 1.f, 3) + 0.35f * n.at(a * 60.f, r * 0.5f);
            // Where streamers is high, the falloff rate drops from 2.6 toward 1.2, so the corona
            // reaches farther there and forms rays.
            const float corona = fastExp(-(r - 1.f) * (2.6f - 1.4f * streamers)) * (0.6f + 0.5f * streamers);
            // Pink prominences appear only within 1.09 solar radii, where angular noise is high.
            const float prom = smooth(0.35f, 0.7f, n.fbm(a * 14.f, r * 6.f, 3)) * smooth(1.09f, 1.f, r);
            return hex(0xe8f0ff) * (corona * 1.4f) + hex(0xff4070) * (prom * 2.f);
        });
        // The disc is drawn with a colour function that returns black for every point.
        sphere(L, cx, cy, R, 0, 0, 1, [](float, float, float, float, float) { return Rgb{}; });
    } else { // the moon in the earth's shadow, turned copper
        starField(L, rng, w * h / 25, 0.8f);
        static const Ramp milky{{0.f, hex(0x0a0a14)}, {1.f, hex(0x2a2838)}};
        backdropGlow(L, milky, 0.8f, seed + 2);
        sphere(L, W * 0.5f, H * 0.5f, H * 0.3f, -0.3f, -0.2f, 1.f,
               [&](float lon, float lat, float tx, float, float) {
                   const float mare = smooth(0.f, 0.3f, n.fbm(lon * 6.f, lat * 3.f, 5));
                   const float crater = smooth(0.6f, 0.8f, n.ridged(lon * 30.f, lat * 15.f, 3));
                   const Rgb base = mix(hex(0xc8603a), hex(0x5a1a10), mare * 0.7f) * (1.f - 0.2f * crater);
                   return base * (0.6f + 0.8f * smooth(0.2f, 1.f, tx)); // brighter toward the shadow's edge
               });
    }
    return L.toImage();
}

QImage paintComet(int w, int h, uint64_t seed, int)
{
    Light L(w, h);
    Rng rng(seed);
    const float W = float(w), H = float(h);
    L.addEach([&](int, int y) { return mix(hex(0x060a20), hex(0x40385a), sq(float(y) / H)); });
    static const Ramp faint{{0.f, hex(0x0a0a18)}, {1.f, hex(0x2a3050)}};
    backdropGlow(L, faint, 0.8f, seed + 9);
    starField(L, rng, w * h / 35, 0.6f);
    const Noise n(seed + 1);
    const float hx = W * 0.34f, hy = H * 0.3f;
    L.addSmooth(2, [&](float px, float py) {
        const float x = px - hx, y = py - hy;
        // along and across are the coordinates rotated onto the unit axis (0.8, 0.6), so the tails
        // point down and to the right, away from the head.
        const float along = x * 0.8f + y * 0.6f, across = -x * 0.6f + y * 0.8f;
        // The coma is a tight Gaussian bump, 4 times as bright, over a wider exponential halo with
        // a 14-pixel scale.
        const float coma = fastExp(-(x * x + y * y) / 60.f) * 4.f + fastExp(-std::hypot(x, y) / 14.f);
        // More than 20 pixels behind the head, only the coma shows.
        if (along < -20.f)
            return hex(0xd8ffe8) * coma;
        const float a = std::max(along, 0.f);
        // The ion tail is narrow, 4 pixels plus 3% of the distance along it, and fades over 0.6W.
        const float ion = fastExp(-sq(across / (4.f + a * 0.03f))) * fastExp(-a / (W * 0.6f)) *
                          (0.7f + 0.4f * n.at(a * 0.01f, across * 0.2f));
        // The dust tail bends by a² × 0.0009 × W/800. With W = 800 that is 81 pixels at a = 300.
        // It widens faster than the ion tail and fades sooner, over 0.45W.
        const float curve = across - a * a * 0.0009f * W / 800.f;
        const float dustTail = fastExp(-sq(curve / (8.f + a * 0.12f))) * fastExp(-a / (W * 0.45f));
        return hex(0x6aa0ff) * (ion * 0.9f) + hex(0xfff0d0) * (dustTail * 0.8f) + hex(0xd8ffe8) * coma;
    });
    QImage img = L.toImage();
    Ridge hill{.base = 0.88f,
               .amp = 0.12f,
               .freq = 3.f,
               .sharp = 0.5f,
               .lit = hex(0x1a1820),
               .shadow = hex(0x06060a),
               .haze = hex(0x302840),
               .hazeAmt = 0.15f};
    const auto crest = paintRidge(img, hill, seed + 2);
    Rng t(seed + 3);
    // Fifty pine silhouettes stand on the crest that paintRidge returns.
    paintPines(img, crest, 50, {.dark = hex(0x030304), .light = hex(0x0a0a10), .minH = 15, .maxH = 55}, t);
    return img;
}

QImage paintSunSurface(int w, int h, uint64_t seed, int)
{
    Light L(w, h);
    const float W = float(w), H = float(h);
    const Noise n(seed + 1);
    // The sun's centre is 1.35H down and its radius 1.05H, so its edge crosses the frame: at
    // mid-width the top of the disc is at 0.3H.
    const float cx = W * 0.5f, cy = H * 1.35f, R = H * 1.05f;
    L.addSmooth(2, [&](float x, float y) {
        const float r = std::hypot(x - cx, y - cy) / R, a = std::atan2(y - cy, x - cx);
        if (r > 1.f) {
            // Beyond the edge, ridged noise makes loops that fade out by 1.25 radii. A dark red
            // glow decays as exp(-12(r - 1)).
            const float loops = smooth(0.4f, 0.75f, n.ridged(a * 40.f, r * 18.f, 4)) * smooth(1.25f, 1.f, r);
            // Spicules are a thin fringe under 1.04 radii. Their angular noise frequency of 300
            // makes them fine.
            const float spicule = smooth(1.04f, 1.f, r) * (0.5f + 0.5f * n.at(a * 300.f, 1.f));
            return hex(0xff5020) * (loops * 1.4f + spicule * 0.7f) +
                   hex(0x401008) * fastExp(-(r - 1.f) * 12.f);
        }
        // The cell lookup is warped by low-frequency noise, so the granules are not on a regular
        // pattern.
        const auto cell = n.cells(x * 0.07f + 0.3f * n.at(x * 0.02f, y * 0.02f), y * 0.07f);
        // f2 - f1 is small along the cell borders, which therefore stay dark. id % 7 gives each
        // cell its own brightness, from 0.8 to 1.0.
        const float cells = smooth(0.f, 0.4f, cell.f2 - cell.f1) * (0.8f + 0.2f * float(cell.id % 7u) / 6.f);
        // Large-scale noise above about 0.62 to 0.75 marks sunspots, which take away up to 85% of
        // the light.
        const float spots = smooth(0.62f, 0.75f, n.fbm(x * 0.006f, y * 0.008f, 4) * 0.5f + 0.5f);
        // The limb factor is 1 at the centre and 0 at the edge, so brightness runs from 1.2 times
        // down to 0.5 times toward the edge.
        const float limb = std::pow(1.f - r * r, 0.3f);
        Rgb c = mix(hex(0xd04008), hex(0xffc040), 0.3f + 0.7f * cells) * (0.5f + 0.7f * limb);
        return c * (1.f - 0.85f * spots);
    });
    return L.toImage();
}

} // namespace tzgen
