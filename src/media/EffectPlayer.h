// The player of the game's short effects: one channel, started at once from the effect's bytes in
// memory, and a new effect cuts off the one still sounding. The silent player stands in where
// there is no sound device, so the game runs the same without one.
#pragma once

#include <QByteArray>

namespace tz
{

class EffectPlayer
{
  public:
    virtual ~EffectPlayer() = default;
    // Starts the WAVE at once, cutting whatever sounds. When the bytes cannot be decoded, nothing
    // plays (the channel is left silent) and the answer is false.
    virtual bool play(const QByteArray& wave) = 0;
    // Silences the channel.
    virtual void stop() = 0;
};

// Whether the bytes are framed as a RIFF WAVE file; nothing else is ever handed to a decoder.
bool looksLikeWave(const QByteArray& bytes);

// Plays nothing. It still refuses bytes that are not a WAVE file, so that a damaged effect is
// reported the same with or without a sound device.
class SilentEffectPlayer final : public EffectPlayer
{
  public:
    bool play(const QByteArray& wave) override;
    void stop() override {}
};

} // namespace tz
