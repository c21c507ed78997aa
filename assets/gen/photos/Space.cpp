// Stars, gas, dust, galaxies and spheres.
#include "Space.h"

#include <algorithm>

namespace tzgen
{

void starField(Light& L, Rng& rng, int count, float brightness,
               const std::function<float(float, float)>& density)
{
    // `count` is the number of tries, not of stars. Where `density` is set, a try is dropped when
    // a fresh uniform draw exceeds density(x, y).
    for (int i = 0; i < count; ++i) {
        const float x = float(rng.uniform() * L.width()), y = float(rng.uniform() * L.height());
        if (density && rng.uniform() > density(x, y))
            continue;
        // Few bright stars and very many faint ones, as the sky has.
        const float b =
            std::min(9.f, 0.06f * float(std::pow(std::max(rng.uniform(), 1e-6), -0.7))) * brightness;
        // For brightness 1, a draw u gives b = 0.06 × u^-0.7: 0.06 at u = 1 and about 1.5 at u =
        // 0.01. Only draws below about 0.0037 pass b > 3 and get the last argument set; 9 is the
        // upper limit.
        L.star(x, y, b, starColour(float(rng.uniform())), b > 3.f);
    }
}

void gas(Light& L, const GasStyle& s, uint64_t seed)
{
    // `n` shapes the gas and `m`, with a different seed, sets its colour tone, so hue varies
    // independently of density. `f` turns pixels into noise units at s.scale.
    const Noise n(seed), m(seed + 101);
    const float f = 1.f / s.scale;
    // The curl of the gas is broad, so it lives on a coarser grid than the gas itself.
    struct Curl {
        float x, y;
        Curl operator+(const Curl& o) const { return {x + o.x, y + o.y}; }
        Curl operator*(float k) const { return {x * k, y * k}; }
    };
    // Octaves finer than the grid would be lost between its cells.
    const int octaves = std::clamp(int(std::log2(s.scale / float(2 * s.step))), 3, 7);
    // The two fbm samples are used as an offset vector that displaces where the density noise is
    // read. The + and * operators let Curl be held in a Grid as a number would be.
    const Grid<Curl> curl(L.width(), L.height(), 8, [&](float x, float y) {
        return Curl{n.fbm(x * f + 1.7f, y * f + 9.2f, 4), n.fbm(x * f + 8.3f, y * f + 2.8f, 4)};
    });
    const Field dens(L.width(), L.height(), s.step, [&](float x, float y) {
        const float env = s.envelope ? s.envelope(x, y) : 1.f;
        // Cells outside the envelope are not computed at all, which keeps masked regions cheap and
        // exactly dark.
        if (env <= 0.001f)
            return 0.f;
        const float px = x * f, py = y * f;
        const Curl q = curl(x, y);
        const float qx = q.x, qy = q.y;
        float d = (n.fbm(px + s.warp * qx, py + s.warp * qy, octaves) + 1.f) * 0.5f;
        // `filaments` blends toward ridged noise at 1.5× frequency: 0 keeps the soft fbm and 1
        // uses only the ridged wisps.
        if (s.filaments > 0.f)
            d = lerpf(d, n.ridged(px * 1.5f + s.warp * qx, py * 1.5f + s.warp * qy, 5), s.filaments);
        // The envelope both scales the density and adds up to 0.15 to it. At envelope 1 with
        // threshold 0.3, gas appears only once d rises past 0.15.
        d = smooth(s.threshold, 1.f, d * (0.35f + 0.65f * env) + 0.15f * env);
        return (s.gamma == 1.f ? d : std::pow(d, s.gamma)) * env;
    });
    const Field tone(L.width(), L.height(), 4,
                     [&](float x, float y) { return (m.fbm(x * f * 0.7f, y * f * 0.7f, 3) + 1.f) * 0.5f; });
    for (int y = 0; y < L.height(); ++y)
        for (int x = 0; x < L.width(); ++x) {
            const float d = dens.at(x, y);
            // s.colours must point to a ramp before the call, because it is dereferenced for every
            // visible cell. Adding 0.3 × d to the tone moves dense gas along the ramp.
            if (d > 0.0005f) {
                L.at(x, y) += (*s.colours)(tone.at(x, y) + 0.3f * d) * (d * s.brightness);
            }
        }
}

void dust(Light& L, float scale, float threshold, float amount,
          const std::function<float(float, float)>& envelope, uint64_t seed, Rgb tint)
{
    const Noise n(seed);
    const float f = 1.f / scale;
    // A single fbm value warps the lookup, +qx on x and -qx on y, so the dust's swirls are
    // diagonal. It is sampled on an 8 px grid because the warp is broad.
    const Field curl(L.width(), L.height(), 8,
                     [&](float x, float y) { return n.fbm(x * f, y * f + 4.f, 3); });
    const Field dark(L.width(), L.height(), 2, [&](float x, float y) {
        const float env = envelope ? envelope(x, y) : 1.f;
        if (env <= 0.001f)
            return 0.f;
        const float qx = curl(x, y);
        const float d = (n.fbm(x * f + qx, y * f - qx, 6) + 1.f) * 0.5f;
        // Dust ramps from nothing at `threshold` to full at threshold + 0.2, then is scaled by the
        // envelope and by `amount`.
        return smooth(threshold, threshold + 0.2f, d) * env * amount;
    });
    for (int y = 0; y < L.height(); ++y)
        for (int x = 0; x < L.width(); ++x) {
            const float k = dark.at(x, y);
            if (k > 0.001f) {
                Rgb& p = L.at(x, y);
                // At k = 1 a pixel keeps 15% of its light, tinted. At k = 0.5 with the default red
                // tint 0.9, red becomes 0.5 + 0.5 × 0.9 × 0.15 ≈ 0.57 of its value.
                p = p * (1.f - k) + p * tint * (k * 0.15f);
            }
        }
}

namespace
{
// What a galaxy does to one point of the sky: the light it adds and how much of the light behind it
// passes through its dust.
struct GalaxyLight {
    Rgb light;
    float pass = 1.f;
    // Sum and scale apply to both members, so a blend of cells blends the added light and the
    // transmission together.
    GalaxyLight operator+(const GalaxyLight& o) const { return {light + o.light, pass + o.pass}; }
    GalaxyLight operator*(float k) const { return {light * k, pass * k}; }
};

float cube(float v)
{
    return v * v * v;
}
// Three squarings give v^8, which narrows the dust-lane and bar profiles far more than cube does.
float pow8(float v)
{
    v *= v;
    v *= v;
    return v * v;
}
} // namespace

void galaxy(Light& L, const GalaxyStyle& g, uint64_t seed)
{
    const Noise n(seed);
    const float ca = std::cos(g.angle), sa = std::sin(g.angle);
    // The floor of 0.03 keeps the later division v = vs / squash finite at tilt 1.
    const float squash = std::max(0.03f, 1.f - g.tilt);
    const float R = g.radius;
    const int x0 = std::max(0, int(g.cx - R * 1.5f)), x1 = std::min(L.width(), int(g.cx + R * 1.5f));
    const int y0 = std::max(0, int(g.cy - R * 1.5f)), y1 = std::min(L.height(), int(g.cy + R * 1.5f));
    // A galaxy whose 1.5 × radius box lies wholly off the image draws nothing.
    if (x1 <= x0 || y1 <= y0)
        return;
    // The galaxy's light is smooth at the pixel scale, so it is computed on a 2-pixel grid.
    const Grid<GalaxyLight> grid(x1 - x0, y1 - y0, R > 40.f ? 2 : 1, [&](float gx, float gy) {
        const float dx = float(x0) + gx - g.cx, dy = float(y0) + gy - g.cy;
        // Rotates the offset into the galaxy's own axes in units of R, then stretches the minor
        // axis to undo the tilt. At tilt 0.5, a point 0.25 R along the screen minor axis has v =
        // 0.5, so r is a radius in the disc's plane.
        const float u = (dx * ca + dy * sa) / R, vs = (-dx * sa + dy * ca) / R;
        const float v = vs / squash;
        const float r = std::hypot(u, v);
        // Beyond 1.5 R the galaxy adds no light and passes all light.
        if (r > 1.5f)
            return GalaxyLight{};
        const float clump = n.fbm(u * 7.f, v * 7.f, 4);
        const float bulge = fastExp(-r * r * 80.f) * 1.6f + fastExp(-r * 8.f) * 0.5f;
        GalaxyLight out{g.core * bulge, 1.f};
        if (g.elliptical > 0.f) {
            out.light += g.core * (fastExp(-std::sqrt(r) * 5.f) * 2.5f * g.elliptical);
            // Elliptical galaxies stop here, with no arms, bar, knots or dust, so they pass all
            // light behind them.
            return out;
        }
        // Inside the bar the radius is held at g.bar, so the spiral phase stays constant along it
        // and the arms start from the bar's ends.
        const float rb = std::max(r, g.bar);
        // The phase follows a logarithmic spiral: twist × log(r) winds it, and the clump noise
        // roughens the arms' edges.
        const float phase = std::atan2(v, u) - g.twist * std::log(rb + 0.05f) + 0.4f * clump;
        // Cubing the 0..1 wave narrows the arms: halfway between arm and gap, 0.5 becomes 0.125.
        const float arm = cube(0.5f + 0.5f * std::cos(float(g.arms) * phase));
        const float disk = fastExp(-r * 2.3f) * smooth(1.45f, 0.7f, r);
        const float barLight =
            g.bar > 0.f ? fastExp(-pow8(std::sqrt(std::fabs(u / g.bar))) - v * v * 120.f) * 0.8f : 0.f;
        out.light += g.disc * (disk * (0.25f + 1.6f * arm * (0.7f + 0.6f * clump))) + g.core * barLight;
        const float knot = smooth(0.35f, 0.7f, n.at(u * 30.f, v * 30.f)) * arm * disk * 3.f;
        out.light += g.knots * knot;
        // Offsetting the phase by 0.45 rad puts the dust lanes just off the bright arms, and pow8
        // keeps the lanes thin.
        const float lane = pow8(0.5f + 0.5f * std::cos(float(g.arms) * (phase + 0.45f)));
        out.pass =
            1.f - 0.7f * lane * smooth(0.05f, 0.25f, r) * smooth(1.2f, 0.5f, r) * (0.6f + 0.4f * clump);
        if (g.tilt > 0.6f) { // seen edge-on, the dust gathers into one dark band
            // The band is measured in the unstretched vs, so it stays 0.03 R thick on screen
            // however squashed the disc is.
            const float band = vs / 0.03f;
            out.pass *= 1.f - 0.85f * fastExp(-band * band) * smooth(1.2f, 0.2f, std::fabs(u)) *
                                  (0.7f + 0.3f * clump) * smooth(0.6f, 0.9f, g.tilt);
        }
        return out;
    });
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const GalaxyLight gl = grid.at(x - x0, y - y0);
            Rgb& p = L.at(x, y);
            // The galaxy's own light is also multiplied by `pass`, so its dust darkens its own
            // arms as well as what lies behind.
            p = p * gl.pass + gl.light * (g.brightness * gl.pass);
        }
}

void sphere(Light& L, float cx, float cy, float r, float lx, float ly, float lz,
            const std::function<Rgb(float, float, float, float, float)>& surface, Rgb atmosphere,
            float tiltAngle)
{
    // The light direction must be non-zero, since it is divided by its length.
    const float ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= ln;
    ly /= ln;
    lz /= ln;
    const float ct = std::cos(tiltAngle), st = std::sin(tiltAngle);
    // The 3–4 px margin leaves room for the antialiased limb and the inner part of the air glow.
    const int x0 = std::max(0, int(cx - r - 3)), x1 = std::min(L.width(), int(cx + r + 4));
    const int y0 = std::max(0, int(cy - r - 3)), y1 = std::min(L.height(), int(cy + r + 4));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float nx = (float(x) + 0.5f - cx) / r, ny = (float(y) + 0.5f - cy) / r;
            const float d2 = nx * nx + ny * ny;
            // Coverage across the limb. With r = 100 and a pixel centre 100.2 px from the centre,
            // (1 - 1.002) × 100 + 0.5 = 0.3.
            const float edge = clamp01((1.f - std::sqrt(d2)) * r + 0.5f);
            if (edge <= 0.f) {
                const float rim = std::sqrt(d2) - 1.f; // a thin glow of air around the limb
                if (atmosphere.r + atmosphere.g + atmosphere.b > 0.f && rim < 0.08f)
                    L.at(x, y) +=
                        atmosphere * (fastExp(-rim * 60.f) * 0.6f * clamp01(0.3f + nx * lx + ny * ly + 0.5f));
                continue;
            }
            const float nz = std::sqrt(std::max(0.f, 1.f - d2));
            const float tx = nx * ct + ny * st, ty = -nx * st + ny * ct; // the body's own axes
            // Longitude is 0.5 at the point facing the viewer and sweeps 0..1 around the body's
            // own axis. Latitude is the rotated screen height, -1..1.
            const float lon = std::atan2(tx, nz) / 6.2832f + 0.5f, lat = ty;
            const float lambert = nx * lx + ny * ly + nz * lz;
            // The floor of 0.03 keeps the night side just visible; full sunlight gives 0.98.
            const float lit = clamp01(lambert) * 0.95f + 0.03f;
            Rgb c = surface(lon, lat, tx, ty, nz) * lit;
            if (atmosphere.r + atmosphere.g + atmosphere.b > 0.f)
                c += atmosphere * (std::pow(1.f - nz, 3.f) * clamp01(lambert + 0.3f) * 0.8f);
            Rgb& p = L.at(x, y);
            // Coverage decides how much of what lay behind is replaced, so the disc is opaque
            // inside the limb.
            p = mix(p, c, edge);
        }
}

} // namespace tzgen
