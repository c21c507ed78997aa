// The effects as a listener hears them: no constant offset to thump the speaker, plucked strings
// in tune, and 8-bit effects that fall silent instead of grinding in their last quantisation steps.
#include "GameSoundTable.h"
#include "SdlWave.h"
#include "Synth.h"
#include "media/ItemStore.h"
#include "media/WaveInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tz
{
namespace
{

TEST(EffectQuality, NoEffectCarriesAConstantOffset)
{
    for (const sounds::EffectRow& e : sounds::kEffects) {
        const char* name = e.name;
        SCOPED_TRACE(name);
        const test::Decoded d = test::decodeWithSdl(*ItemStore::load(QString::fromLatin1(name)));
        ASSERT_TRUE(d.ok);
        for (int c = 0; c < d.channels; ++c) {
            double sum = 0;
            for (long i = 0; i < d.frames(); ++i)
                sum += d.samples[size_t(i * d.channels + c)];
            EXPECT_LT(std::abs(sum / double(d.frames())), 0.01) << "channel " << c;
        }
    }
}

// The frequency with the strongest component within 60 cents of hz, to a tenth of a cent, over a
// windowed stretch of the note after its attack.
double strongestNear(const tzgen::synth::Signal& s, int rate, double hz)
{
    const size_t from = size_t(0.03 * rate), n = std::min(s.size() - from, size_t(0.3 * rate));
    double best = hz, bestPower = -1;
    for (double cents = -60; cents <= 60; cents += 0.1) {
        const double f = hz * std::pow(2.0, cents / 1200);
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const double w = 0.5 - 0.5 * std::cos(tzgen::synth::kTwoPi * double(i) / double(n));
            re += w * s[from + i] * std::cos(tzgen::synth::kTwoPi * f * double(i) / rate);
            im += w * s[from + i] * std::sin(tzgen::synth::kTwoPi * f * double(i) / rate);
        }
        if (re * re + im * im > bestPower)
            bestPower = re * re + im * im, best = f;
    }
    return best;
}

TEST(EffectQuality, PluckedStringsPlayInTune)
{
    // The harp run of the board set-up effect at its rate, and low and high strings at others.
    const struct {
        int rate;
        int key;
    } cases[] = {{11025, 72}, {11025, 76}, {11025, 79},  {11025, 84}, {11025, 88},
                 {11025, 91}, {22050, 45}, {22050, 100}, {8000, 60}};
    for (const auto& c : cases) {
        const double hz = 440.0 * std::pow(2.0, (c.key - 69) / 12.0);
        auto rng = tzgen::Rng::fromState(7);
        const tzgen::synth::Signal s = tzgen::synth::pluck(c.rate, 0.5, hz, 0.997, rng);
        const double cents = 1200 * std::log2(strongestNear(s, c.rate, hz) / hz);
        EXPECT_LT(std::abs(cents), 5.0) << "key " << c.key << " at " << c.rate << " Hz";
    }
}

// Once an 8-bit effect stays within three steps of silence, it reaches true silence within 50 ms:
// its decay is faded out rather than left to step between the last few levels.
TEST(EffectQuality, EightBitEffectsFadeOutBeforeTheirLastSteps)
{
    int eightBit = 0;
    for (const sounds::EffectRow& e : sounds::kEffects) {
        const char* name = e.name;
        SCOPED_TRACE(name);
        const QByteArray bytes = *ItemStore::load(QString::fromLatin1(name));
        const auto info = WaveInfo::read(bytes);
        ASSERT_TRUE(info);
        if (info->formatTag != WaveInfo::kPcm || info->bitsPerSample != 8)
            continue;
        ++eightBit;
        const test::Decoded d = test::decodeWithSdl(bytes);
        ASSERT_TRUE(d.ok);
        const float step = 1.0f / 128;
        long lastLoud = 0;
        for (long i = 0; i < long(d.samples.size()); ++i)
            if (std::abs(d.samples[size_t(i)]) >= 3 * step - 1e-4f)
                lastLoud = i / d.channels;
        const long silentFrom = lastLoud + long(0.05 * d.rate);
        for (long i = silentFrom * d.channels; i < long(d.samples.size()); ++i)
            ASSERT_EQ(d.samples[size_t(i)], 0.0f)
                << "still stepping at " << double(i / d.channels) / d.rate << " s";
    }
    EXPECT_GE(eightBit, 10);
}

} // namespace
} // namespace tz
