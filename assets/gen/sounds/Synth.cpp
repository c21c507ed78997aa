// The synthesizer's building blocks.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace tzgen::synth
{

double noteHz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Stereo::Stereo(int sampleRate, double seconds)
    : rate(sampleRate), left(size_t(std::lround(seconds * sampleRate))), right(left.size())
{
}

void mixMoving(Stereo& out, const Signal& voice, double startSeconds, double gain, double panFrom,
               double panTo)
{
    const long start = std::lround(startSeconds * out.rate);
    const double n = double(std::max<size_t>(voice.size(), 1));
    const bool moving = panFrom != panTo;
    double toLeft = 0, toRight = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const long j = start + long(i);
        if (moving || i == 0) {
            const double pan = panFrom + (panTo - panFrom) * double(i) / n;
            const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * M_PI;
            toLeft = gain * std::cos(angle);
            toRight = gain * std::sin(angle);
        }
        if (j < 0 || j >= out.frames())
            continue;
        out.left[size_t(j)] += float(voice[i] * toLeft);
        out.right[size_t(j)] += float(voice[i] * toRight);
    }
}

void mix(Stereo& out, const Signal& voice, double startSeconds, double gain, double pan)
{
    mixMoving(out, voice, startSeconds, gain, pan, pan);
}

void finish(Stereo& out, double gain)
{
    const double scale = gain;
    const int fade = std::min(out.frames(), out.rate / 100); // 10 ms: no click at the cut
    for (int i = 0; i < out.frames(); ++i) {
        double g = scale;
        if (i >= out.frames() - fade)
            g *= double(out.frames() - 1 - i) / fade;
        out.left[size_t(i)] = float(out.left[size_t(i)] * g);
        out.right[size_t(i)] = float(out.right[size_t(i)] * g);
    }
}

Signal render(int rate, double seconds, const std::function<double(double)>& f)
{
    Signal s(size_t(std::lround(seconds * rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(f(double(i) / rate));
    // A voice cut off mid-swing clicks: the last 3 ms always fade out.
    const size_t fade = std::min(s.size(), size_t(rate * 3 / 1000) + 1);
    for (size_t k = 0; k < fade; ++k)
        s[s.size() - 1 - k] *= float(k) / float(fade);
    return s;
}

double Phase::advance(double hz)
{
    const double now = turns_;
    turns_ += hz / rate_;
    turns_ -= std::floor(turns_);
    return now;
}

double attackDecay(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

double adsr(double t, double attack, double decay, double sustain, double hold, double release)
{
    if (t < 0)
        return 0;
    double level;
    if (t < attack)
        level = t / attack;
    else
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    if (t > hold)
        level *= std::exp(-(t - hold) / release);
    return level;
}

double smoothStep(double t, double from, double to)
{
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

namespace
{

// The Bessel function of the first kind J_n(x), from its power series (ample for the indices of
// the bells and brass, under 4).
double besselJ(int n, double x)
{
    const int order = std::abs(n);
    double term = 1.0;
    for (int i = 1; i <= order; ++i)
        term *= x / 2 / i; // (x/2)^n / n!
    double sum = term;
    for (int m = 1; m < 40 && std::abs(term) > 1e-16; ++m) {
        term *= -(x / 2) * (x / 2) / (double(m) * double(m + order));
        sum += term;
    }
    return n < 0 && order % 2 ? -sum : sum;
}

// Frequency modulation written out as its partials: sin(carrier + index sin(modulator)) is the sum
// over k of J_k(index) sin(carrier + k modulator). Summing them one by one lets the partials at or
// above half the rate be left out; computed as one sine, they would fold back as tones that do
// not belong to the sound. The phases come in turns; the weights are worked out every 8 samples.
class FmPartials
{
  public:
    FmPartials(int rate, double maxIndex) : rate_(rate), reach_(int(std::ceil(maxIndex)) + 8) {}
    double operator()(size_t i, double carrierTurns, double modulatorTurns, double carrierHz,
                      double modulatorHz, double index)
    {
        if (i % 8 == 0 || weights_.empty()) {
            weights_.clear();
            for (int k = -reach_; k <= reach_; ++k)
                weights_.push_back(std::abs(carrierHz + k * modulatorHz) < 0.5 * rate_ ? besselJ(k, index)
                                                                                       : 0.0);
        }
        double sum = 0;
        for (int k = -reach_; k <= reach_; ++k) {
            const double w = weights_[size_t(k + reach_)];
            if (w != 0.0)
                sum += w * std::sin(kTwoPi * (carrierTurns + k * modulatorTurns));
        }
        return sum;
    }

  private:
    int rate_, reach_;
    std::vector<double> weights_;
};

} // namespace

Signal bell(int rate, double seconds, double hz, double ratio, double index, double decay)
{
    // The decays run as per-sample factors: the same curves as exp(-t / tau), without an exp call
    // for every sample of every bell.
    Signal s(size_t(std::lround(seconds * rate)));
    const double attack = 0.002 * rate;
    const double fall = std::exp(-1.0 / (decay * rate));
    const double dull = std::exp(-1.0 / (decay * 0.4 * rate));
    double level = 1.0, brightness = index;
    FmPartials partials(rate, index);
    // The last fifth is damped away, so that a bell ends in silence at its own end.
    const size_t damped = s.size() - s.size() / 5;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        double env = double(i) < attack ? double(i) / attack : (level *= fall);
        if (i > damped)
            env *= 0.5 + 0.5 * std::cos(M_PI * double(i - damped) / double(s.size() - damped));
        s[i] = float(env * partials(i, hz * t, hz * ratio * t, hz, hz * ratio, brightness));
        brightness *= dull;
    }
    return s;
}

Signal brass(int rate, double seconds, double hz, double vibrato)
{
    Phase phase(rate);
    FmPartials partials(rate, 2.6);
    size_t i = 0;
    return render(rate, seconds, [=, &i](double t) mutable {
        const double env = adsr(t, 0.03, 0.12, 0.75, seconds - 0.1, 0.025);
        const double f = hz * (1.0 + vibrato * std::sin(kTwoPi * 5.5 * t) * smoothStep(t, 0.15, 0.4));
        const double turns = phase.advance(f);
        return env * partials(i++, turns, turns, f, f, 2.6 * env);
    });
}

namespace
{

// The coefficient of a first-order all-pass filter whose delay at the angular frequency w (radians
// a sample) is the given number of samples (0.1 to 1.1), found by halving the interval.
double allPassFor(double delay, double w)
{
    auto delayOf = [w](double c) { // the phase delay of (c + z^-1) / (1 + c z^-1)
        const double phase =
            std::atan2(-std::sin(w), c + std::cos(w)) - std::atan2(-c * std::sin(w), 1 + c * std::cos(w));
        return -phase / w;
    };
    double lo = -0.95, hi = 0.999; // the delay falls as the coefficient grows
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (delayOf(mid) > delay ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

namespace
{

// The loop's loss filter, (1 - s) x[n] + s x[n-1]: its gain and its delay in samples at the
// angular frequency w.
double lossGain(double s, double w)
{
    return std::sqrt((1 - s) * (1 - s) + s * s + 2 * s * (1 - s) * std::cos(w));
}

double lossDelay(double s, double w)
{
    return std::atan2(s * std::sin(w), (1 - s) + s * std::cos(w)) / w;
}

} // namespace

Signal pluck(int rate, double seconds, double hz, double ringSeconds, Rng& rng)
{
    // Each trip round the loop the note must lose what makes it fall 20 dB in ringSeconds. The
    // loss filter averages neighbouring samples, which dulls high notes far too fast (a top note
    // would die in a few milliseconds); so it averages less for them, and low notes, which it
    // spares, lose the rest by plain damping.
    const double w = kTwoPi * hz / rate;
    const double perTrip = std::pow(10.0, -1.0 / (ringSeconds * hz));
    double smoothing = 0.5;
    if (lossGain(smoothing, w) < perTrip) {
        double lo = 0.0, hi = 0.5; // the gain falls as the smoothing grows
        for (int i = 0; i < 50; ++i) {
            const double mid = 0.5 * (lo + hi);
            (lossGain(mid, w) * 0.9999 > perTrip ? lo : hi) = mid;
        }
        smoothing = lo;
    }
    const double damping = perTrip / lossGain(smoothing, w);
    // The loop's delay must be one period: whole samples in the line, the loss filter's own
    // delay, and the rest in an all-pass tuned at the note itself.
    const double period = rate / hz;
    const double filterDelay = lossDelay(smoothing, w);
    int whole = std::max(2, int(std::floor(period - filterDelay)));
    double fraction = period - filterDelay - whole;
    if (fraction < 0.1 && whole > 2) {
        --whole;
        fraction += 1;
    }
    const double c = allPassFor(std::max(0.1, fraction), w);
    // The pluck: noise without a constant part (a string at rest has none), so the note swings
    // about zero from its first sample; a finger, not a pick, so it is smoothed twice round the
    // string, and the upper partials, which die first, do not make a blip of the start.
    std::vector<double> line(static_cast<size_t>(whole));
    double mean = 0;
    for (double& v : line)
        mean += (v = rng.bipolar()) / whole;
    for (double& v : line)
        v -= mean;
    for (int pass = 0; pass < 2; ++pass) {
        const double first = line[0];
        for (size_t i = 0; i < line.size(); ++i)
            line[i] = 0.5 * (line[i] + (i + 1 < line.size() ? line[i + 1] : first));
    }
    Signal s(size_t(std::lround(seconds * rate)));
    const double attack = 0.002 * rate; // the finger leaves the string in 2 ms, not at once
    double previous = 0, averagedBefore = 0, passedBefore = 0;
    size_t k = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double out = line[k];
        s[i] = float(out * std::min(1.0, double(i) / attack));
        const double averaged = damping * ((1 - smoothing) * out + smoothing * previous);
        const double passed = c * averaged + averagedBefore - c * passedBefore;
        previous = out;
        averagedBefore = averaged;
        passedBefore = passed;
        line[k] = passed;
        k = (k + 1) % line.size();
    }
    return s;
}

Signal saw(int rate, double seconds, const std::function<double(double)>& hz)
{
    // A naive ramp with its jump smoothed over two samples (polyBLEP): cheap, and free of the
    // worst of the aliasing that a plain ramp folds back at these low rates.
    Phase phase(rate);
    return render(rate, seconds, [&](double t) {
        const double f = hz(t);
        const double dt = f / rate;
        const double p = phase.advance(f);
        double v = 2.0 * p - 1.0;
        if (p < dt) {
            const double x = p / dt;
            v -= x + x - x * x - 1.0;
        } else if (p > 1.0 - dt) {
            const double x = (p - 1.0) / dt;
            v -= x * x + x + x + 1.0;
        }
        return v * 0.5;
    });
}

Signal noise(int rate, double seconds, Rng& rng)
{
    Signal s(size_t(std::lround(seconds * rate)));
    for (float& v : s)
        v = float(rng.bipolar());
    return s;
}

void Biquad::tune(double hz, double q)
{
    hz = std::clamp(hz, 10.0, 0.45 * rate_);
    const double w = kTwoPi * hz / rate_;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0, b1, b2;
    switch (kind_) {
    case Kind::LowPass:
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        break;
    case Kind::HighPass:
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        break;
    default:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return float(y);
}

Signal filtered(const Signal& in, int rate, Biquad::Kind kind, const std::function<double(double)>& hz,
                double q)
{
    Biquad f(kind, rate, hz(0), q);
    Signal out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (i % 16 == 0)
            f.tune(hz(double(i) / rate), q);
        out[i] = f.process(in[i]);
    }
    return out;
}

void shape(Signal& s, int rate, const std::function<double(double)>& env)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(s[i] * env(double(i) / rate));
}

} // namespace tzgen::synth
