// The effects as a listener hears them: no constant offset to thump the speaker, plucked strings
// in tune and ringing, 8-bit effects that fall silent instead of grinding in their last
// quantisation steps, every effect dying away inside its file, loudness in the order of the
// effects' roles, and no bell or brass partial folded back from above half the rate.
#include "Effects.h"
#include "GameSoundTable.h"
#include "Loudness.h"
#include "SdlWave.h"
#include "Synth.h"
#include "media/ItemStore.h"
#include "media/WaveInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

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
        // A short ring averages little round the loop, a long one a lot: both stay in tune.
        for (double ring : {0.15, 0.6}) {
            auto rng = tzgen::Rng::fromState(7);
            const tzgen::synth::Signal s = tzgen::synth::pluck(c.rate, 0.5, hz, ring, rng);
            const double cents = 1200 * std::log2(strongestNear(s, c.rate, hz) / hz);
            EXPECT_LT(std::abs(cents), 5.0) << "key " << c.key << " at " << c.rate << " Hz, ring " << ring;
        }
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

test::Decoded decoded(const char* name)
{
    return test::decodeWithSdl(*ItemStore::load(QString::fromLatin1(name)));
}

// The loudest 400 ms of each effect, by the broadcast method, against its role: celebrations
// about -12 LUFS, feedback -16, the interface -20 and the pointer's tick -24, each within 1 LU,
// so that every celebration is louder than any feedback, and so on down.
TEST(EffectQuality, EffectsAreAsLoudAsTheirRole)
{
    using sounds::Role;
    const std::map<Role, double> target = {{Role::Celebration, -12},
                                           {Role::Feedback, -16},
                                           {Role::Spare, -16},
                                           {Role::Interface, -20},
                                           {Role::Pointer, -24}};
    std::map<Role, std::pair<double, double>> span; // quietest, loudest
    for (const sounds::EffectRow& e : sounds::kEffects) {
        SCOPED_TRACE(e.name);
        const test::Decoded d = decoded(e.name);
        ASSERT_TRUE(d.ok);
        const double loudness = tzgen::loudness::loudestMomentary(d.stereo(), 2, d.rate);
        std::printf("%-11s %5.1f LUFS, peak %.2f\n", e.name, loudness, d.peak());
        EXPECT_NEAR(loudness, target.at(e.role), 1.0);
        auto [it, added] = span.insert({e.role, {loudness, loudness}});
        it->second = {std::min(it->second.first, loudness), std::max(it->second.second, loudness)};
    }
    EXPECT_GT(span[Role::Celebration].first, span[Role::Feedback].second);
    EXPECT_GT(span[Role::Feedback].first, span[Role::Interface].second);
    EXPECT_GT(span[Role::Interface].first, span[Role::Pointer].second);
}

// The level of a stretch of an effect, in dB of full scale (root mean square over the channels).
double levelDb(const test::Decoded& d, long fromFrame, long toFrame)
{
    double sum = 0;
    for (long i = fromFrame * d.channels; i < toFrame * d.channels; ++i)
        sum += double(d.samples[size_t(i)]) * d.samples[size_t(i)];
    return 10 * std::log10(sum / double((toFrame - fromFrame) * d.channels) + 1e-20);
}

// An effect rings out before its file ends: the last 30 ms before the closing fade (the final
// 10 ms) lie at least 45 dB under the effect's loudest 20 ms, so nothing is cut off still sounding.
TEST(EffectQuality, EveryEffectDiesAwayInsideItsFile)
{
    for (const sounds::EffectRow& e : sounds::kEffects) {
        SCOPED_TRACE(e.name);
        const test::Decoded d = decoded(e.name);
        ASSERT_TRUE(d.ok);
        const long window = long(0.02 * d.rate);
        double loudest = -200;
        for (long f = 0; f + window <= d.frames(); f += window / 2)
            loudest = std::max(loudest, levelDb(d, f, f + window));
        const long end = d.frames() - long(0.01 * d.rate);
        const double last = levelDb(d, end - long(0.03 * d.rate), end) - loudest;
        std::printf("%-11s ends %.1f dB under its loudest\n", e.name, last);
        EXPECT_LE(last, -45.0);
    }
}

// How long a plucked string rings: from its loudest 10 ms until it has fallen 20 dB.
double ringSeconds(const tzgen::synth::Signal& s, int rate)
{
    const size_t window = size_t(0.01 * rate);
    std::vector<double> level;
    for (size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i)
            sum += double(s[i]) * s[i];
        level.push_back(10 * std::log10(sum / double(window) + 1e-20));
    }
    const size_t peak = size_t(std::max_element(level.begin(), level.end()) - level.begin());
    size_t until = peak;
    while (until < level.size() && level[until] > level[peak] - 20)
        ++until;
    return double(until - peak) * 0.01;
}

// The board set-up's harp run: every string, the top ones too, rings at least 100 ms before it
// has fallen 20 dB, so that the run sounds as notes rather than as a blip of noise.
TEST(EffectQuality, TheHarpRunsStringsRing)
{
    for (int key : tzgen::fx::kHarpRun) {
        auto rng = tzgen::Rng::fromState(11);
        const tzgen::synth::Signal s = tzgen::fx::harpString(11025, key, rng);
        const double ring = ringSeconds(s, 11025);
        std::printf("key %d rings %.0f ms\n", key, 1000 * ring);
        EXPECT_GE(ring, 0.1) << "key " << key;
    }
}

// The strength of one frequency in a stretch of samples (Hann window), in dB.
double strengthDb(const float* s, size_t n, int step, int rate, double hz)
{
    double re = 0, im = 0;
    for (size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(tzgen::synth::kTwoPi * double(i) / double(n));
        const double x = w * s[i * size_t(step)];
        re += x * std::cos(tzgen::synth::kTwoPi * hz * double(i) / rate);
        im += x * std::sin(tzgen::synth::kTwoPi * hz * double(i) / rate);
    }
    return 10 * std::log10(re * re + im * im + 1e-30);
}

// Where a frequency lands once sampled at a rate: above half the rate it folds back.
double folded(double hz, int rate)
{
    return std::abs(hz - rate * std::round(hz / rate));
}

// A frequency-modulated voice has partials at the carrier plus and minus whole multiples of the
// modulator. Those above half the rate must be left out, not folded back into the sound: each
// place where one would land lies at least 40 dB under the voice's strongest partial.
TEST(EffectQuality, NoFmPartialFoldsBack)
{
    using tzgen::synth::noteHz;
    const struct Case {
        const char* what;
        int rate, key;
        double ratio, index; // a bell; ratio 1 and no index: the brass
    } cases[] = {
        {"ZelMNU's G5", 11025, 79, 3.5, 1.8},         {"ZelMNU's C6", 11025, 84, 3.5, 1.8},
        {"ZelMNU's E6", 11025, 88, 3.5, 1.8},         {"ZelMNU's glint", 11025, 96, 3.5, 1.0},
        {"ZelOOR3's top", 11025, 91, 3.0, 1.0},       {"ZelOOR3's chord", 11025, 86, 3.5, 1.4},
        {"ZELSVE2's E6", 8000, 88, 3.5, 1.5},         {"ZELSVE2's C6", 8000, 84, 3.5, 1.5},
        {"ZelOOR1's E6", 22050, 88, 2.0, 1.6},        {"a bell near half the rate", 8000, 98, 1.4, 3.0},
        {"the fanfare's G5 (brass)", 8000, 79, 1, 0}, {"the fanfare's E5 (brass)", 8000, 76, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double hz = noteHz(c.key), modulator = hz * c.ratio;
        const bool brass = c.index == 0;
        const tzgen::synth::Signal s = brass ? tzgen::synth::brass(c.rate, 0.6, hz)
                                             : tzgen::synth::bell(c.rate, 1.0, hz, c.ratio, c.index, 0.3);
        std::vector<double> partials, folds;
        for (int k = -12; k <= 12; ++k) {
            const double f = std::abs(hz + k * modulator);
            (f < c.rate / 2.0 ? partials : folds).push_back(f < c.rate / 2.0 ? f : folded(f, c.rate));
        }
        double strongest = -300;
        for (double f : partials)
            strongest = std::max(strongest, strengthDb(s.data(), s.size(), 1, c.rate, f));
        for (double f : folds) {
            if (std::any_of(partials.begin(), partials.end(), [f](double p) { return std::abs(p - f) < 15; }))
                continue;
            EXPECT_LT(strengthDb(s.data(), s.size(), 1, c.rate, f), strongest - 40) << "at " << f << " Hz";
        }
    }
}

} // namespace
} // namespace tz
