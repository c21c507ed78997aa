// What a RIFF WAVE effect holds, read from its header without decoding it: the coding, rate,
// channels, sample size and length.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tz
{

struct WaveInfo {
    static constexpr int kPcm = 1;
    static constexpr int kMsAdpcm = 2;

    int formatTag = 0; // kPcm, kMsAdpcm or any other registered coding
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    int samplesPerBlock = 0; // Microsoft ADPCM only
    qint64 dataBytes = 0;
    // Sample frames: from the "fact" chunk when there is one, else worked out from the data.
    qint64 frames = 0;

    double durationMs() const { return sampleRate ? 1000.0 * double(frames) / sampleRate : 0.0; }

    // Reads the header chunks. A file that is not RIFF WAVE, lacks its "fmt " or "data" chunk, has
    // a chunk running past its end or an impossible format gives nothing and, when asked, a reason.
    static std::optional<WaveInfo> read(const QByteArray& bytes, QString* error = nullptr);
};

} // namespace tz
