// Recipes of the effects the store keeps although the game never plays them.
#include "Effects.h"

#include <cmath>

namespace tzgen::fx
{

using namespace synth;
using K = Biquad::Kind;

// A spring's wobble: the pitch swings up to 35% about 170 Hz at 11 Hz, and the swing fades as
// exp(-4t), to about 13% by 0.25 s. The pitch goes through p, captured by reference and advanced
// once per sample, rather than through hz times t.
void boing(Stereo& out, Rng&)
{
    Phase p(out.rate);
    const Signal spring = render(out.rate, 0.74, [&](double t) {
        const double f = 170 * (1 + 0.35 * std::sin(kTwoPi * 11 * t) * std::exp(-t * 4));
        return attackDecay(t, 0.004, 0.25) * std::sin(kTwoPi * p.advance(f));
    });
    mixMoving(out, spring, 0.0, 1.0, -0.3, 0.3);
}

void iceGlint(Stereo& out, Rng& rng)
{
    // Seven glints, each at a random pitch, start, level and pan. Starts stop at 0.22 s, so with
    // 0.16 s bells the last ends by 0.38 s, inside the effect's 0.41 s. The seeded draws come in a
    // fixed order, so reordering them changes the sound.
    for (int i = 0; i < 7; ++i) {
        const double hz = rng.range(2400, 4600);
        mix(out, bell(out.rate, 0.16, hz, 1.0, 0.3, 0.04), rng.range(0.0, 0.22), rng.range(0.4, 0.8),
            rng.bipolar() * 0.9);
    }
}

void woodTaps(Stereo& out, Rng&)
{
    mix(out, bell(out.rate, 0.3, noteHz(69), 4.0, 0.8, 0.08), 0.0, 0.8);  // A4
    mix(out, bell(out.rate, 0.45, noteHz(76), 4.0, 0.8, 0.1), 0.16, 0.8); // E5
}

void waterDrops(Stereo& out, Rng& rng)
{
    for (int i = 0; i < 3; ++i) {
        // The pitch starts at from and climbs toward to with a 12 ms time constant. For example,
        // from 600 and a factor of 2.5 give a drop rising toward 1500 Hz.
        const double from = rng.range(500, 800), to = from * rng.range(2.0, 2.8);
        Phase p(out.rate);
        const Signal drop = render(out.rate, 0.2, [&](double t) {
            const double f = to - (to - from) * std::exp(-t / 0.012); // the bubble's pitch rises
            return attackDecay(t, 0.001, 0.04) * std::sin(kTwoPi * p.advance(f));
        });
        // Drops begin at 0.08, 0.35 and 0.62 s. The last, 0.2 s long, ends at 0.82 s, within 0.95
        // s.
        mix(out, drop, 0.08 + 0.27 * i, 0.8, rng.bipolar() * 0.7);
    }
}

void riseWhoosh(Stereo& out, Rng& rng)
{
    // The band's centre rises tenfold every 0.44 s, reaching about 3.2 kHz by the noise's end at
    // 0.4 s.
    Signal s = filtered(
        noise(out.rate, 0.4, rng), out.rate, K::BandPass,
        [](double t) { return 400 * std::pow(10.0, t / 0.44); }, 2.0);
    shape(s, out.rate, [](double t) { return std::sin(M_PI * t / 0.4); });
    mixMoving(out, s, 0.0, 1.0, -0.7, 0.7);
}

namespace
{
// A slide whistle: a pure tone with a little breath, pitch following hz(t).
Signal whistle(int rate, double seconds, const std::function<double(double)>& hz, Rng& rng)
{
    Phase p(rate);
    // The breath is band-passed by the same hz curve, so it follows the whistle's pitch.
    const Signal breath = filtered(noise(rate, seconds, rng), rate, K::BandPass, hz, 6.0);
    Signal s = render(rate, seconds, [&](double t) {
        return std::sin(kTwoPi * p.advance(hz(t) * (1 + 0.01 * std::sin(kTwoPi * 6 * t))));
    });
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float((s[i] + 0.8 * breath[i]) * adsr(double(i) / rate, 0.03, 0.2, 0.8, seconds - 0.06, 0.02));
    return s;
}
} // namespace

void slideUp(Stereo& out, Rng& rng)
{
    // The pitch triples over 0.44 s, from 600 to 1800 Hz.
    mix(out,
        whistle(
            out.rate, 0.44, [](double t) { return 600 * std::pow(3.0, t / 0.44); }, rng),
        0.0, 1.0);
}

void slideDownUp(Stereo& out, Rng& rng)
{
    const Signal s = whistle(
        out.rate, 0.94,
        [](double t) {
            // Both branches give 500 Hz at 0.55 s, so the turn has no jump. The rise then reaches
            // 1200 Hz at 0.94 s.
            return t < 0.55 ? 1800 * std::pow(500.0 / 1800, t / 0.55)
                            : 500 * std::pow(2.4, (t - 0.55) / 0.39);
        },
        rng);
    mixMoving(out, s, 0.0, 1.0, 0.5, -0.5);
}

void savedChime(Stereo& out, Rng& rng)
{
    // A short whir, as of something being put away, then three rising bell notes.
    Signal whir = filtered(
        noise(out.rate, 0.35, rng), out.rate, K::BandPass, [](double t) { return 300 + 2400 * t; }, 3.0);
    shape(whir, out.rate,
          [](double t) { return std::sin(M_PI * t / 0.35) * (0.7 + 0.3 * std::sin(kTwoPi * 30 * t)); });
    mix(out, whir, 0.0, 0.5);
    const int notes[] = {72, 79, 84};
    // The bells enter at 0.35, 0.48 and 0.61 s, as the 0.35 s whir ends. The last rings out by
    // 1.36 s, inside the 1.40 s buffer.
    for (int i = 0; i < 3; ++i)
        mix(out, bell(out.rate, 0.75, noteHz(notes[i]), 2.0, 1.2, 0.25), 0.35 + 0.13 * i, 0.5);
}

void fallingChime(Stereo& out, Rng&)
{
    mix(out, bell(out.rate, 0.5, noteHz(88), 3.5, 1.5, 0.18), 0.0, 0.7);   // E6
    mix(out, bell(out.rate, 0.65, noteHz(84), 3.5, 1.5, 0.22), 0.16, 0.7); // C6
}

} // namespace tzgen::fx
