// Decoding a WAVE file from memory with SDL, the decoder the game's effect player uses, into
// samples of -1..1, so the tests hear what a player would.
#pragma once

#include <QByteArray>
#include <SDL.h>
#include <vector>

namespace tz::test
{

struct Decoded {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<float> samples; // interleaved

    long frames() const { return channels ? long(samples.size()) / channels : 0; }
    // As the player sends it to two speakers: a mono effect on both.
    std::vector<float> stereo() const;
    float peak() const;
    float rms() const;
};

// The "fact" chunk is held to strictly, so a file whose frame count is wrong fails to load.
Decoded decodeWithSdl(const QByteArray& wave);

} // namespace tz::test
