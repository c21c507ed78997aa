// Loudness as a listener hears it, the broadcast way (ITU-R BS.1770): the signal is weighted like
// the ear (a high shelf near 1.7 kHz and a high pass near 38 Hz), squared, and summed over the
// channels; blocks of it read in LUFS. The generator levels the effects with it, and the checks
// measure the tunes and effects with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tzgen::loudness
{

// The signal weighted like the ear, channel-interleaved like the input.
std::vector<float> kWeighted(const std::vector<float>& interleaved, int channels, int rate);

// The weighted power (mean square, summed over the channels) of blocks of a weighted signal:
// blocks of window seconds, one every hop seconds, from fromFrame to toFrame. A mono signal counts
// once, as the standard has it; something a player sends to both speakers is two channels.
std::vector<double> blockPowers(const std::vector<float>& weighted, int channels, int rate, double window,
                                double hop, std::size_t fromFrame = 0, std::size_t toFrame = SIZE_MAX);

// Power and LUFS.
double lufs(double power);

// The momentary blocks (400 ms, every 100 ms) and the short-term ones (3 s, every 100 ms).
constexpr double kMomentary = 0.4;
constexpr double kShortTerm = 3.0;
constexpr double kHop = 0.1;

// Integrated loudness of momentary blocks: the blocks under -70 LUFS are left out, then those
// more than 10 LU under the mean of the rest. -120 when nothing is left.
double integrated(const std::vector<double>& momentaryPowers);
// Loudness range of short-term blocks (EBU Tech 3342): leaving out the blocks under -70 LUFS and
// those more than 20 LU under the mean of the rest, the spread from the 10th to the 95th
// percentile. 0 when nothing is left.
double loudnessRange(const std::vector<double>& shortTermPowers);
// The loudest block, in LUFS.
double loudest(const std::vector<double>& powers);

// The loudest 400 ms of a sound, in LUFS.
double loudestMomentary(const std::vector<float>& interleaved, int channels, int rate);

} // namespace tzgen::loudness
