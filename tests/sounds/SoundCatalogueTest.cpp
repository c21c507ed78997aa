// Every effect and tune the game asks for is in the item store, in the format, rate, channels and
// length the sound folder lists, decodes with the effect player's decoder, and is neither clipped
// nor silent; every tune is a format-1 file of the right length with several instruments.
#include "GameSoundTable.h"
#include "Loudness.h"
#include "SdlWave.h"
#include "media/ItemStore.h"
#include "media/MidiFile.h"
#include "media/WaveInfo.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <bit>
#include <cmath>

namespace tz
{
namespace
{

using sounds::A;
using sounds::EffectRow;
using sounds::kEffects;
using sounds::kTunes;
using sounds::TuneRow;

TEST(SoundCatalogue, EveryEffectHasItsFormatAndLength)
{
    for (const EffectRow& e : kEffects) {
        SCOPED_TRACE(e.name);
        const auto bytes = ItemStore::load(QString::fromLatin1(e.name));
        ASSERT_TRUE(bytes);
        QString error;
        const auto info = WaveInfo::read(*bytes, &error);
        ASSERT_TRUE(info) << error.toStdString();
        EXPECT_EQ(info->formatTag, e.formatTag);
        EXPECT_EQ(info->bitsPerSample, e.bits);
        EXPECT_EQ(info->channels, e.channels);
        EXPECT_EQ(info->sampleRate, e.rate);
        EXPECT_NEAR(info->durationMs(), e.seconds * 1000, e.seconds * 100);
        if (e.formatTag == A) {
            // The block layout a player needs: header of 7 bytes a channel, two nibbles a byte.
            EXPECT_EQ(info->samplesPerBlock, (info->blockAlign - 7 * e.channels) * 2 / e.channels + 2);
            EXPECT_EQ(info->dataBytes % info->blockAlign, 0);
        }
    }
}

TEST(SoundCatalogue, EveryEffectDecodesAtAHealthyLevel)
{
    for (const EffectRow& e : kEffects) {
        SCOPED_TRACE(e.name);
        const auto bytes = ItemStore::load(QString::fromLatin1(e.name));
        ASSERT_TRUE(bytes);
        const test::Decoded d = test::decodeWithSdl(*bytes);
        ASSERT_TRUE(d.ok) << SDL_GetError();
        EXPECT_EQ(d.rate, e.rate);
        EXPECT_EQ(d.channels, e.channels);
        EXPECT_EQ(d.format, e.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB);
        EXPECT_EQ(d.frames(), WaveInfo::read(*bytes)->frames);
        EXPECT_LT(d.peak(), 0.97f) << "clipped";
        // Loud enough to hear: even the soft pointer tick's loudest 400 ms reach -26 LUFS, a mono
        // effect heard on both speakers.
        EXPECT_GT(tzgen::loudness::loudestMomentary(d.stereo(), 2, d.rate), -26.0) << "too quiet to hear";
        EXPECT_GT(d.rms(), 0.02f) << "mostly silence";
        // It ends in silence rather than with a click.
        const std::vector<float> tail(d.samples.end() - e.channels * 4, d.samples.end());
        for (float v : tail)
            EXPECT_LT(std::abs(v), 0.02f);
    }
}

TEST(SoundCatalogue, EffectsAreAllDifferent)
{
    QSet<QByteArray> digests;
    for (const EffectRow& e : kEffects)
        digests.insert(QCryptographicHash::hash(*ItemStore::load(QString::fromLatin1(e.name)),
                                                QCryptographicHash::Sha1));
    EXPECT_EQ(digests.size(), qsizetype(std::size(kEffects)));
}

TEST(SoundCatalogue, EveryTuneIsAFormatOneFileOfItsLength)
{
    int withDrums = 0;
    for (const TuneRow& t : kTunes) {
        SCOPED_TRACE(t.name);
        const auto bytes = ItemStore::load(QString::fromLatin1(t.name));
        ASSERT_TRUE(bytes);
        QString error;
        const auto midi = MidiFile::parse(*bytes, &error);
        ASSERT_TRUE(midi) << error.toStdString();
        EXPECT_EQ(midi->format(), 1);
        EXPECT_EQ(midi->division(), 192);
        EXPECT_NEAR(midi->lengthMs() / 1000.0, t.seconds, 2.0);
        // Music, not a test tone: several instruments on several channels, and enough notes.
        EXPECT_GE(midi->programs().size(), 3u);
        EXPECT_GE(std::popcount(unsigned(midi->noteChannels())), 3);
        EXPECT_GE(midi->noteCount(), 3 * t.seconds);
        if (midi->noteChannels() & (1u << 9))
            ++withDrums;
    }
    EXPECT_GE(withDrums, 4);
}

// "prdmoon6m27s" lasts 6 min 27 s; "mididing22s" 22 s.
int secondsInName(const char* name)
{
    static const QRegularExpression length(QStringLiteral("(?:(\\d+)m)?(\\d+)s$"));
    const QRegularExpressionMatch m = length.match(QString::fromLatin1(name));
    return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
}

// The name carries the length a tune is meant to last: the file lasts it within 3%, opening at the
// tempo the tune is meant to go (within 3%), so its length was not bought by rushing or dragging.
TEST(SoundCatalogue, EveryTuneLastsWhatItsNameSaysAtItsOwnTempo)
{
    EXPECT_EQ(secondsInName("prdmoon6m27s"), 387);
    EXPECT_EQ(secondsInName("mididing22s"), 22);
    for (const TuneRow& t : kTunes) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.seconds, secondsInName(t.name));
        const auto midi = MidiFile::parse(*ItemStore::load(QString::fromLatin1(t.name)));
        ASSERT_TRUE(midi);
        const double seconds = midi->lengthMs() / 1000.0;
        ASSERT_FALSE(midi->tempoMap().empty());
        const double bpm = 60e6 / midi->tempoMap().front().microsPerQuarter;
        std::printf("%-14s %5.1f s (%+.1f%%) at %.1f bpm\n", t.name, seconds,
                    100.0 * (seconds / secondsInName(t.name) - 1), bpm);
        EXPECT_NEAR(seconds, secondsInName(t.name), 0.03 * secondsInName(t.name));
        EXPECT_NEAR(bpm, t.bpm, 0.03 * t.bpm);
    }
}

TEST(SoundCatalogue, TheLongPiecesChangeTempoAndInstruments)
{
    for (const char* name : {"prd5th6m30s", "prdmoon6m27s"}) {
        SCOPED_TRACE(name);
        const auto midi = MidiFile::parse(*ItemStore::load(QString::fromLatin1(name)));
        ASSERT_TRUE(midi);
        EXPECT_GE(midi->programs().size(), 8u);
        EXPECT_GE(midi->tempoMap().size(), 3u);
    }
}

} // namespace
} // namespace tz
