// The Microsoft ADPCM encoder. Each block starts, per channel, with a predictor index, a step size
// and two whole samples; every later sample is a signed nibble: the error from the prediction in
// units of the step, which then adapts. The encoder runs the decoder's arithmetic alongside so its
// choices follow what a player will hear, and picks per block and channel the predictor and
// starting step that give the smallest error.
#include "MsAdpcm.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tzgen
{

const std::array<std::array<int, 2>, 7> kMsAdpcmCoefficients = {
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

namespace
{

constexpr int kAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                 768, 614, 512, 409, 307, 230, 230, 230};

// The decoder's state for one channel; the same truncating arithmetic as players use.
struct ChannelState {
    int coef1 = 256;
    int coef2 = 0;
    int delta = 16;
    int sample1 = 0; // the latest sample
    int sample2 = 0; // the one before

    int encode(int sample)
    {
        const int predicted = (sample1 * coef1 + sample2 * coef2) / 256;
        const int error = sample - predicted;
        const int bias = error >= 0 ? delta / 2 : -(delta / 2);
        const int nibble = std::clamp((error + bias) / delta, -8, 7);
        const int decoded = std::clamp(predicted + nibble * delta, -32768, 32767);
        sample2 = sample1;
        sample1 = decoded;
        const int code = nibble & 0x0F;
        delta = std::clamp((delta * kAdaptation[code]) / 256, 16, 65535);
        return code;
    }
};

void putLe16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Picks the predictor and starting step for one channel of one block by trying them all.
ChannelState bestStart(const std::vector<qint16>& x, int channels, int channel, size_t first, size_t frames,
                       int carriedDelta)
{
    int estimate = 16;
    if (frames > 2) {
        // A quarter of the mean jump of the first samples is a good first step size.
        long sum = 0;
        const size_t n = std::min<size_t>(frames - 1, 16);
        for (size_t i = 1; i <= n; ++i)
            sum += std::abs(x[(first + i) * channels + channel] - x[(first + i - 1) * channels + channel]);
        estimate = std::max<int>(16, int(sum / long(n) / 4));
    }
    const int startDeltas[3] = {std::clamp(carriedDelta, 16, 32767), std::min(estimate, 32767), 16};
    ChannelState best;
    double bestError = std::numeric_limits<double>::max();
    for (const auto& coefs : kMsAdpcmCoefficients) {
        for (int d : startDeltas) {
            ChannelState s;
            s.coef1 = coefs[0];
            s.coef2 = coefs[1];
            s.delta = d;
            s.sample2 = x[first * channels + channel];
            s.sample1 = frames > 1 ? x[(first + 1) * channels + channel] : s.sample2;
            const ChannelState start = s;
            double err = 0;
            for (size_t i = 2; i < frames && err < bestError; ++i) {
                s.encode(x[(first + i) * channels + channel]);
                const double e = double(x[(first + i) * channels + channel]) - s.sample1;
                err += e * e;
            }
            if (err < bestError) {
                bestError = err;
                best = start;
            }
        }
    }
    return best;
}

} // namespace

MsAdpcmLayout msAdpcmLayout(int rate, int channels)
{
    int blockAlign = 256 * channels;
    for (int r = 11025; r < rate; r *= 2)
        blockAlign *= 2;
    return {blockAlign, (blockAlign - 7 * channels) * 8 / (4 * channels) + 2};
}

QByteArray encodeMsAdpcm(const std::vector<qint16>& input, int channels, MsAdpcmLayout layout)
{
    const size_t spb = size_t(layout.samplesPerBlock);
    const size_t total = (input.size() / size_t(channels) + spb - 1) / spb * spb;
    std::vector<qint16> x = input;
    x.resize(total * size_t(channels), 0);
    QByteArray out;
    out.reserve(qsizetype(total * size_t(channels) / 2 + size_t(layout.blockAlign)));
    std::vector<int> carried(size_t(channels), 16);
    for (size_t first = 0; first < total; first += size_t(layout.samplesPerBlock)) {
        const size_t frames = std::min(total - first, size_t(layout.samplesPerBlock));
        std::vector<ChannelState> state;
        for (int c = 0; c < channels; ++c)
            state.push_back(bestStart(x, channels, c, first, frames, carried[size_t(c)]));

        // Header: predictor indexes, steps, then the second and the first sample of each channel.
        for (const ChannelState& s : state) {
            int index = 0;
            while (kMsAdpcmCoefficients[size_t(index)][0] != s.coef1 ||
                   kMsAdpcmCoefficients[size_t(index)][1] != s.coef2)
                ++index;
            out.append(char(index));
        }
        for (const ChannelState& s : state)
            putLe16(out, s.delta);
        for (const ChannelState& s : state)
            putLe16(out, s.sample1);
        for (const ChannelState& s : state)
            putLe16(out, s.sample2);

        // Nibbles, channel-interleaved, high nibble first.
        bool high = true;
        for (size_t i = 2; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                const int code = state[size_t(c)].encode(x[(first + i) * size_t(channels) + size_t(c)]);
                if (high)
                    out.append(char(code << 4));
                else
                    out.back() = char(out.back() | code);
                high = !high;
            }
        }
        for (int c = 0; c < channels; ++c)
            carried[size_t(c)] = state[size_t(c)].delta;
    }
    return out;
}

} // namespace tzgen
