// Writing RIFF WAVE files of the three codings the game's effects use.
#pragma once

#include <QByteArray>
#include <vector>

namespace tzgen
{

enum class WaveCoding { Pcm8, Pcm16, MsAdpcm };

// Samples in -1..1, channel-interleaved (frames x channels values). Louder values are clipped.
QByteArray encodeWave(WaveCoding coding, int rate, int channels, const std::vector<float>& interleaved);

} // namespace tzgen
