// The FluidSynth sequencer rendered offline: its commands, and a tune's end at its last tick.
#include "media/audio/FluidSequencer.h"
#include "Fixtures.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tz::test
{
namespace
{

constexpr int kRate = AudioDevice::kSampleRate;

class FluidSequencerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QString why;
        seq = FluidSequencer::create(kRate, QString::fromLatin1(FluidSequencer::kSoundfont), {}, &why);
        ASSERT_TRUE(seq) << why;
    }

    // Renders about `seconds` of sound (or until the tune ends when `untilEnd`); returns the
    // loudest sample.
    int render(double seconds, bool untilEnd = false)
    {
        std::vector<qint16> block(2 * 512);
        int peak = 0;
        for (qint64 done = 0; done < qint64(seconds * kRate); done += 512) {
            if (untilEnd && seq->mode() != SequencerMode::Playing)
                break;
            seq->render(block.data(), 512);
            rendered += 512;
            for (qint16 s : block)
                peak = std::max(peak, std::abs(int(s)));
        }
        return peak;
    }

    double renderedMs() const { return 1000.0 * double(rendered) / kRate; }

    std::unique_ptr<FluidSequencer> seq;
    qint64 rendered = 0;
};

TEST_F(FluidSequencerTest, ATuneSoundsAndEndsAtItsLastTickThroughTempoChanges)
{
    // Four quarters at 120 bpm, then four at 60: 2 s + 4 s.
    ASSERT_TRUE(seq->open(midiFixture(8, 500000, 1000000)));
    EXPECT_EQ(seq->mode(), SequencerMode::Stopped);
    EXPECT_EQ(seq->lengthMs(), 6000);
    EXPECT_EQ(seq->positionMs(), 0);
    ASSERT_TRUE(seq->prev());
    ASSERT_TRUE(seq->play());

    EXPECT_GT(render(1.0), 1000);
    EXPECT_NEAR(seq->positionMs(), renderedMs(), 15);
    render(2.5);
    EXPECT_NEAR(seq->positionMs(), renderedMs(), 15); // 2 s at the first tempo, 1.5 s at the second

    render(10, true);
    EXPECT_EQ(seq->mode(), SequencerMode::Stopped);
    EXPECT_EQ(seq->positionMs(), seq->lengthMs());
    // The end is noticed within one block of the last tick, not after the notes have faded.
    EXPECT_NEAR(renderedMs(), 6000, 1000.0 * 512 / kRate + 2);
}

TEST_F(FluidSequencerTest, PauseKeepsThePlaceAndPrevGoesBackToTheFirstNote)
{
    ASSERT_TRUE(seq->open(midiFixture(16))); // 8 s
    seq->play();
    render(1.0);
    ASSERT_TRUE(seq->pause());
    EXPECT_EQ(seq->mode(), SequencerMode::Paused);
    const qint64 pausedAt = seq->positionMs();
    render(1.0);
    EXPECT_EQ(seq->positionMs(), pausedAt);
    EXPECT_LT(render(3.0), 50); // the notes were released: silence follows

    seq->play();
    const double resumedAt = renderedMs();
    render(1.0);
    EXPECT_NEAR(seq->positionMs(), pausedAt + renderedMs() - resumedAt, 15);

    ASSERT_TRUE(seq->prev());
    EXPECT_EQ(seq->positionMs(), 0);
    const double rewoundAt = renderedMs();
    render(0.5);
    EXPECT_NEAR(seq->positionMs(), renderedMs() - rewoundAt, 15);

    seq->stop();
    EXPECT_EQ(seq->mode(), SequencerMode::Stopped);
    seq->prev();
    render(1.0);
    EXPECT_EQ(seq->positionMs(), 0); // wound back, waiting for play
}

TEST_F(FluidSequencerTest, ATuneThatEndedPlaysAgainFromItsFirstNote)
{
    ASSERT_TRUE(seq->open(midiFixture(2))); // 1 s
    seq->play();
    render(5, true);
    ASSERT_EQ(seq->mode(), SequencerMode::Stopped);

    ASSERT_TRUE(seq->prev());
    ASSERT_TRUE(seq->play());
    EXPECT_EQ(seq->mode(), SequencerMode::Playing);
    const double restartedAt = renderedMs();
    EXPECT_GT(render(0.5), 1000);
    EXPECT_NEAR(seq->positionMs(), renderedMs() - restartedAt, 15);
}

TEST_F(FluidSequencerTest, WhatIsNotATuneIsRefusedAndLeavesThePlayerClosed)
{
    const QByteArray notTunes[] = {QByteArray(), QByteArray("MThd"), midiFixture(4).left(40),
                                   QByteArray(4000, '\x90')};
    for (const QByteArray& bytes : notTunes) {
        EXPECT_FALSE(seq->open(bytes));
        EXPECT_EQ(seq->mode(), SequencerMode::NotOpen);
    }
    EXPECT_FALSE(seq->play());
    EXPECT_FALSE(seq->prev());
    EXPECT_FALSE(seq->stop());
    EXPECT_EQ(seq->positionMs(), 0);
    EXPECT_EQ(seq->lengthMs(), 0);
    EXPECT_LE(render(0.5), 1); // at most the synthesizer's dither
}

TEST(FluidSequencerCreateTest, AMissingSoundfontIsReported)
{
    QString why;
    EXPECT_FALSE(FluidSequencer::create(kRate, QStringLiteral("/nonexistent/none.sf2"), {}, &why));
    EXPECT_TRUE(why.contains(QLatin1String("none.sf2"))) << why;
}

} // namespace
} // namespace tz::test
