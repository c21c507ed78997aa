// Microsoft ADPCM (4 bits a sample): the block layout a player expects and our encoder.
#pragma once

#include <QByteArray>
#include <array>
#include <vector>

namespace tzgen
{

// The seven predictor pairs every Microsoft ADPCM file lists in its format header.
extern const std::array<std::array<int, 2>, 7> kMsAdpcmCoefficients;

struct MsAdpcmLayout {
    int blockAlign;      // bytes in a block
    int samplesPerBlock; // sample frames in a full block
};

// The usual block size: 256 bytes a channel at 11025 Hz and below, doubled for each doubling of the
// rate above it.
MsAdpcmLayout msAdpcmLayout(int rate, int channels);

// Encodes interleaved 16-bit frames into whole blocks. The last block is padded with silence:
// players commonly drop a short final block, and the true frame count goes into the file's "fact"
// chunk for those that read it.
QByteArray encodeMsAdpcm(const std::vector<qint16>& interleaved, int channels, MsAdpcmLayout layout);

} // namespace tzgen
