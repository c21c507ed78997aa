// Effects through SDL2_mixer: each WAVE is decoded from memory (8- and 16-bit PCM, Microsoft
// ADPCM) into the device's format and played on the device's one channel, so a new effect cuts
// the one still sounding.
#pragma once

#include "media/EffectPlayer.h"
#include "media/audio/AudioDevice.h"

#include <memory>

struct Mix_Chunk;

namespace tz
{

class MixEffectPlayer final : public EffectPlayer
{
  public:
    explicit MixEffectPlayer(std::shared_ptr<AudioDevice> device);
    ~MixEffectPlayer() override;

    bool play(const QByteArray& wave) override;
    void stop() override;

    // An effect decoded to the device's samples; null when the bytes are not a WAVE the device
    // can decode. The samples are the chunk's own copy.
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    static Chunk decode(const QByteArray& wave);

  private:
    std::shared_ptr<AudioDevice> device_;
    Chunk current_;
};

} // namespace tz
