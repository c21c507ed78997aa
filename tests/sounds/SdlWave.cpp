/*
 * Loads a WAVE held in memory through SDL into interleaved floats of -1..1, then measures it.
 * decodeWithSdl sets the fact-chunk hint before loading and converts only unsigned 8-bit and
 * signed 16-bit little-endian output; for other formats ok is true but samples stays empty. peak,
 * rms, stereo and frames read only samples and channels.
 */
#include "SdlWave.h"

#include <algorithm>
#include <cmath>

namespace tz::test
{

float Decoded::peak() const
{
    float p = 0;
    for (float v : samples)
        p = std::max(p, std::abs(v));
    return p;
}

float Decoded::rms() const
{
    double sum = 0;
    for (float v : samples)
        sum += double(v) * v;
    // The empty check avoids dividing by zero.
    return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
}

std::vector<float> Decoded::stereo() const
{
    // Any other channel count has each sample written twice, once left and once right.
    if (channels == 2)
        return samples;
    std::vector<float> out;
    out.reserve(2 * samples.size());
    for (float v : samples)
        out.insert(out.end(), {v, v});
    return out;
}

Decoded decodeWithSdl(const QByteArray& wave)
{
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "strict");
    Decoded d;
    SDL_AudioSpec audio{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // A freesrc argument of 1 makes the loader close rw; on failure ok stays false and nothing is
    // freed.
    SDL_RWops* rw = SDL_RWFromConstMem(wave.constData(), int(wave.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &audio, &buffer, &length))
        return d;
    d.ok = true;
    d.rate = audio.freq;
    d.channels = audio.channels;
    d.format = audio.format;
    // Byte 0 becomes -1, 128 becomes 0, and 255 becomes 127/128.
    if (audio.format == AUDIO_U8) {
        for (Uint32 i = 0; i < length; ++i)
            d.samples.push_back((float(buffer[i]) - 128.0f) / 128.0f);
    } else if (audio.format == AUDIO_S16LSB) {
        // Pairs are read low byte first; a trailing odd byte is dropped, and -32768 maps to
        // exactly -1.
        for (Uint32 i = 0; i + 1 < length; i += 2)
            d.samples.push_back(float(Sint16(buffer[i] | (buffer[i + 1] << 8))) / 32768.0f);
    }
    SDL_FreeWAV(buffer);
    return d;
}

} // namespace tz::test
