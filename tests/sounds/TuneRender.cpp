// Rendering through FluidSequencer, and the walk over a file's track chunks that silences tracks.
#include "TuneRender.h"

#include "Loudness.h"
#include "media/audio/FluidSequencer.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace tz::test
{

// Renders in blocks of 512 stereo frames and scales each int16 by 1/32768. Its length comes from
// lengthMs: 2000 ms at 22050 Hz gives 44100 frames, which is 88200 floats.
std::vector<float> renderAsTheGame(const QByteArray& midi)
{
    auto seq = FluidSequencer::create(kRenderRate, QString::fromLatin1(FluidSequencer::kSoundfont));
    if (!seq || !seq->open(midi) || !seq->play())
        return {};
    std::vector<qint16> block(2 * 512);
    std::vector<float> out(size_t(seq->lengthMs() * kRenderRate / 1000) * 2);
    for (size_t at = 0; at < out.size(); at += block.size()) {
        // The last block may be shorter, taking the remaining samples halved. For example, 300
        // floats left gives 150 frames.
        const int frames = int(std::min<size_t>(512, (out.size() - at) / 2));
        seq->render(block.data(), frames);
        for (size_t i = 0; i < size_t(2 * frames); ++i)
            out[at + i] = float(block[i]) / 32768.0f;
    }
    return out;
}

namespace
{

quint32 bigEndian32(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8 |
           quint32(quint8(b[at + 3]));
}

// Advances p past the bytes it reads. It returns -1 when a fifth byte would be needed or when the
// bytes run past end.
qint64 varLen(const QByteArray& b, qsizetype& p, qsizetype end)
{
    quint32 v = 0;
    for (int i = 0; i < 4 && p < end; ++i) {
        const int c = quint8(b[p++]);
        v = (v << 7) | quint32(c & 0x7F);
        if (!(c & 0x80))
            return qint64(v);
    }
    return -1;
}

// Past one event of a track from at (its delta already read), turning a note-on's velocity to 0
// when asked; returns where the next delta starts, or -1 on a malformed event.
qsizetype pastEvent(QByteArray& b, qsizetype at, qsizetype end, int& status, bool silence)
{
    if (at >= end)
        return -1;
    const int first = quint8(b[at]);
    // A meta event skips 0xFF and its type byte (at + 2), then reads its length.
    if (first == 0xFF) {
        qsizetype p = at + 2;
        const qint64 n = varLen(b, p, end);
        return n < 0 ? -1 : p + n;
    }
    if (first == 0xF0 || first == 0xF7) {
        qsizetype p = at + 1;
        const qint64 n = varLen(b, p, end);
        return n < 0 ? -1 : p + n;
    }
    qsizetype p = at;
    if (first & 0x80) {
        status = first;
        ++p;
    }
    const int kind = status & 0xF0;
    // Program change and channel pressure have one data byte. A data byte given as first keeps the
    // running status, just as readTune does.
    const int size = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (p + size > end)
        return -1;
    // The byte at p + 1 is the note-on's velocity, and 0 makes the note silent. Other events are
    // passed over unchanged.
    if (kind == 0x90 && silence)
        b[p + 1] = 0;
    return p + size;
}

} // namespace

// Tracks are numbered from 0 in chunk order, as readTune numbers them, starting after the 14-byte
// header. The walk stops at the first chunk that is not "MTrk".
QByteArray withNotesSilent(const QByteArray& midi, const std::function<bool(int track, qint64 tick)>& silent)
{
    QByteArray b = midi;
    qsizetype at = 14;
    for (int track = 0; at + 8 <= b.size() && b.mid(at, 4) == "MTrk"; ++track) {
        const qsizetype end = std::min(b.size(), at + 8 + qsizetype(bigEndian32(b, at + 4)));
        int status = 0;
        qint64 tick = 0;
        qsizetype p = at + 8;
        // A -1 from pastEvent ends this track's walk, and the next chunk is still visited through
        // at = end.
        while (p >= 0 && p < end) {
            const qint64 delta = varLen(b, p, end);
            if (delta < 0)
                break;
            tick += delta;
            // silent is asked for every event, with the tick after its delta, but only note-ons
            // are changed.
            p = pastEvent(b, p, end, status, silent(track, tick));
        }
        at = end;
    }
    return b;
}

// The times become frame indices at kRenderRate, and a negative time counts as 0. The render is
// read as two channels.
double integratedLoudness(const std::vector<float>& weighted, double fromSeconds, double toSeconds)
{
    using namespace tzgen::loudness;
    return integrated(blockPowers(weighted, 2, kRenderRate, kMomentary, kHop,
                                  size_t(std::max(0.0, fromSeconds) * kRenderRate),
                                  size_t(std::max(0.0, toSeconds) * kRenderRate)));
}

} // namespace tz::test
