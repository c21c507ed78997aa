// Reading a WAVE header: walk the chunks of the RIFF container, take the format and the lengths.
#include "media/WaveInfo.h"

namespace tz
{

namespace
{

// Folds from the highest byte down into an unsigned little-endian value, so bytes 0x10 0x00 give
// 16. The caller keeps at + bytes within b.
quint32 le(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

std::optional<WaveInfo> fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<WaveInfo> WaveInfo::read(const QByteArray& b, QString* error)
{
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return fail(error, QStringLiteral("not a RIFF WAVE file"));
    WaveInfo w;
    bool haveFormat = false, haveData = false;
    qint64 factFrames = -1;
    qsizetype pos = 12;
    // Each chunk needs an 8-byte header: a 4-byte id and a 4-byte size. Fewer trailing bytes end
    // the walk, and a later chunk with the same id overrides an earlier one.
    while (b.size() - pos >= 8) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 size = le(b, pos + 4, 4);
        pos += 8;
        // Checked after the header is consumed: a chunk claiming more bytes than remain fails the
        // whole read.
        if (size > quint32(b.size() - pos))
            return fail(error, QStringLiteral("chunk '%1' runs past the end").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            if (size < 16)
                return fail(error, QStringLiteral("format chunk too short"));
            w.formatTag = int(le(b, pos, 2));
            w.channels = int(le(b, pos + 2, 2));
            w.sampleRate = int(le(b, pos + 4, 4));
            w.blockAlign = int(le(b, pos + 12, 2));
            w.bitsPerSample = int(le(b, pos + 14, 2));
            // The ADPCM samples per block follow the 2-byte extra-size field at offset 16, hence
            // size >= 20.
            if (w.formatTag == kMsAdpcm && size >= 20)
                w.samplesPerBlock = int(le(b, pos + 18, 2));
            haveFormat = true;
        } else if (id == "fact" && size >= 4) {
            factFrames = le(b, pos, 4);
        } else if (id == "data") {
            w.dataBytes = size;
            haveData = true;
        }
        // A 7-byte chunk advances 8.
        pos += qsizetype(size) + (size & 1); // chunks are padded to even lengths
    }
    if (!haveFormat || !haveData)
        return fail(error, QStringLiteral("no format or no data chunk"));
    if (w.channels < 1 || w.sampleRate < 1 || w.blockAlign < 1)
        return fail(error, QStringLiteral("impossible format"));
    if (w.formatTag == kMsAdpcm && w.samplesPerBlock < 2)
        return fail(error, QStringLiteral("ADPCM without its samples per block"));

    // Integer division drops a partial last block: ADPCM with 2048 data bytes, blockAlign 512 and
    // 1012 samples per block gives 4 × 1012 = 4048 frames.
    if (factFrames >= 0)
        w.frames = factFrames;
    else if (w.formatTag == kMsAdpcm)
        w.frames = w.dataBytes / w.blockAlign * w.samplesPerBlock;
    else
        w.frames = w.dataBytes / w.blockAlign;
    if (error)
        error->clear();
    return w;
}

} // namespace tz
