// The loudness meter against the figures the broadcast standard gives for plain tones: a full-scale
// 997 Hz sine reads 0 LUFS on two channels and -3.01 on one, at every rate the game's sounds use;
// low rumble counts for little; the gates leave pauses and quiet passages out; the range spans
// the 10th to the 95th percentile.
#include "Loudness.h"
#include "Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tz
{
namespace
{

using namespace tzgen::loudness;

// Interleaved stereo: a sine of a frequency and amplitude on the chosen channels, for a time.
std::vector<float> tone(int rate, double hz, double amplitude, double seconds, bool left = true,
                        bool right = true)
{
    std::vector<float> s;
    for (long i = 0; i < long(seconds * rate); ++i) {
        const float v = float(amplitude * std::sin(tzgen::synth::kTwoPi * hz * double(i) / rate));
        s.push_back(left ? v : 0.0f);
        s.push_back(right ? v : 0.0f);
    }
    return s;
}

std::vector<float> joined(std::vector<float> a, const std::vector<float>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

double integratedOf(const std::vector<float>& s, int rate)
{
    return integrated(blockPowers(kWeighted(s, 2, rate), 2, rate, kMomentary, kHop));
}

TEST(LoudnessMeter, AFullScaleToneReadsAsTheStandardSays)
{
    for (int rate : {8000, 11025, 22050, 48000}) {
        SCOPED_TRACE(rate);
        EXPECT_NEAR(integratedOf(tone(rate, 997, 1.0, 5), rate), 0.0, 0.1);
        EXPECT_NEAR(integratedOf(tone(rate, 997, 1.0, 5, true, false), rate), -3.01, 0.1);
        EXPECT_NEAR(integratedOf(tone(rate, 997, 0.1, 5), rate), -20.0, 0.1);
        EXPECT_NEAR(loudestMomentary(tone(rate, 997, 0.1, 2), 2, rate), -20.0, 0.1);
    }
}

TEST(LoudnessMeter, TheEarsWeightingHearsLittleRumbleAndMorePresence)
{
    const int rate = 22050;
    EXPECT_LT(integratedOf(tone(rate, 25, 1.0, 5), rate), -8.0);
    // The head's shelf lifts the presence band by up to 4 dB, alike at the game's rate and the
    // standard's own.
    const double presence = integratedOf(tone(rate, 4000, 1.0, 5), rate);
    EXPECT_GT(presence, 3.0);
    EXPECT_LT(presence, 4.0);
    EXPECT_NEAR(presence, integratedOf(tone(48000, 4000, 1.0, 5), 48000), 0.2);
}

TEST(LoudnessMeter, TheGatesLeaveOutPausesAndQuietPassages)
{
    const int rate = 11025;
    EXPECT_NEAR(integratedOf(joined(tone(rate, 997, 0.1, 10), tone(rate, 997, 0.0, 10)), rate), -20.0, 0.1);
    EXPECT_NEAR(integratedOf(joined(tone(rate, 997, 0.1, 10), tone(rate, 997, 0.01, 10)), rate), -20.0, 0.1);
    // Within 10 LU both count: the mean of the two powers.
    EXPECT_NEAR(integratedOf(joined(tone(rate, 997, 0.1, 10), tone(rate, 997, 0.05, 10)), rate),
                10 * std::log10((0.01 + 0.0025) / 2), 0.2);
    EXPECT_EQ(integratedOf(tone(rate, 997, 0.0, 3), rate), -120.0);
}

TEST(LoudnessMeter, TheRangeSpansTheMiddleOfTheShortTermLoudness)
{
    const int rate = 11025;
    const auto range = [&](const std::vector<float>& s) {
        return loudnessRange(blockPowers(kWeighted(s, 2, rate), 2, rate, kShortTerm, kHop));
    };
    EXPECT_NEAR(range(tone(rate, 997, 0.1, 20)), 0.0, 0.05);
    EXPECT_NEAR(range(joined(tone(rate, 997, 0.1, 20), tone(rate, 997, 0.1 / std::sqrt(10.0), 20))), 10.0,
                0.2);
    // A passage more than 20 LU under the rest is left out of the range (but for the blocks that
    // straddle the change).
    EXPECT_LT(range(joined(tone(rate, 997, 0.1, 20), tone(rate, 997, 0.005, 20))), 2.0);
}

TEST(LoudnessMeter, AShortSoundIsHeardOverTheWholeBlock)
{
    const int rate = 22050;
    // 100 ms of a tone, then silence: a quarter of the block's power.
    EXPECT_NEAR(loudestMomentary(joined(tone(rate, 997, 0.1, 0.1), tone(rate, 997, 0, 1)), 2, rate), -26.0,
                0.3);
    EXPECT_NEAR(loudestMomentary(tone(rate, 997, 0.1, 0.1), 2, rate), -26.0, 0.3);
}

} // namespace
} // namespace tz
