// The real chain over the game's own items: every tune rendered offline through FluidSynth with
// the General MIDI soundfont sounds and lasts its listed length; every effect decodes on the device
// to samples of its listed length.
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

struct TuneCase {
    const char* name;
    int seconds; // as measured on the listed tune
};

const TuneCase kTunes[] = {
    {"menupre1m16s", 95}, {"menucar1m6s", 61},   {"menucmoll1m7s", 77}, {"midinquiet36s", 26},
    {"miditata57s", 68},  {"mididfois40s", 42},  {"malegro1m15s", 81},  {"prdrondo1m27s", 88},
    {"prd5th6m30s", 391}, {"prdmapl2m52s", 166}, {"prdmoon6m27s", 387}, {"prdcane2m52s", 173},
    {"mididing22s", 22},  {"midiinstr25s", 26},
};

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
    EXPECT_NEAR(midi->lengthMs() / 1000.0, tune.seconds, 2.0);

    constexpr int kRate = AudioDevice::kSampleRate;
    auto seq = FluidSequencer::create(kRate, QString::fromLatin1(FluidSequencer::kSoundfont));
    ASSERT_TRUE(seq);
    ASSERT_TRUE(seq->open(*bytes));
    EXPECT_EQ(seq->lengthMs(), std::llround(midi->lengthMs()));
    ASSERT_TRUE(seq->play());
    std::vector<qint16> block(2 * 512);
    qint64 frames = 0;
    double energy = 0;
    int peak = 0;
    while (seq->mode() == SequencerMode::Playing && frames < qint64(tune.seconds + 10) * kRate) {
        seq->render(block.data(), 512);
        frames += 512;
        for (qint16 s : block) {
            energy += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
    }
    const double rmsDb = 10 * std::log10(energy / double(2 * frames) / (32768.0 * 32768.0));
    EXPECT_GT(rmsDb, -50.0) << tune.name; // music, not a whisper of dither
    EXPECT_LT(peak, 32767) << tune.name;  // and not clipped
    EXPECT_EQ(seq->positionMs(), seq->lengthMs());
    EXPECT_NEAR(1000.0 * double(frames) / kRate, midi->lengthMs(), 1000.0 * 512 / kRate + 2) << tune.name;
}

INSTANTIATE_TEST_SUITE_P(GameTunes, TuneTest, ::testing::ValuesIn(kTunes),
                         [](const auto& info) { return std::string(info.param.name); });

struct EffectCase {
    const char* item;
    double seconds;
};

const EffectCase kEffects[] = {
    {"ZELBS", 0.77},      {"ZELCANCEL1", 0.39}, {"ZELDNZ", 0.91},     {"ZELDSCRD", 0.21},
    {"ZELENDT1", 3.23},   {"ZELFO2CRWD", 2.68}, {"ZELFRMZ", 0.53},    {"ZELICG", 0.41},
    {"ZELMN", 0.70},      {"ZELMNU", 1.45},     {"ZELMP", 0.95},      {"ZELOOR1", 0.70},
    {"ZELOOR2", 1.21},    {"ZELOOR3", 0.80},    {"ZELOPSNEXT", 0.41}, {"ZELOS", 0.46},
    {"ZELPSTXXX", 0.49},  {"ZELPTYBOX1", 1.25}, {"ZELPTYBOX2", 1.90}, {"ZELSLP1", 0.51},
    {"ZELSLP2", 1.01},    {"ZELSPASS1", 0.56},  {"ZELSPASS2", 0.56},  {"ZELSVE1", 1.40},
    {"ZELSVE2", 0.87},    {"ZELWA", 0.65},      {"ZELWS1", 0.48},     {"ZELWS2", 0.48},
    {"ZELZOOMCRD", 0.38},
};

TEST(GameEffectsTest, EveryEffectDecodesOnTheDeviceToItsListedLength)
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    const auto device = AudioDevice::open();
    ASSERT_TRUE(device);
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.item);
        const std::optional<QByteArray> bytes = ItemStore::load(effect.item);
        ASSERT_TRUE(bytes);
        const MixEffectPlayer::Chunk chunk = MixEffectPlayer::decode(*bytes);
        ASSERT_TRUE(chunk);
        const double seconds = double(chunk->alen) / (device->sampleRate() * 2 * sizeof(qint16));
        EXPECT_NEAR(seconds, effect.seconds, std::max(0.03, effect.seconds * 0.1));
    }
}

} // namespace
} // namespace tz::test
