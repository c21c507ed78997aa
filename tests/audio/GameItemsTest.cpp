// The real chain over the game's own items: every tune rendered offline through FluidSynth with
// the General MIDI soundfont sounds and lasts its listed length; every effect decodes on the device
// to samples of its listed length.
#include "GameSoundTable.h"
#include "QtPrinters.h"
#include "media/ItemStore.h"
#include "media/MidiFile.h"
#include "media/MusicTunes.h"
#include "media/audio/AudioDevice.h"
#include "media/audio/FluidSequencer.h"
#include "media/audio/MixEffectPlayer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tz::test
{
namespace
{

using TuneCase = sounds::TuneRow;
using sounds::kTunes;

// Parameterised over each row of kTunes; the fixture adds nothing of its own.
class TuneTest : public ::testing::TestWithParam<TuneCase>
{
};

TEST_P(TuneTest, RendersAudiblyAndEndsAtItsListedLength)
{
    const TuneCase tune = GetParam();
    ASSERT_TRUE(musicTunes().contains(tune.name));
    const std::optional<QByteArray> bytes = ItemStore::load(tune.name);
    ASSERT_TRUE(bytes) << tune.name;
    const std::optional<MidiFile> midi = MidiFile::parse(*bytes);
    ASSERT_TRUE(midi);
    // The parsed length must lie within two seconds of the seconds listed in the table.
    EXPECT_NEAR(midi->lengthMs() / 1000.0, tune.seconds, 2.0);

    constexpr int kRate = AudioDevice::kSampleRate;
    auto seq = FluidSequencer::create(kRate, QString::fromLatin1(FluidSequencer::kSoundfont));
    ASSERT_TRUE(seq);
    ASSERT_TRUE(seq->open(*bytes));
    // The sequencer's length must equal the parsed length rounded to whole milliseconds, so both
    // read the same tempo map.
    EXPECT_EQ(seq->lengthMs(), std::llround(midi->lengthMs()));
    ASSERT_TRUE(seq->play());
    std::vector<qint16> block(2 * 512);
    qint64 frames = 0;
    double energy = 0;
    int peak = 0;
    // Renders stereo blocks of 512 frames until the sequencer leaves Playing. The cap of the
    // listed seconds plus ten (a 60 s tune stops at 70·kRate frames) keeps a tune that never ends
    // from hanging the test.
    while (seq->mode() == SequencerMode::Playing && frames < qint64(tune.seconds + 10) * kRate) {
        seq->render(block.data(), 512);
        frames += 512;
        for (qint16 s : block) {
            energy += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
    }
    // Mean power over both channels' samples relative to full scale, in dB: an RMS of 3277 gives
    // about −20 dB.
    const double rmsDb = 10 * std::log10(energy / double(2 * frames) / (32768.0 * 32768.0));
    EXPECT_GT(rmsDb, -50.0) << tune.name; // music, not a whisper of dither
    EXPECT_LT(peak, 32767) << tune.name;  // and not clipped
    EXPECT_EQ(seq->positionMs(), seq->lengthMs());
    // The end is only seen between blocks, so the tolerance is one block's time plus 2 ms.
    EXPECT_NEAR(1000.0 * double(frames) / kRate, midi->lengthMs(), 1000.0 * 512 / kRate + 2) << tune.name;
}

// Each instance is named after its tune, so a failure names the tune.
INSTANTIATE_TEST_SUITE_P(GameTunes, TuneTest, ::testing::ValuesIn(kTunes),
                         [](const auto& info) { return std::string(info.param.name); });

using sounds::kEffects;

TEST(GameEffectsTest, EveryEffectDecodesOnTheDeviceToItsListedLength)
{
    // The dummy driver lets the device open without sound hardware; a driver already set is kept.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    const auto device = AudioDevice::open();
    ASSERT_TRUE(device);
    for (const sounds::EffectRow& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const std::optional<QByteArray> bytes = ItemStore::load(QString::fromLatin1(effect.name));
        ASSERT_TRUE(bytes);
        const MixEffectPlayer::Chunk chunk = MixEffectPlayer::decode(*bytes);
        ASSERT_TRUE(chunk);
        // alen counts bytes, so it is divided by the rate times two channels of 16-bit samples;
        // the tolerance is 10% or 30 ms, whichever is larger.
        const double seconds = double(chunk->alen) / (device->sampleRate() * 2 * sizeof(qint16));
        EXPECT_NEAR(seconds, effect.seconds, std::max(0.03, effect.seconds * 0.1));
    }
}

} // namespace
} // namespace tz::test
