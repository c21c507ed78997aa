// The Standard MIDI file layout: "MThd" header, then one "MTrk" chunk per track whose events carry
// the ticks since the previous event as variable-length numbers.
#include "MidiWriter.h"

#include <algorithm>

namespace tzgen
{

namespace
{

// Seven bits per byte, most significant group first, with the top bit set on every byte but the
// last. 200 (0xC8) fills buf with 0x48 then 0x81, which are written in reverse as 0x81 0x48.
void varLen(QByteArray& out, quint32 v)
{
    char buf[4];
    int n = 0;
    // The lowest group goes in first without the continuation bit, because it is written last.
    buf[n++] = char(v & 0x7F);
    while (v >>= 7)
        buf[n++] = char((v & 0x7F) | 0x80);
    while (n)
        out.append(buf[--n]);
}

// Big-endian, as the chunk headers need.
void be32(QByteArray& out, quint32 v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.append(char((v >> s) & 0xFF));
}

// Each int is cut to its low byte.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

} // namespace

MidiTrackWriter::MidiTrackWriter(const QString& name)
{
    // A track-name meta event at tick 0 in Latin-1; an empty name writes none.
    if (!name.isEmpty())
        meta(0, 0x03, name.toLatin1());
}

void MidiTrackWriter::add(qint64 tick, int order, QByteArray b)
{
    // Negative ticks move to 0. The order value breaks ties at one tick: 0 for meta, program and
    // controller, 1 for note-off, 2 for note-on.
    events_.push_back({std::max<qint64>(0, tick), order, std::move(b)});
}

void MidiTrackWriter::meta(qint64 tick, int type, const QByteArray& data)
{
    // The layout is 0xFF, the type, the data length as a variable-length number, then the data.
    QByteArray b = bytes({0xFF, type});
    varLen(b, quint32(data.size()));
    add(tick, 0, b + data);
}

void MidiTrackWriter::tempo(qint64 tick, int us)
{
    // Three bytes, big-endian.
    meta(tick, 0x51, bytes({(us >> 16) & 0xFF, (us >> 8) & 0xFF, us & 0xFF}));
}

void MidiTrackWriter::timeSignature(qint64 tick, int numerator, int denominator)
{
    // The denominator is stored as a power of two, rounded up: 8 gives 3, and 6 also gives 3.
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    meta(tick, 0x58, bytes({numerator, power, 24, 8}));
}

void MidiTrackWriter::program(qint64 tick, int channel, int program)
{
    add(tick, 0, bytes({0xC0 | channel, program & 0x7F}));
}

void MidiTrackWriter::controller(qint64 tick, int channel, int number, int value)
{
    add(tick, 0, bytes({0xB0 | channel, number & 0x7F, std::clamp(value, 0, 127)}));
}

void MidiTrackWriter::noteOn(qint64 tick, int channel, int key, int velocity)
{
    // Velocity stays at least 1, because a note-on with velocity 0 is read as a note-off.
    add(tick, 2, bytes({0x90 | channel, std::clamp(key, 0, 127), std::clamp(velocity, 1, 127)}));
}

void MidiTrackWriter::noteOff(qint64 tick, int channel, int key)
{
    add(tick, 1, bytes({0x80 | channel, std::clamp(key, 0, 127), 0x40}));
}

qint64 MidiTrackWriter::lastTick() const
{
    qint64 t = 0;
    for (const Event& e : events_)
        t = std::max(t, e.tick);
    return t;
}

QByteArray MidiTrackWriter::chunk(qint64 endTick) const
{
    // Sorts a copy, so chunk stays const and gives the same bytes on each call. stable_sort keeps
    // events with the same tick and order in the order they were added.
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray body;
    qint64 at = 0;
    for (const Event& e : sorted) {
        // Each delta is measured from the previous event; the first is measured from tick 0.
        varLen(body, quint32(e.tick - at));
        body += e.bytes;
        at = e.tick;
    }
    // The end-of-track never comes before the last event.
    varLen(body, quint32(std::max(endTick, at) - at));
    body += bytes({0xFF, 0x2F, 0x00});
    QByteArray out = "MTrk";
    // The length counts only the body, not the "MTrk" tag or the length itself.
    be32(out, quint32(body.size()));
    return out + body;
}

QByteArray writeMidiFile(int division, const std::vector<MidiTrackWriter>& tracks, qint64 endTick)
{
    QByteArray out = "MThd";
    be32(out, 6);
    // Format 1, then the track count and the division, each as two big-endian bytes.
    out += bytes({0, 1, int(tracks.size()) >> 8, int(tracks.size()) & 0xFF, division >> 8, division & 0xFF});
    for (const MidiTrackWriter& t : tracks)
        out += t.chunk(endTick);
    return out;
}

} // namespace tzgen
