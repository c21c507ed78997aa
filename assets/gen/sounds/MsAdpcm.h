// Microsoft ADPCM (4 bits a sample): the block layout a player expects and our encoder.
#pragma once

#include <QByteArray>
#include <array>
#include <vector>

namespace tzgen {

// The seven predictor pairs every Microsoft ADPCM file lists in its format header.
extern const std::array<std::array<int, 2>, 7> kMsAdpcmCoefficients;

struct MsAdpcmLayout {
    int blockAlign;       // bytes in a block
    int samplesPerBlock;  // sample frames in a full block
};

// The usual block size: 256 bytes a channel at 11025 Hz and below, doubled for each doubling of the
// rate above it.
MsAdpcmLayout msAdpcmLayout(int rate, int channels);

// Encodes interleaved 16-bit frames into blocks. The last block holds only what is left (a header
// and the nibbles of its frames), which players accept; the frame count goes into the file's
// "fact" chunk.
QByteArray encodeMsAdpcm(const std::vector<qint16>& interleaved, int channels, MsAdpcmLayout layout);

}  // namespace tzgen
