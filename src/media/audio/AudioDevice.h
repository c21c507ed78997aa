// The game's one sound output, opened once through SDL2_mixer: stereo 16-bit with a small buffer so
// that an effect starts within a few milliseconds, one channel for effects, and the music hook
// through which the synthesizer's samples join the same stream.
//
// The rate is 22.05 kHz: no effect is recorded any finer, the small General MIDI soundfont holds
// little above 11 kHz, and it halves the synthesizer's work, which keeps the densest tune far
// below a few percent of one core. The system's mixer takes it to the card's own rate.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace tz
{

class AudioDevice
{
  public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kBufferFrames = 256; // about 11.6 ms

    // The device, shared by its users. Nothing when there is no device (no sound card, a server,
    // SDL_AUDIODRIVER naming a driver that is not there); stderr then says once that sound is off.
    static std::shared_ptr<AudioDevice> open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int sampleRate() const { return rate_; }

    // The music source: called on the audio thread for every buffer with interleaved stereo
    // frames to fill; effects are mixed on top. Only one source at a time; null removes it.
    using MusicSource = void (*)(void* self, qint16* frames, int count);
    void setMusicSource(MusicSource source, void* self);

    // Says once per run on stderr that part of the sound is off, and why.
    static void reportOff(const QString& what);

  private:
    explicit AudioDevice(int rate) : rate_(rate) {}
    static void musicHook(void* udata, quint8* stream, int len);

    int rate_;
    MusicSource source_ = nullptr;
    void* sourceSelf_ = nullptr;
};

} // namespace tz
