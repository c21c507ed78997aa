// A small synthesizer for the effects: oscillators and envelopes, filters, noise drawn from the
// generator's random source, and a stereo buffer to mix voices into. Everything is plain arithmetic, so the
// same code gives the same bytes on every machine.
#pragma once

#include "../Random.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tzgen::synth
{

constexpr double kTwoPi = 6.283185307179586;

// The frequency of a MIDI key (A4 = 69 = 440 Hz).
double noteHz(int midiNote);

using Signal = std::vector<float>;

// What an effect is drawn into before it is coded: two channels (mono effects use their sum).
struct Stereo {
    int rate = 0;
    std::vector<float> left, right;
    Stereo(int sampleRate, double seconds);
    int frames() const { return int(left.size()); }
};

// Adds a mono voice at a start time, panned from -1 (left) to +1 (right) with equal power.
void mix(Stereo& out, const Signal& voice, double startSeconds, double gain = 1.0, double pan = 0.0);
// Adds a voice whose pan moves from panFrom to panTo over its length.
void mixMoving(Stereo& out, const Signal& voice, double startSeconds, double gain, double panFrom,
               double panTo);
// Scales by a gain, and fades the last milliseconds to nothing.
void finish(Stereo& out, double gain);

// Samples of f(t) for t = 0, 1/rate, ... over the given length.
Signal render(int rate, double seconds, const std::function<double(double)>& f);
// A running phase for oscillators whose frequency moves.
class Phase
{
  public:
    explicit Phase(int rate) : rate_(rate) {}
    double advance(double hz); // returns the phase before the step, in turns (0..1)

  private:
    int rate_;
    double turns_ = 0;
};

// Envelopes of time t (seconds).
double attackDecay(double t, double attack, double decay); // linear rise, exponential fall
double adsr(double t, double attack, double decay, double sustain, double hold, double release);
double smoothStep(double t, double from, double to); // 0 before, 1 after, S-shaped between

// A bell or mallet: frequency-modulated sine whose brightness dies faster than its loudness. Like
// the brass, it leaves out the partials above half the rate rather than folding them back.
Signal bell(int rate, double seconds, double hz, double ratio, double index, double decay);
// A brass-like note: the modulation follows the loudness, so attacks blare and releases mellow.
Signal brass(int rate, double seconds, double hz, double vibrato = 0.0);
// A plucked string (Karplus-Strong) whose note falls 20 dB in ringSeconds, high or low.
Signal pluck(int rate, double seconds, double hz, double ringSeconds, Rng& rng);
// A band-limited sawtooth with a moving pitch (hz(t)), for voices and buzzers.
Signal saw(int rate, double seconds, const std::function<double(double)>& hz);
Signal noise(int rate, double seconds, Rng& rng);

// Second-order filter sections (the usual audio cookbook forms).
class Biquad
{
  public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, int rate, double hz, double q) : kind_(kind), rate_(rate) { tune(hz, q); }
    void tune(double hz, double q);
    float process(float x);

  private:
    Kind kind_;
    int rate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
// Runs a signal through a filter whose centre moves with time (hz(t)).
Signal filtered(const Signal& in, int rate, Biquad::Kind kind, const std::function<double(double)>& hz,
                double q);
// Multiplies a signal by an envelope of time.
void shape(Signal& s, int rate, const std::function<double(double)>& env);

} // namespace tzgen::synth
