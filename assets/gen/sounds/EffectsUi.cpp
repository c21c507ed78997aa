// Recipes of the interface sounds: ticks, clicks, whooshes and chimes.
#include "Effects.h"

#include <cmath>

namespace tzgen::fx
{

using namespace synth;
using K = Biquad::Kind;

namespace
{

// A short bright click: a burst of high noise and a damped ping.
Signal click(int rate, double hz, double decay, Rng& rng)
{
    Signal n = filtered(
        noise(rate, 0.02, rng), rate, K::HighPass, [](double) { return 3000.0; }, 0.7);
    shape(n, rate, [](double t) { return attackDecay(t, 0.0003, 0.003); });
    const Signal ping = bell(rate, decay * 6, hz, 2.3, 1.2, decay);
    Signal s(ping.size());
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = ping[i] + (i < n.size() ? 0.6f * n[i] : 0.0f);
    return s;
}

// Noise through a band-pass whose centre glides from f0 to f1 (exponentially), swelling to its
// loudest at the given moment.
Signal swish(int rate, double seconds, double f0, double f1, double q, double loudestAt, Rng& rng)
{
    Signal s = filtered(
        noise(rate, seconds, rng), rate, K::BandPass,
        [=](double t) { return f0 * std::pow(f1 / f0, t / seconds); }, q);
    shape(s, rate, [=](double t) {
        return t < loudestAt ? std::pow(t / loudestAt, 2.0) : std::exp(-(t - loudestAt) / (0.22 * seconds));
    });
    return s;
}

// A whoosh past the listener: a narrow band rising then falling in pitch (the passing), with a
// faint whistle on the band's centre.
Signal passBy(int rate, double seconds, double low, double high, Rng& rng)
{
    auto centre = [=](double t) {
        const double x = t / seconds;
        return low + (high - low) * std::sin(M_PI * std::min(1.0, x * 1.3));
    };
    Signal s = filtered(noise(rate, seconds, rng), rate, K::BandPass, centre, 5.0);
    Phase whistle(rate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        s[i] = float(s[i] + 0.12 * std::sin(kTwoPi * whistle.advance(centre(t))));
    }
    shape(s, rate, [=](double t) { return std::sin(M_PI * std::min(1.0, t / (0.8 * seconds))); });
    return s;
}

} // namespace

void hoverTick(Stereo& out, Rng& rng)
{
    const Signal tick = click(out.rate, noteHz(96), 0.012, rng); // C7, gone in a few ms
    mix(out, tick, 0.0, 0.8, -0.15);
    mix(out, bell(out.rate, 0.3, noteHz(91), 1.0, 0.3, 0.05), 0.004, 0.35, 0.2); // a soft glint
    mix(out, tick, 0.085, 0.15, 0.5);                                            // a faint echo
}

void listClick(Stereo& out, Rng& rng)
{
    mix(out, click(out.rate, 1900, 0.01, rng), 0.0, 1.0, -0.2);
    mix(out, click(out.rate, 1450, 0.012, rng), 0.07, 0.8, 0.2);
}

void acceptPop(Stereo& out, Rng& rng)
{
    const int r = out.rate;
    mix(out, bell(r, 0.08, 700, 1.4, 1.0, 0.018), 0.0, 0.7); // a woody tock
    mix(out, click(r, 2600, 0.004, rng), 0.0, 0.3);
    mix(out, bell(r, 0.36, noteHz(88), 1.0, 0.5, 0.09), 0.045, 0.6); // then a bright E6 ping
    mix(out, bell(r, 0.3, noteHz(100), 1.0, 0.2, 0.05), 0.045, 0.2); // and its octave
}

void countdownTick(Stereo& out, Rng& rng)
{
    const int r = out.rate;
    mix(out, bell(r, 0.1, 1250, 2.76, 1.4, 0.014), 0.0, 1.0); // a wood-block tick
    mix(out, click(r, 2900, 0.004, rng), 0.0, 0.5);
    mix(out, swish(r, 0.26, 3200, 500, 2.0, 0.08, rng), 0.06, 0.4); // zooming away
}

void closeWhoosh(Stereo& out, Rng& rng)
{
    const int r = out.rate;
    mixMoving(out, swish(r, 0.75, 3000, 250, 2.5, 0.35, rng), 0.0, 1.0, -0.8, 0.8);
    // The door settling: a low thud dropping in pitch.
    Phase p(r);
    const Signal thud = render(r, 0.3, [&](double t) {
        return attackDecay(t, 0.004, 0.09) * std::sin(kTwoPi * p.advance(85 * std::exp(-t * 2.5)));
    });
    mix(out, thud, 0.52, 0.9, 0.5);
}

void swishUp(Stereo& out, Rng& rng)
{
    mixMoving(out, swish(out.rate, 0.4, 500, 5000, 1.8, 0.14, rng), 0.0, 1.0, -0.6, 0.6);
    Signal flap = filtered(
        noise(out.rate, 0.06, rng), out.rate, K::LowPass, [](double) { return 500.0; }, 1.0);
    shape(flap, out.rate, [](double t) { return attackDecay(t, 0.002, 0.012); });
    mix(out, flap, 0.2, 1.4, 0.6);
}

void swishDown(Stereo& out, Rng& rng)
{
    mixMoving(out, swish(out.rate, 0.45, 6000, 700, 1.8, 0.2, rng), 0.0, 1.0, 0.6, -0.6);
    mix(out, click(out.rate, 1700, 0.006, rng), 0.3, 0.35, -0.6); // the card lands
}

void whooshLeft(Stereo& out, Rng& rng)
{
    mixMoving(out, passBy(out.rate, 0.45, 900, 2200, rng), 0.0, 1.0, -1.0, 1.0);
}

void whooshRight(Stereo& out, Rng& rng)
{
    mixMoving(out, passBy(out.rate, 0.45, 600, 1500, rng), 0.0, 1.0, 1.0, -1.0);
}

void menuChime(Stereo& out, Rng&)
{
    const int r = out.rate;
    const int notes[] = {79, 84, 88}; // G5 C6 E6
    for (int i = 0; i < 3; ++i)
        mix(out, bell(r, 1.0, noteHz(notes[i]), 3.5, 1.8, 0.22), 0.14 * i, 0.55, -0.5 + 0.5 * i);
    mix(out, bell(r, 0.7, noteHz(96), 3.5, 1.0, 0.15), 0.44, 0.2, 0.3); // a high glint on top
    // A warm C-major bed under the bells, settling with them.
    const Signal bed = render(r, 1.2, [](double t) {
        const double env = adsr(t, 0.08, 0.25, 0.5, 0.5, 0.12);
        return env * (std::sin(kTwoPi * noteHz(60) * t) + 0.6 * std::sin(kTwoPi * noteHz(67) * t));
    });
    mix(out, bed, 0.0, 0.18);
}

Signal harpString(int rate, int key, Rng& rng)
{
    return pluck(rate, 0.33, noteHz(key), 0.14, rng);
}

void readyFlourish(Stereo& out, Rng& rng)
{
    for (int i = 0; i < 6; ++i)
        mix(out, harpString(out.rate, kHarpRun[i], rng), 0.035 * i, 0.45, -0.7 + 0.28 * i);
    // A gentle glint on top, gone with the strings.
    mix(out, bell(out.rate, 0.28, noteHz(96), 1.0, 0.3, 0.06), 0.21, 0.3, 0.6);
}

void wahWah(Stereo& out, Rng&)
{
    const int r = out.rate;
    Signal tone = saw(r, 0.6, [](double t) { return 220.0 * (1 + 0.012 * std::sin(kTwoPi * 6 * t)); });
    const Signal fifth = saw(r, 0.6, [](double t) { return 330.0 * (1 + 0.012 * std::sin(kTwoPi * 6 * t)); });
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] += 0.6f * fifth[i];
    // Two "wa"s: the filter opens and closes twice.
    Signal wa = filtered(
        tone, r, K::BandPass, [](double t) { return 350 + 1700 * std::pow(std::sin(M_PI * t / 0.3), 2.0); },
        3.5);
    shape(wa, r, [](double t) { return adsr(t, 0.02, 0.2, 0.8, 0.45, 0.03); });
    mixMoving(out, wa, 0.0, 1.0, -0.4, 0.4);
}

} // namespace tzgen::fx
