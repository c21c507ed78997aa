// Reads the events of every track: running status, meta events and the notes' pairs of on and off.
#include "TuneNotes.h"

#include <algorithm>
#include <map>

namespace tz::test
{

namespace
{

struct Reader {
    const QByteArray& b;
    qsizetype at;
    qsizetype end;
    bool ok = true;

    int byte()
    {
        if (at >= end) {
            ok = false;
            return 0;
        }
        return quint8(b[at++]);
    }
    quint32 varLen()
    {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = byte();
            v = (v << 7) | quint32(c & 0x7F);
            // Reads a MIDI variable-length number: seven bits per byte, with the high bit meaning
            // another byte follows. For example, 0x81 0x00 gives (1 << 7) | 0 = 128. A fifth
            // continuation byte, or running past end, turns ok false.
            if (!(c & 0x80))
                return v;
        }
        ok = false;
        return v;
    }
};

// Reads four bytes big-endian with no bounds check, so the caller must make sure that at + 3 is
// inside b.
quint32 be32(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8 |
           quint32(quint8(b[at + 3]));
}

} // namespace

// Uses the last time signature at or before tick, so barTicks must be sorted, as readTune leaves
// it. Before any signature, a bar is four quarter notes (4 * division). Example: division 480 and
// 3/4 at tick 0 give bars of 1440, so tick 2000 is 560 into its bar.
qint64 Tune::inBar(qint64 tick) const
{
    qint64 from = 0, bar = 4 * division;
    for (const auto& [t, len] : barTicks)
        if (t <= tick)
            from = t, bar = len;
    return (tick - from) % bar;
}

std::optional<Tune> readTune(const QByteArray& midi)
{
    // The header is read from fixed offsets: the format is the low byte at 9, the track count is
    // at 10–11 and the division is at 12–13.
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return std::nullopt;
    Tune tune;
    const int format = quint8(midi[9]);
    const int count = quint8(midi[10]) << 8 | quint8(midi[11]);
    tune.division = quint8(midi[12]) << 8 | quint8(midi[13]);
    if (format != 1)
        return std::nullopt;
    qsizetype at = 14;
    // Cues are gathered over all tracks and matched to sections only after sorting, because a
    // marker and its cue may lie in different tracks.
    std::vector<std::pair<qint64, int>> leadCues; // tick, track
    for (int t = 0; t < count; ++t) {
        if (at + 8 > midi.size() || midi.mid(at, 4) != "MTrk")
            return std::nullopt;
        const qsizetype length = be32(midi, at + 4);
        // The reader's end is clamped to the file's size, while at still moves by the stated
        // length. A chunk that claims to run past the file therefore fails the next track's "MTrk"
        // check.
        Reader r{midi, at + 8, std::min(midi.size(), at + 8 + length)};
        at += 8 + length;
        TuneTrack track;
        // Open notes wait here for their off. A second note-on for the same channel and key
        // replaces the first, which is then never recorded. Notes still open at the track's end
        // are dropped.
        std::map<std::pair<int, int>, TuneNote> sounding; // by channel and key
        // Each track starts with every channel's program at -1, so programs never carry over from
        // one track to the next.
        int programs[16];
        std::fill(std::begin(programs), std::end(programs), -1);
        qint64 tick = 0;
        int status = 0;
        while (r.ok && r.at < r.end) {
            tick += r.varLen();
            int first = r.byte();
            if (first == 0xFF) {
                const int type = r.byte();
                const quint32 n = r.varLen();
                const QByteArray data = midi.mid(r.at, n);
                r.at += n;
                if (type == 0x03)
                    track.name = QString::fromLatin1(data);
                if (type == 0x58 && data.size() >= 2)
                    tune.barTicks.push_back(
                        {tick, qint64(quint8(data[0])) * 4 * tune.division >> quint8(data[1])});
                if (type == 0x06)
                    tune.sections.push_back({QString::fromLatin1(data), tick, tick, {}});
                if (type == 0x07 && data == "lead")
                    leadCues.push_back({tick, t});
                // End of track stops this track's loop. endTick keeps the latest end over all
                // tracks.
                if (type == 0x2F) {
                    tune.endTick = std::max(tune.endTick, tick);
                    break;
                }
                continue;
            }
            // A system-exclusive event is skipped by its length and does not change the running
            // status.
            if (first == 0xF0 || first == 0xF7) {
                r.at += r.varLen();
                continue;
            }
            int data1;
            // A byte without its high bit is running status: the previous status repeats, and this
            // byte is its first data byte.
            if (first & 0x80) {
                status = first;
                data1 = r.byte();
            } else {
                data1 = first;
            }
            const int kind = status & 0xF0, channel = status & 0x0F;
            // Program change and channel pressure carry one data byte; every other channel message
            // carries two.
            if (kind == 0xC0 || kind == 0xD0) {
                if (kind == 0xC0) {
                    programs[channel] = data1;
                    track.programs.push_back({tick, data1});
                }
                continue;
            }
            const int data2 = r.byte();
            // A note-on with velocity 0 counts as a note-off.
            if (kind == 0x90 && data2 > 0) {
                sounding[{channel, data1}] = {t, channel, programs[channel], data1, data2, tick, tick};
            } else if (kind == 0x80 || kind == 0x90) {
                const auto it = sounding.find({channel, data1});
                if (it != sounding.end()) {
                    it->second.off = tick;
                    tune.notes.push_back(it->second);
                    sounding.erase(it);
                }
            }
        }
        // One truncated track makes the whole file fail, even if earlier tracks were read.
        if (!r.ok)
            return std::nullopt;
        tune.tracks.push_back(track);
    }
    // Stable sorts keep file order among equal ticks, so notes that start together stay in track
    // order.
    std::stable_sort(tune.notes.begin(), tune.notes.end(), [](auto& a, auto& b) { return a.on < b.on; });
    std::stable_sort(tune.barTicks.begin(), tune.barTicks.end());
    std::stable_sort(tune.sections.begin(), tune.sections.end(),
                     [](auto& a, auto& b) { return a.from < b.from; });
    for (size_t i = 0; i < tune.sections.size(); ++i) {
        TuneSection& s = tune.sections[i];
        // Each section ends where the next one begins, and the last one ends at endTick.
        s.to = i + 1 < tune.sections.size() ? tune.sections[i + 1].from : tune.endTick;
        for (const auto& [tick, track] : leadCues)
            if (tick == s.from)
                s.leads.push_back(track);
    }
    return tune;
}

} // namespace tz::test
