// The tunes as the game's synthesizer plays them (its soundfont, gain, voices and reverb), rendered
// offline: every tune about as loud as the others and even through its length, its lead above the
// rest of the band in every section, the nocturne's piano opening not lost under the rest, and the
// densest passages played whole by the game's voice budget.
#include "GameSoundTable.h"
#include "Loudness.h"
#include "TuneNotes.h"
#include "TuneRender.h"
#include "media/ItemStore.h"
#include "media/MidiFile.h"
#include "media/audio/FluidSequencer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <fluidsynth.h>

#include <functional>
#include <optional>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tz
{
namespace
{

using test::kRenderRate;
using test::renderAsTheGame;
constexpr int kRate = kRenderRate;

// The most synthesizer voices the tune holds at once for notes still sounding (not yet released),
// under the game's settings but with voices to spare: a synthesizer short of voices takes them from
// released notes first, so with 128 every held note keeps its voice while the count stays below.
int mostHeldVoices(const QByteArray& midi, double seconds)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings, "synth.gain", 0.3);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, FluidSequencer::kSoundfont, 1);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, midi.constData(), size_t(midi.size()));
    fluid_player_play(player);
    std::vector<float> left(256), right(256);
    std::vector<fluid_voice_t*> voices(128);
    int most = 0;
    for (int frames = 0; frames < int(seconds * kRate); frames += 256) {
        fluid_synth_write_float(synth, 256, left.data(), 0, 1, right.data(), 0, 1);
        fluid_synth_get_voicelist(synth, voices.data(), int(voices.size()), -1);
        int held = 0;
        for (size_t v = 0; v < voices.size() && voices[v]; ++v)
            held += fluid_voice_is_on(voices[v]);
        most = std::max(most, held);
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return most;
}

// Loudness in dB of full scale, 400 ms at a time.
std::vector<double> levels(const std::vector<float>& s, size_t fromFrame = 0, size_t toFrame = SIZE_MAX)
{
    const size_t window = size_t(0.4 * kRate);
    std::vector<double> out;
    toFrame = std::min(toFrame, s.size() / 2);
    for (size_t f = fromFrame; f + window <= toFrame; f += window) {
        double sum = 0;
        for (size_t i = 2 * f; i < 2 * (f + window); ++i)
            sum += double(s[i]) * s[i];
        out.push_back(10 * std::log10(sum / (2.0 * window) + 1e-12));
    }
    return out;
}

// The median of the windows where music sounds (the pauses do not count).
double medianLoudness(std::vector<double> l)
{
    l.erase(std::remove_if(l.begin(), l.end(), [](double x) { return x < -70; }), l.end());
    if (l.empty())
        return -120;
    std::nth_element(l.begin(), l.begin() + l.size() / 2, l.end());
    return l[l.size() / 2];
}

bool haveSoundfont()
{
    return QFile::exists(QString::fromLatin1(FluidSequencer::kSoundfont));
}

class TuneRenders : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!haveSoundfont())
            GTEST_SKIP() << "no soundfont at " << FluidSequencer::kSoundfont;
    }
    static QByteArray tune(const char* name) { return *ItemStore::load(QString::fromLatin1(name)); }
};

TEST_F(TuneRenders, EveryTuneIsAboutAsLoudAsTheOthers)
{
    double quietest = 0, loudest = -200;
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        const std::vector<float> samples = renderAsTheGame(tune(name));
        ASSERT_FALSE(samples.empty()) << name;
        const double median = medianLoudness(levels(samples));
        std::printf("%-14s median loudness %.1f dB\n", name, median);
        quietest = std::min(quietest, median);
        loudest = std::max(loudest, median);
    }
    EXPECT_LE(loudest - quietest, 2.0);
}

TEST_F(TuneRenders, TheNocturnesPianoOpeningIsNotLostUnderTheRest)
{
    const std::vector<float> nocturne = renderAsTheGame(tune("prdmoon6m27s"));
    const size_t opening = size_t(87.0 * kRate);
    const double first = medianLoudness(levels(nocturne, 0, opening));
    const double rest = medianLoudness(levels(nocturne, opening));
    std::printf("opening %.1f dB, the rest %.1f dB\n", first, rest);
    EXPECT_GT(first, rest - 7.0);
}

// The game's synthesizer has 48 voices. Past that it takes voices from sounding notes, and the
// orchestra audibly loses notes; a released note ringing out may go first, so the held notes
// leave room for them (and for the drums) in every tune.
TEST_F(TuneRenders, NoTuneHoldsMoreNotesThanTheGameHasVoices)
{
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        const auto midi = MidiFile::parse(tune(name));
        ASSERT_TRUE(midi) << name;
        const int held = mostHeldVoices(tune(name), midi->lengthMs() / 1000.0);
        std::printf("%-14s holds at most %d voices\n", name, held);
        EXPECT_LE(held, 40) << name;
    }
}

// Background music keeps an even loudness: measured by the broadcast method on the game's render,
// the tune's loudness range is at most 8 LU and its sections' loudness lies within 4 LU.
class TuneBalance : public ::testing::TestWithParam<sounds::TuneRow>
{
  protected:
    void SetUp() override
    {
        if (!haveSoundfont())
            GTEST_SKIP() << "no soundfont at " << FluidSequencer::kSoundfont;
        bytes = *ItemStore::load(QString::fromLatin1(GetParam().name));
        const auto notes = test::readTune(bytes);
        const auto midi = MidiFile::parse(bytes);
        ASSERT_TRUE(notes && midi);
        tune = *notes;
        file = midi;
        ASSERT_FALSE(tune.sections.empty()) << "the tune marks no sections";
    }
    double seconds(qint64 tick) const { return file->tickToMs(tick) / 1000.0; }
    // The K-weighted render of the file with the notes chosen silent.
    std::vector<float> weighted(const std::function<bool(int, qint64)>& silent) const
    {
        const std::vector<float> samples = renderAsTheGame(test::withNotesSilent(bytes, silent));
        return tzgen::loudness::kWeighted(samples, 2, kRate);
    }
    // Whether a track leads the section a tick falls in.
    bool leads(int track, qint64 tick) const
    {
        for (const test::TuneSection& s : tune.sections)
            if (tick >= s.from && tick < s.to)
                return std::find(s.leads.begin(), s.leads.end(), track) != s.leads.end();
        return false;
    }

    QByteArray bytes;
    test::Tune tune;
    std::optional<MidiFile> file;
};

TEST_P(TuneBalance, LoudnessStaysEvenThroughTheTune)
{
    using namespace tzgen::loudness;
    const std::vector<float> all = weighted([](int, qint64) { return false; });
    ASSERT_FALSE(all.empty());
    const double range = loudnessRange(blockPowers(all, 2, kRate, kShortTerm, kHop));
    const double whole = integrated(blockPowers(all, 2, kRate, kMomentary, kHop));
    std::printf("%-14s %.1f LUFS, loudness range %.1f LU; sections", GetParam().name, whole, range);
    double quietest = 0, loudest = -200;
    for (const test::TuneSection& s : tune.sections) {
        const double l = test::integratedLoudness(all, seconds(s.from), seconds(s.to));
        std::printf(" %s %.1f,", s.name.toLatin1().constData(), l);
        quietest = std::min(quietest, l);
        loudest = std::max(loudest, l);
    }
    std::printf("\n");
    EXPECT_LE(range, 8.0);
    EXPECT_LE(loudest - quietest, 4.0);
}

// The tune is heard over its accompaniment: rendered alone, the voices that lead a section are at
// least 2 LU louder there than everything else rendered without them.
TEST_P(TuneBalance, TheLeadSitsAboveTheRestInEverySection)
{
    const std::vector<float> lead = weighted([&](int track, qint64 tick) { return !leads(track, tick); });
    const std::vector<float> rest = weighted([&](int track, qint64 tick) { return leads(track, tick); });
    std::vector<double> above;
    std::printf("%-14s lead over the rest:", GetParam().name);
    for (const test::TuneSection& s : tune.sections) {
        above.push_back(test::integratedLoudness(lead, seconds(s.from), seconds(s.to)) -
                        test::integratedLoudness(rest, seconds(s.from), seconds(s.to)));
        std::printf(" %s %+.1f,", s.name.toLatin1().constData(), above.back());
    }
    std::printf("\n");
    for (size_t i = 0; i < tune.sections.size(); ++i) {
        EXPECT_FALSE(tune.sections[i].leads.empty()) << tune.sections[i].name.toStdString() << " has no lead";
        EXPECT_GE(above[i], 2.0) << tune.sections[i].name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(GameTunes, TuneBalance, ::testing::ValuesIn(sounds::kTunes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tz
