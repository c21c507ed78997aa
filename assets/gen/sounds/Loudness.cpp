// The ear's weighting as two filter sections designed for the signal's own rate, and the gated
// means and percentiles of the blocks.
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace tzgen::loudness
{

namespace
{

struct Section {
    double b0, b1, b2, a1, a2;
};

// The standard's two stages, designed for any rate through the bilinear transform: a high shelf
// of +4 dB above about 1.7 kHz (the head), then a high pass at 38 Hz.
Section headShelf(int rate)
{
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Section lowCut(int rate)
{
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

void run(const Section& s, std::vector<double>& x)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
        const double y = s.b0 * v + s.b1 * x1 + s.b2 * x2 - s.a1 * y1 - s.a2 * y2;
        x2 = x1, x1 = v;
        y2 = y1, y1 = y;
        v = y;
    }
}

} // namespace

std::vector<float> kWeighted(const std::vector<float>& interleaved, int channels, int rate)
{
    const size_t frames = interleaved.size() / size_t(channels);
    std::vector<float> out(interleaved.size());
    std::vector<double> x(frames);
    for (int c = 0; c < channels; ++c) {
        for (size_t f = 0; f < frames; ++f)
            x[f] = interleaved[f * size_t(channels) + size_t(c)];
        run(headShelf(rate), x);
        run(lowCut(rate), x);
        for (size_t f = 0; f < frames; ++f)
            out[f * size_t(channels) + size_t(c)] = float(x[f]);
    }
    return out;
}

std::vector<double> blockPowers(const std::vector<float>& weighted, int channels, int rate, double window,
                                double hop, size_t fromFrame, size_t toFrame)
{
    const size_t frames = std::min(toFrame, weighted.size() / size_t(channels));
    const size_t length = size_t(std::lround(window * rate)), step = size_t(std::lround(hop * rate));
    // Running sums of squares, so that overlapping blocks cost no more than the signal.
    std::vector<double> sums(1, 0.0);
    for (size_t f = fromFrame; f < frames; ++f) {
        double square = 0;
        for (int c = 0; c < channels; ++c) {
            const double v = weighted[f * size_t(channels) + size_t(c)];
            square += v * v;
        }
        sums.push_back(sums.back() + square);
    }
    std::vector<double> out;
    for (size_t at = 0; at + length < sums.size(); at += step)
        out.push_back((sums[at + length] - sums[at]) / double(length));
    return out;
}

double lufs(double power)
{
    return -0.691 + 10.0 * std::log10(std::max(power, 1e-13));
}

namespace
{

// The blocks at or above -70 LUFS and, of those, the ones no more than gap LU under their mean.
std::vector<double> gated(const std::vector<double>& powers, double gap)
{
    std::vector<double> loud;
    for (double p : powers)
        if (lufs(p) >= -70.0)
            loud.push_back(p);
    if (loud.empty())
        return loud;
    double mean = 0;
    for (double p : loud)
        mean += p / double(loud.size());
    const double floor = lufs(mean) - gap;
    std::vector<double> kept;
    for (double p : loud)
        if (lufs(p) >= floor)
            kept.push_back(p);
    return kept;
}

} // namespace

double integrated(const std::vector<double>& momentaryPowers)
{
    const std::vector<double> kept = gated(momentaryPowers, 10.0);
    if (kept.empty())
        return -120.0;
    double mean = 0;
    for (double p : kept)
        mean += p / double(kept.size());
    return lufs(mean);
}

double loudnessRange(const std::vector<double>& shortTermPowers)
{
    std::vector<double> kept = gated(shortTermPowers, 20.0);
    if (kept.empty())
        return 0.0;
    std::sort(kept.begin(), kept.end());
    auto percentile = [&](double p) { return lufs(kept[size_t(std::lround(p * double(kept.size() - 1)))]); };
    return percentile(0.95) - percentile(0.10);
}

double loudest(const std::vector<double>& powers)
{
    return powers.empty() ? -120.0 : lufs(*std::max_element(powers.begin(), powers.end()));
}

double loudestMomentary(const std::vector<float>& interleaved, int channels, int rate)
{
    const std::vector<double> blocks =
        blockPowers(kWeighted(interleaved, channels, rate), channels, rate, kMomentary, 0.01);
    if (!blocks.empty())
        return loudest(blocks);
    // A sound shorter than a block is heard as if the block were padded with silence.
    double sum = 0;
    for (float v : kWeighted(interleaved, channels, rate))
        sum += double(v) * v;
    return lufs(sum / (kMomentary * rate));
}

} // namespace tzgen::loudness
