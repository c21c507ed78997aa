// The RIFF WAVE container: a "fmt " chunk describing the coding, a "fact" chunk with the frame count
// for the compressed coding, and the "data" chunk.
#include "WaveWriter.h"

#include "MsAdpcm.h"

#include <algorithm>
#include <cmath>

namespace tzgen
{

namespace
{

// Appends the low 16 bits of v, low byte first, as RIFF stores integers; a negative sample comes
// out in two's complement, so -1 gives FF FF.
void le16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void le32(QByteArray& out, quint32 v)
{
    le16(out, int(v & 0xFFFF));
    le16(out, int(v >> 16));
}

// Writes id, body size, then body; the stated size leaves out the pad byte, so a 3-byte body takes
// 4 + 4 + 3 + 1 = 12 bytes.
void chunk(QByteArray& out, const char* id, const QByteArray& body)
{
    out.append(id, 4);
    le32(out, quint32(body.size()));
    out.append(body);
    if (body.size() % 2)
        out.append('\0'); // chunks start on even offsets
}

std::vector<qint16> toPcm16(const std::vector<float>& x)
{
    std::vector<qint16> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = qint16(std::lround(std::clamp(x[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

} // namespace

QByteArray encodeWave(WaveCoding coding, int rate, int channels, const std::vector<float>& x)
{
    // Integer division drops any trailing partial frame.
    const quint32 frames = quint32(x.size() / size_t(channels));
    QByteArray fmt, data, fact;
    int blockAlign = 0, bits = 0, tag = 1;
    quint32 bytesPerSecond = 0;
    switch (coding) {
    case WaveCoding::Pcm8:
        bits = 8;
        blockAlign = channels;
        bytesPerSecond = quint32(rate * blockAlign);
        data.reserve(qsizetype(x.size()));
        for (float v : x) // unsigned, silence at 128
            data.append(char(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f) + 128));
        break;
    case WaveCoding::Pcm16:
        bits = 16;
        blockAlign = 2 * channels;
        bytesPerSecond = quint32(rate * blockAlign);
        for (qint16 v : toPcm16(x))
            le16(data, v);
        break;
    case WaveCoding::MsAdpcm: {
        tag = 2;
        bits = 4;
        const MsAdpcmLayout layout = msAdpcmLayout(rate, channels);
        blockAlign = layout.blockAlign;
        // One block of blockAlign bytes holds samplesPerBlock frames, so this is the average byte
        // rate; the 64-bit product keeps rate * blockAlign from overflowing.
        bytesPerSecond = quint32(qint64(rate) * blockAlign / layout.samplesPerBlock);
        data = encodeMsAdpcm(toPcm16(x), channels, layout);
        // Only this coding fills fact, so the other codings write no fact chunk.
        le32(fact, frames);
        break;
    }
    }
    le16(fmt, tag);
    le16(fmt, channels);
    le32(fmt, quint32(rate));
    le32(fmt, bytesPerSecond);
    le16(fmt, blockAlign);
    le16(fmt, bits);
    if (coding == WaveCoding::MsAdpcm) {
        le16(fmt, 4 + 4 * int(kMsAdpcmCoefficients.size())); // extension size: 32
        le16(fmt, msAdpcmLayout(rate, channels).samplesPerBlock);
        le16(fmt, int(kMsAdpcmCoefficients.size()));
        for (const auto& pair : kMsAdpcmCoefficients) {
            le16(fmt, pair[0]);
            le16(fmt, pair[1]);
        }
    }

    QByteArray body = "WAVE";
    chunk(body, "fmt ", fmt);
    if (!fact.isEmpty())
        chunk(body, "fact", fact);
    chunk(body, "data", data);
    QByteArray file = "RIFF";
    // The RIFF size counts everything after its own field: "WAVE" and every chunk, pads included.
    le32(file, quint32(body.size()));
    return file + body;
}

} // namespace tzgen
