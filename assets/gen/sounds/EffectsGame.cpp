// Recipes of the game's event sounds: celebrations, refusals, rewards and the strike.
#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace tzgen::fx
{

using namespace synth;
using K = Biquad::Kind;

namespace
{

Signal marimba(int rate, double seconds, double hz)
{
    const Signal body = bell(rate, seconds, hz, 4.0, 0.8, 0.22);
    Signal s = render(rate, seconds,
                      [=](double t) { return attackDecay(t, 0.002, 0.35) * std::sin(kTwoPi * hz * t); });
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.6f * s[i] + 0.5f * body[i];
    return s;
}

// A timpani stroke: a low sine whose pitch sags a little as it rings.
Signal timpani(int rate, double seconds, double hz)
{
    Phase p(rate);
    return render(rate, seconds, [&](double t) {
        const double f = hz * (1.0 + 0.08 * std::exp(-t * 20));
        const double x = kTwoPi * p.advance(f);
        return attackDecay(t, 0.003, 0.35) * (std::sin(x) + 0.3 * std::sin(1.5 * x));
    });
}

} // namespace

void fanfare(Stereo& out, Rng& rng)
{
    const int r = out.rate;
    struct Note {
        double at;
        int key;
        double length;
    };
    // Ta-ta-ta-taaa, ta, ta-ta, taaaa: a trumpet call in C major ending on a held chord.
    const Note call[] = {{0.00, 67, 0.13}, {0.15, 67, 0.13}, {0.30, 67, 0.13}, {0.45, 72, 0.40},
                         {0.90, 76, 0.20}, {1.12, 74, 0.13}, {1.27, 76, 0.13}, {1.42, 79, 1.60}};
    for (const Note& n : call)
        mix(out, brass(r, n.length, noteHz(n.key), n.length > 1 ? 0.006 : 0.0), n.at, 0.5);
    mix(out, brass(r, 0.40, noteHz(64)), 0.45, 0.3);        // the second trumpet under the first long note
    mix(out, brass(r, 1.60, noteHz(76), 0.005), 1.42, 0.3); // the closing chord C-E-G
    mix(out, brass(r, 1.60, noteHz(72), 0.004), 1.42, 0.3);
    mix(out, brass(r, 1.60, noteHz(48)), 1.42, 0.35);
    mix(out, timpani(r, 0.6, noteHz(43)), 0.45, 0.6);
    mix(out, timpani(r, 1.2, noteHz(36)), 1.42, 0.7);
    Signal cymbal = filtered(
        noise(r, 1.6, rng), r, K::HighPass, [](double) { return 2500.0; }, 0.7);
    shape(cymbal, r, [](double t) { return attackDecay(t, 0.005, 0.5); });
    mix(out, cymbal, 1.42, 0.25);
}

void crowdCheer(Stereo& out, Rng& rng)
{
    const int r = out.rate;
    const double length = out.frames() / double(r);
    // Voices: each "wooo!" rises at the start, wobbles, and dies away; two formant bands make it
    // sound like an open mouth rather than a buzzer.
    for (int v = 0; v < 14; ++v) {
        const double base = rng.range(170, 340);
        const double rise = rng.range(0.2, 0.45);
        const double vibrato = rng.range(4.5, 7.0);
        const double start = rng.range(0.0, 0.3);
        const double seconds = rng.range(1.4, length - start - 0.1);
        Signal voice = saw(r, seconds, [=](double t) {
            const double contour = 1 + rise * smoothStep(t, 0.0, 0.3) - 0.15 * smoothStep(t, 0.4, seconds);
            return base * contour * (1 + 0.02 * std::sin(kTwoPi * vibrato * t));
        });
        const double f1 = rng.range(650, 850), f2 = rng.range(1100, 1700);
        const Signal a = filtered(
            voice, r, K::BandPass, [=](double) { return f1; }, 4.0);
        const Signal b = filtered(
            voice, r, K::BandPass, [=](double t) { return f2 * (1 + 0.2 * smoothStep(t, 0, 0.3)); }, 5.0);
        for (size_t i = 0; i < voice.size(); ++i)
            voice[i] = a[i] + 0.7f * b[i];
        shape(voice, r, [=](double t) { return adsr(t, 0.08, 0.4, 0.55, seconds - 0.3, 0.15); });
        mix(out, voice, start, 0.32, rng.bipolar() * 0.8);
    }
    // The crowd's murmur under it all.
    Signal murmur = filtered(
        noise(r, length, rng), r, K::LowPass, [](double) { return 900.0; }, 0.7);
    shape(murmur, r, [=](double t) { return smoothStep(t, 0, 0.3) * (1 - smoothStep(t, 1.6, length)); });
    mix(out, murmur, 0.0, 0.25, -0.3);
    mix(out, murmur, 0.013, 0.25, 0.3);
    // Applause: every clapper claps at their own pace, slightly unsteady, until they tire.
    for (int c = 0; c < 20; ++c) {
        const double period = rng.range(0.17, 0.28);
        const double stop = rng.range(1.7, length - 0.1);
        const double pan = rng.bipolar() * 0.9;
        const double centre = rng.range(900, 2300);
        const double loud = rng.range(0.5, 1.0);
        for (double t = rng.range(0.05, 0.35); t < stop; t += period * rng.range(0.9, 1.1)) {
            Signal clap = filtered(
                noise(r, 0.03, rng), r, K::BandPass, [=](double) { return centre; }, 1.1);
            shape(clap, r, [](double x) { return attackDecay(x, 0.0008, 0.006); });
            const double fade = 1 - 0.6 * smoothStep(t, 1.5, stop);
            mix(out, clap, t, 0.9 * loud * fade, pan);
        }
    }
}

void buzzer(Stereo& out, Rng&)
{
    const int r = out.rate;
    // Two rough "eh-eh" buzzes: two sawtooths a little apart beat against each other.
    for (int i = 0; i < 2; ++i) {
        Signal a = saw(r, 0.42, [](double) { return 110.0; });
        const Signal b = saw(r, 0.42, [](double) { return 116.5; });
        for (size_t k = 0; k < a.size(); ++k)
            a[k] += b[k];
        Signal buzz = filtered(
            a, r, K::LowPass, [](double) { return 1800.0; }, 0.9);
        shape(buzz, r, [](double t) { return adsr(t, 0.008, 0.1, 0.85, 0.34, 0.012); });
        mix(out, buzz, 0.55 * i, 1.0);
    }
}

void sadTrombone(Stereo& out, Rng&)
{
    const int r = out.rate;
    // Wah, wah, wah, waaah: four falling semitones through a muted trombone.
    struct Note {
        double at;
        int key;
        double length;
    };
    const Note notes[] = {{0.0, 62, 0.34}, {0.38, 61, 0.34}, {0.76, 60, 0.34}, {1.14, 59, 0.72}};
    for (const Note& n : notes) {
        const double len = n.length;
        Signal tone = brass(r, len, noteHz(n.key - 12), len > 0.5 ? 0.025 : 0.0);
        Signal muted = filtered(
            tone, r, K::LowPass,
            [=](double t) { return 350 + 1500 * std::sin(M_PI * std::min(1.0, t / len)); }, 2.0);
        mix(out, muted, n.at, 1.0);
    }
}

void strikeDrop(Stereo& out, Rng&)
{
    const int r = out.rate;
    // A falling "bwoop": something went wrong.
    Signal tone = saw(r, 0.36, [](double t) { return 520 * std::exp(-t * 3.6); });
    Signal s = filtered(
        tone, r, K::LowPass, [](double t) { return 2600 * std::exp(-t * 3.0); }, 1.5);
    shape(s, r, [](double t) { return adsr(t, 0.01, 0.15, 0.7, 0.26, 0.02); });
    mix(out, s, 0.0, 1.0);
}

void bling(Stereo& out, Rng&)
{
    const int r = out.rate;
    mix(out, bell(r, 0.6, noteHz(83), 2.0, 1.6, 0.18), 0.0, 0.6, -0.3); // B5
    mix(out, bell(r, 0.58, noteHz(88), 2.0, 1.6, 0.2), 0.09, 0.6, 0.3); // E6
    // A shimmer of two high partials trembling together.
    const Signal shimmer = render(r, 0.55, [](double t) {
        const double env = attackDecay(t, 0.03, 0.15) * (0.6 + 0.4 * std::sin(kTwoPi * 18 * t));
        return env * (std::sin(kTwoPi * 2637 * t) + std::sin(kTwoPi * 3960 * t));
    });
    mix(out, shimmer, 0.09, 0.12, 0.0);
}

void marimbaRise(Stereo& out, Rng&)
{
    const int notes[] = {72, 76, 79}; // C5 E5 G5, then the octave
    for (int i = 0; i < 3; ++i)
        mix(out, marimba(out.rate, 0.5, noteHz(notes[i])), 0.1 * i, 0.7);
    mix(out, marimba(out.rate, 0.85, noteHz(84)), 0.32, 0.9);
}

void sparkleRun(Stereo& out, Rng&)
{
    const int run[] = {79, 81, 83, 84, 86, 88, 90, 91}; // a xylophone up G major
    for (int i = 0; i < 8; ++i)
        mix(out, bell(out.rate, 0.2, noteHz(run[i]), 3.0, 1.0, 0.05), 0.035 * i, 0.5);
    for (int key : {79, 83, 86, 91}) // and a G-major bell chord
        mix(out, bell(out.rate, 0.45, noteHz(key), 3.5, 1.4, 0.15), 0.3, 0.35);
}

} // namespace tzgen::fx
