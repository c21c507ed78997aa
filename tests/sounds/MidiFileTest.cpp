// The MIDI-file reader: tempo-map arithmetic, what it counts in the tracks, and its refusal of
// damaged files. Fixtures are written out byte by byte.
#include "media/MidiFile.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>

namespace tz
{
namespace
{

// Turns each int into one raw byte, so fixtures can be written as plain numbers from 0 to 255.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

// Writes the 14-byte MThd header. The length field sets only its low byte, so it must stay under
// 256, and the format sets only its low byte too. A length other than 6 makes the declared size
// disagree with the six bytes written: 8 plus two padding bytes is a valid longer header, while 4
// and 200 are refused.
QByteArray header(int format, int tracks, int division, int length = 6)
{
    return "MThd" +
           bytes({0, 0, 0, length, 0, format, tracks >> 8, tracks & 0xFF, division >> 8, division & 0xFF});
}

// Prefixes the body with its size as a big-endian 32-bit count. The type is expected to be four
// characters, like "MTrk" or "XTRA".
QByteArray chunk(const char* type, const QByteArray& body)
{
    const int n = int(body.size());
    return type + bytes({n >> 24, (n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF}) + body;
}

QByteArray track(const QByteArray& body)
{
    return chunk("MTrk", body);
}

// Delta 0 and the end-of-track meta event with no data; a track body is complete only when it ends
// with this.
const QByteArray kEnd = bytes({0x00, 0xFF, 0x2F, 0x00});

// Division 96: a quarter at 120 bpm (500000 us) from tick 0, twice as fast (250000 us) from tick
// 192, end at tick 384 (a delta of 192 is the two bytes 0x81 0x40).
QByteArray twoTempoFile()
{
    const QByteArray conductor = bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,       // 500000
                                        0x81, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, // 250000
                                        0x81, 0x40, 0xFF, 0x2F, 0x00});
    // The 14-byte header plus one track, so mid(14) in the damaged-bytes test yields just this
    // track's chunk.
    return header(1, 1, 96) + track(conductor);
}

TEST(MidiFile, TempoMapTurnsTicksIntoMillisecondsAndBack)
{
    QString error;
    const auto midi = MidiFile::parse(twoTempoFile(), &error);
    ASSERT_TRUE(midi) << error.toStdString();
    EXPECT_EQ(midi->format(), 1);
    EXPECT_EQ(midi->division(), 96);
    EXPECT_EQ(midi->lastTick(), 384);
    ASSERT_EQ(midi->tempoMap().size(), 2u);
    EXPECT_EQ(midi->tempoMap()[1].tick, 192);
    EXPECT_EQ(midi->tempoMap()[1].microsPerQuarter, 250000);

    // At 500000 us per 96-tick quarter, tick 96 is 500 ms; tick 288 is 1000 ms plus 96 ticks at
    // 250 ms, which makes 1250 ms.
    EXPECT_DOUBLE_EQ(midi->tickToMs(96), 500.0);
    EXPECT_DOUBLE_EQ(midi->tickToMs(192), 1000.0);
    EXPECT_DOUBLE_EQ(midi->tickToMs(288), 1250.0);
    EXPECT_DOUBLE_EQ(midi->lengthMs(), 1500.0);
    EXPECT_EQ(midi->msToTick(1250.0), 288);
    // 999 ms is tick 191.8 at 192 ticks per second, which rounds down to 191.
    EXPECT_EQ(midi->msToTick(999.0), 191); // the last tick started by then
    EXPECT_EQ(midi->msToTick(-5.0), 0);
    // 2000 ms past tick 192 at 250 ms per 96 ticks is 8 quarters, or 768 ticks.
    EXPECT_EQ(midi->msToTick(3000.0), 192 + 768); // past the end the last tempo goes on
    // The round trip, including ticks past lastTick, must come back exactly, so msToTick may not
    // lose a tick to floating-point error.
    for (qint64 t = 0; t <= 400; ++t)
        ASSERT_EQ(midi->msToTick(midi->tickToMs(t)), t) << "tick " << t;
}

TEST(MidiFile, WithoutTempoEventsAQuarterLastsHalfASecond)
{
    // 0x87 0x40 is 7*128+64 = 960 ticks, two quarters at division 480, which take 1000 ms at the
    // default 500000 us; that default adds no entry to the tempo map.
    const auto midi = MidiFile::parse(header(0, 1, 480) + track(bytes({0x87, 0x40, 0xFF, 0x2F, 0x00})));
    ASSERT_TRUE(midi);
    EXPECT_EQ(midi->lastTick(), 960);
    EXPECT_DOUBLE_EQ(midi->lengthMs(), 1000.0);
    EXPECT_TRUE(midi->tempoMap().empty());
}

TEST(MidiFile, TempoChangesOfEveryTrackMergeAndTheLaterOneAtATickWins)
{
    // 0x60 is a delta of 96, so two tempos fall on tick 96. The map keeps one entry at that tick,
    // holding the later value.
    const QByteArray first = bytes({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, // 1000000 at 0
                                    0x60, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // 500000 at 96
                                    0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, // 250000 at 96
                                    0x00, 0xFF, 0x2F, 0x00});
    // 0x81 0x00 is a delta of 128, so this track ends at 48+128 = 176. That is later than the
    // first track's end at 96, and lastTick takes the later end.
    const QByteArray second = bytes({0x30, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // 500000 at 48
                                     0x81, 0x00, 0xFF, 0x2F, 0x00});           // ends at 176
    const auto midi = MidiFile::parse(header(1, 2, 96) + track(first) + track(second));
    ASSERT_TRUE(midi);
    ASSERT_EQ(midi->tempoMap().size(), 3u);
    EXPECT_EQ(midi->tempoMap()[1].tick, 48);
    EXPECT_EQ(midi->tempoMap()[2].tick, 96);
    EXPECT_EQ(midi->tempoMap()[2].microsPerQuarter, 250000);
    EXPECT_EQ(midi->lastTick(), 176);
    // 48 ticks at 1 s, 48 at 0.5 s, 80 at 0.25 s per quarter of 96 ticks.
    EXPECT_DOUBLE_EQ(midi->lengthMs(), 500.0 + 250.0 + 80.0 / 96.0 * 250.0);
}

TEST(MidiFile, CountsNotesChannelsAndProgramsThroughRunningStatus)
{
    // Three note-ons count: 0x3C at velocity 0x64, 0x40 at 0x50 and the drum; velocity 0 is an
    // off. Channels are bits 0 and 9. Programs come back ascending and leave out channel 10's
    // change.
    const QByteArray melody = bytes({0x00, 0xFF, 0x03, 0x04, 'L',  'e', 'a', 'd', // track name
                                     0x00, 0xC0, 0x49,                            // flute on channel 1
                                     0x00, 0xC9, 0x10,             // a drum kit change: not a program
                                     0x00, 0x90, 0x3C, 0x64,       // note on
                                     0x10, 0x3C, 0x00,             // running status, velocity 0: a note off
                                     0x00, 0x40, 0x50,             // running status, another note on
                                     0x00, 0x99, 0x24, 0x70,       // bass drum on channel 10
                                     0x00, 0xF0, 0x02, 0x7E, 0xF7, // system exclusive cancels running status
                                     0x00, 0xC3, 0x20,             // program change on channel 4
                                     0x00, 0xE3, 0x00, 0x40,       // pitch bend
                                     0x20, 0xFF, 0x2F, 0x00});
    const auto midi = MidiFile::parse(header(1, 1, 192) + track(melody));
    ASSERT_TRUE(midi);
    ASSERT_EQ(midi->trackCount(), 1);
    const MidiTrackInfo& t = midi->tracks()[0];
    EXPECT_EQ(t.name, QStringLiteral("Lead"));
    EXPECT_EQ(t.noteOns, 3);
    EXPECT_EQ(t.noteChannels, (1u << 0) | (1u << 9));
    // The track's deltas add to 0x10 + 0x20.
    EXPECT_EQ(t.endTick, 0x30);
    EXPECT_EQ(midi->programs(), (std::vector<int>{0x20, 0x49}));
}

TEST(MidiFile, SkipsChunksOfUnknownTypesAndLongerHeaders)
{
    // The header's two extra bytes and the unknown XTRA chunk are skipped; only MTrk chunks count
    // as tracks.
    const QByteArray file = header(1, 1, 96, 8) + bytes({0, 0}) + chunk("XTRA", "abc") + track(kEnd);
    const auto midi = MidiFile::parse(file);
    ASSERT_TRUE(midi);
    EXPECT_EQ(midi->trackCount(), 1);
}

struct Malformed {
    const char* what;
    QByteArray bytes;
};

TEST(MidiFile, RefusesMalformedFiles)
{
    const QByteArray ok = header(1, 1, 96);
    // 0xE728 has its top bit set, which marks a time-code division. A meta or sysex event cancels
    // running status, so a later data byte has no status to use. Delta values may span at most
    // four bytes.
    const std::vector<Malformed> cases = {
        {"empty", QByteArray()},
        {"not a MIDI file", "RIFF" + QByteArray(20, 0)},
        {"header too short", header(1, 1, 96, 4) + track(kEnd)},
        {"header length past the end", header(1, 1, 96, 200) + track(kEnd)},
        {"unknown format", header(3, 1, 96) + track(kEnd)},
        {"no track", header(1, 0, 96)},
        {"format 0 with two tracks", header(0, 2, 96) + track(kEnd) + track(kEnd)},
        {"time-code division", header(1, 1, 0xE728) + track(kEnd)},
        {"zero division", header(1, 1, 0) + track(kEnd)},
        {"chunk length past the end", ok + "MTrk" + bytes({0, 0, 0, 9}) + kEnd},
        {"fewer tracks than declared", header(1, 2, 96) + track(kEnd)},
        {"running status first", ok + track(bytes({0x00, 0x3C, 0x40}) + kEnd)},
        {"running status after a meta event",
         ok + track(bytes({0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x3C, 0x00}) + kEnd)},
        {"note cut at the track's end", ok + track(bytes({0x00, 0x90, 0x3C}))},
        {"meta length past the track", ok + track(bytes({0x00, 0xFF, 0x01, 0x10, 'a'}))},
        {"sysex length past the track", ok + track(bytes({0x00, 0xF0, 0x05, 0x01}))},
        {"five-byte delta", ok + track(bytes({0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00}))},
        {"delta cut at the end", ok + track(bytes({0x81}))},
        {"no end of track", ok + track(bytes({0x00, 0x90, 0x3C, 0x40}))},
        {"tempo of the wrong length", ok + track(bytes({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}) + kEnd)},
        {"tempo of zero", ok + track(bytes({0x00, 0xFF, 0x51, 0x03, 0, 0, 0}) + kEnd)},
        {"real-time message in a track", ok + track(bytes({0x00, 0xF8}) + kEnd)},
        {"status byte as data", ok + track(bytes({0x00, 0x90, 0x3C, 0x90}) + kEnd)},
    };
    // A refusal must also leave a non-empty message in error.
    for (const Malformed& c : cases) {
        QString error;
        EXPECT_FALSE(MidiFile::parse(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(MidiFile, EveryCutOfAGoodFileIsRefused)
{
    const QByteArray good = twoTempoFile();
    ASSERT_TRUE(MidiFile::parse(good));
    // Every strict prefix, the empty one included, is cut short of a declared length or of the
    // end-of-track event.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(MidiFile::parse(good.left(n))) << "first " << n << " bytes";
}

TEST(MidiFile, DamagedBytesNeverBreakTheReader)
{
    // A second track follows the conductor: a program change on channel 2, then a note on and, by
    // running status, its off at delta 0x60.
    const QByteArray good = header(1, 2, 96) + twoTempoFile().mid(14) +
                            track(bytes({0x00, 0xC1, 0x10, 0x00, 0x91, 0x3C, 0x40, 0x60, 0x3C, 0x00}) + kEnd);
    // The fixed seed makes the 3000 damaged files the same on every run.
    QRandomGenerator rng(7);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = good;
        for (int k = 0; k < 3; ++k)
            damaged[rng.bounded(int(damaged.size()))] = char(rng.bounded(256));
        // Damaged files may be refused, but any file that is accepted must still give sane
        // figures.
        if (const auto midi = MidiFile::parse(damaged)) {
            ASSERT_GE(midi->lastTick(), 0);
            ASSERT_TRUE(std::isfinite(midi->lengthMs()));
            ASSERT_LE(midi->trackCount(), 2);
        }
    }
}

} // namespace
} // namespace tz
