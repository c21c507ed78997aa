// Decoding and playing effects on the mixer's one channel.
#include "media/audio/MixEffectPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tz
{

namespace
{
constexpr int kEffectChannel = 0;
}

void MixEffectPlayer::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

MixEffectPlayer::MixEffectPlayer(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {}

MixEffectPlayer::~MixEffectPlayer()
{
    stop();
}

MixEffectPlayer::Chunk MixEffectPlayer::decode(const QByteArray& wave)
{
    // The mixer also tries other formats on bytes it does not recognise; garbage must never be
    // played as noise, so only a WAVE reaches it.
    if (!looksLikeWave(wave))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(wave.constData(), int(wave.size()));
    if (!rw)
        return nullptr;
    Chunk chunk(Mix_LoadWAV_RW(rw, 1));
    if (chunk && chunk->alen == 0)
        chunk.reset();
    return chunk;
}

bool MixEffectPlayer::play(const QByteArray& wave)
{
    Chunk next = decode(wave);
    stop();
    if (!next)
        return false;
    if (device_)
        device_->wake();
    if (Mix_PlayChannel(kEffectChannel, next.get(), 0) < 0)
        return false;
    current_ = std::move(next);
    return true;
}

void MixEffectPlayer::stop()
{
    // Halting takes the device's lock, so the chunk is out of the mix before it is freed.
    Mix_HaltChannel(kEffectChannel);
    current_.reset();
}

} // namespace tz
