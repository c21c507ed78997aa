// Reading a Standard MIDI file: header, track chunks and their events, checked byte by byte so that
// a damaged file is refused rather than half-read.
#include "media/MidiFile.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tz
{

// Walks the bytes with a cursor; every read is bounded by the end given, so nothing can run past
// the data or loop for ever (each event consumes at least one byte).
class MidiReader
{
  public:
    // Keeps references to the bytes and to the result, so both must outlive the reader; read fills
    // out_ directly.
    MidiReader(const QByteArray& bytes, MidiFile& out) : data_(bytes), out_(out) {}

    bool read()
    {
        const qsizetype size = data_.size();
        // Fourteen bytes hold the 4-byte tag, the 4-byte length and the three 2-byte fields read
        // below, so be16 and be32 stay inside the data.
        if (size < 14 || data_.left(4) != "MThd")
            return fail(QStringLiteral("not a MIDI file"));
        const quint32 headerLength = be32(4);
        // The length must cover the six bytes of fields and fit in the file; a longer header is
        // allowed, and its extra bytes are skipped because the tracks start at 8 + headerLength.
        if (headerLength < 6 || headerLength > quint32(size - 8))
            return fail(QStringLiteral("bad header length"));
        const int format = be16(8);
        const int declaredTracks = be16(10);
        const int division = be16(12);
        if (format > 2)
            return fail(QStringLiteral("unknown format %1").arg(format));
        // Format 0 holds exactly one track; formats 1 and 2 need at least one.
        if (declaredTracks == 0 || (format == 0 && declaredTracks != 1))
            return fail(QStringLiteral("bad track count"));
        // A set top bit means SMPTE time code rather than ticks per quarter note, which tickToMs
        // cannot use; a zero division would divide by zero there.
        if (division & 0x8000)
            return fail(QStringLiteral("time-code division is not supported"));
        if (division == 0)
            return fail(QStringLiteral("zero ticks per quarter note"));
        out_.format_ = format;
        out_.division_ = division;

        qsizetype pos = 8 + qsizetype(headerLength);
        // Only MTrk chunks add to tracks_, so chunks of other types in between do not count toward
        // the declared number. Bytes after the last track are never read.
        while (int(out_.tracks_.size()) < declaredTracks) {
            if (size - pos < 8)
                return fail(QStringLiteral("file ends before track %1").arg(out_.tracks_.size() + 1));
            const QByteArray type = data_.mid(pos, 4);
            const quint32 length = be32(pos + 4);
            pos += 8;
            // The check is unsigned and made against what is left, so a huge length cannot wrap
            // pos. Example: size 100, pos 60 and length 50 fails.
            if (length > quint32(size - pos))
                return fail(QStringLiteral("chunk runs past the end of the file"));
            // Chunks of unknown types are skipped, as the file format asks.
            if (type == "MTrk" && !readTrack(pos, pos + qsizetype(length)))
                return false;
            pos += qsizetype(length);
        }
        finish();
        return true;
    }

    QString error;

  private:
    bool fail(const QString& why)
    {
        error = why;
        return false;
    }
    int byteAt(qsizetype i) const { return quint8(data_[i]); }
    int be16(qsizetype i) const { return (byteAt(i) << 8) | byteAt(i + 1); }
    quint32 be32(qsizetype i) const { return (quint32(be16(i)) << 16) | quint32(be16(i + 2)); }

    // A variable-length quantity of at most four bytes.
    bool readVarLen(qsizetype& pos, qsizetype end, quint32& value)
    {
        value = 0;
        // Four bytes of seven bits each give at most 0x0FFFFFFF; a fifth continuation byte is
        // refused.
        for (int n = 0; n < 4; ++n) {
            if (pos >= end)
                return fail(QStringLiteral("event runs past the end of its track"));
            const int b = byteAt(pos++);
            // Example: the bytes 0x81 0x00 give (1 << 7) | 0 = 128.
            value = (value << 7) | quint32(b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return fail(QStringLiteral("variable-length number longer than four bytes"));
    }

    bool readTrack(qsizetype pos, qsizetype end)
    {
        MidiTrackInfo track;
        qint64 tick = 0;
        int status = 0; // running status; 0 when none is in effect
        while (pos < end) {
            quint32 delta = 0;
            if (!readVarLen(pos, end, delta))
                return false;
            tick += delta;
            if (pos >= end)
                return fail(QStringLiteral("event runs past the end of its track"));
            int b = byteAt(pos);
            // A status byte is consumed here. Under running status the data byte stays at pos, so
            // it is read below as d1.
            if (b & 0x80) {
                ++pos;
            } else if (status == 0) {
                return fail(QStringLiteral("running status without a previous status"));
            } else {
                b = status; // the byte read is the first data byte
            }

            if (b == 0xFF) {
                status = 0; // meta and system-exclusive events cancel running status
                if (pos >= end)
                    return fail(QStringLiteral("event runs past the end of its track"));
                const int metaType = byteAt(pos++);
                quint32 length = 0;
                if (!readVarLen(pos, end, length))
                    return false;
                if (length > quint32(end - pos))
                    return fail(QStringLiteral("meta event runs past the end of its track"));
                if (metaType == 0x2F) {
                    track.endTick = tick;
                    out_.tracks_.push_back(track);
                    out_.lastTick_ = std::max(out_.lastTick_, tick);
                    return true; // bytes after the end of track are ignored
                }
                if (metaType == 0x51) {
                    if (length != 3)
                        return fail(QStringLiteral("tempo event of the wrong length"));
                    // Three big-endian bytes of microseconds per quarter note; example: 07 A1 20
                    // is 500000, which is 120 beats per minute.
                    const int micros = (byteAt(pos) << 16) | (byteAt(pos + 1) << 8) | byteAt(pos + 2);
                    if (micros == 0)
                        return fail(QStringLiteral("tempo of zero"));
                    // Tempo changes are gathered in file order from every track; finish sorts them
                    // and keeps one per tick.
                    tempos_.push_back({tick, micros});
                } else if (metaType == 0x03 && track.name.isEmpty()) {
                    track.name = QString::fromLatin1(data_.mid(pos, qsizetype(length)));
                }
                pos += qsizetype(length);
            } else if (b == 0xF0 || b == 0xF7) {
                status = 0;
                quint32 length = 0;
                if (!readVarLen(pos, end, length))
                    return false;
                if (length > quint32(end - pos))
                    return fail(QStringLiteral("system-exclusive event runs past the end of its track"));
                pos += qsizetype(length);
            } else if (b >= 0xF0) {
                // Any other status from 0xF1 to 0xFE is refused rather than guessed at.
                return fail(QStringLiteral("system message 0x%1 inside a track").arg(b, 2, 16));
            } else {
                status = b;
                const int kind = b & 0xF0;
                const int channel = b & 0x0F;
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (end - pos < dataBytes)
                    return fail(QStringLiteral("event runs past the end of its track"));
                const int d1 = byteAt(pos);
                const int d2 = dataBytes == 2 ? byteAt(pos + 1) : 0;
                if ((d1 | d2) & 0x80)
                    return fail(QStringLiteral("status byte where a data byte belongs"));
                pos += dataBytes;
                // A note-on with velocity 0 acts as a note-off, so it is not counted.
                if (kind == 0x90 && d2 > 0) {
                    ++track.noteOns;
                    // Example: a note on channel 9 sets bit 0x0200.
                    track.noteChannels |= quint16(1u << channel);
                } else if (kind == 0xC0 && channel != 9) {
                    programs_.insert(d1);
                }
            }
        }
        // Reached when the chunk's bytes run out before an end-of-track meta event.
        return fail(QStringLiteral("track without an end-of-track event"));
    }

    void finish()
    {
        // stable_sort keeps file order among equal ticks, so the loop below lets the later change
        // at a tick replace the earlier one.
        std::stable_sort(tempos_.begin(), tempos_.end(),
                         [](const MidiTempoChange& a, const MidiTempoChange& b) { return a.tick < b.tick; });
        for (const MidiTempoChange& t : tempos_) {
            if (!out_.tempoMap_.empty() && out_.tempoMap_.back().tick == t.tick)
                out_.tempoMap_.back() = t;
            else
                out_.tempoMap_.push_back(t);
        }
        // The set already holds each program once, in ascending order.
        out_.programs_.assign(programs_.begin(), programs_.end());
    }

    const QByteArray& data_;
    MidiFile& out_;
    std::vector<MidiTempoChange> tempos_;
    std::set<int> programs_;
};

std::optional<MidiFile> MidiFile::parse(const QByteArray& bytes, QString* error)
{
    MidiFile file;
    MidiReader reader(bytes, file);
    if (!reader.read()) {
        // On failure the partly filled file is dropped, and only the reason goes out.
        if (error)
            *error = reader.error;
        return std::nullopt;
    }
    if (error)
        error->clear();
    return file;
}

double MidiFile::tickToMs(qint64 tick) const
{
    double ms = 0;
    qint64 at = 0;
    int tempo = kDefaultMicrosPerQuarter;
    // Each tempo segment before tick adds its ticks × microseconds per quarter / (1000 × division)
    // milliseconds. Example: with division 480 and no tempo map, tick 960 gives 960 × 500000 /
    // 480000 = 1000 ms.
    for (const MidiTempoChange& t : tempoMap_) {
        // A change at exactly tick has not affected any time before it, so the loop stops there.
        if (t.tick >= tick)
            break;
        ms += double(t.tick - at) * tempo / (1000.0 * division_);
        at = t.tick;
        tempo = t.microsPerQuarter;
    }
    return ms + double(tick - at) * tempo / (1000.0 * division_);
}

qint64 MidiFile::msToTick(double ms) const
{
    // Also returns 0 for NaN, since every comparison with NaN is false.
    if (!(ms > 0))
        return 0;
    double segmentMs = 0; // time at which the current tempo took over
    qint64 at = 0;
    int tempo = kDefaultMicrosPerQuarter;
    for (const MidiTempoChange& t : tempoMap_) {
        // changeMs is when change t takes effect; once that lies after ms, the current tempo still
        // covers ms.
        const double changeMs = segmentMs + double(t.tick - at) * tempo / (1000.0 * division_);
        if (changeMs > ms)
            break;
        segmentMs = changeMs;
        at = t.tick;
        tempo = t.microsPerQuarter;
    }
    // A hair of slack so that a time computed by tickToMs maps back to its own tick.
    const double ticks = std::floor((ms - segmentMs) * 1000.0 * division_ / tempo + 1e-6);
    // Capped at 1e18, so a huge ms cannot overflow the conversion to qint64.
    return at + qint64(std::min(ticks, 1e18));
}

int MidiFile::noteCount() const
{
    int n = 0;
    for (const MidiTrackInfo& t : tracks_)
        n += t.noteOns;
    return n;
}

quint16 MidiFile::noteChannels() const
{
    quint16 mask = 0;
    for (const MidiTrackInfo& t : tracks_)
        mask |= t.noteChannels;
    return mask;
}

} // namespace tz
