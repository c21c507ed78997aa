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
#include <atomic>
#include <memory>

namespace tz
{

// The device is paused while nothing sounds (no effect on its channel, no tune playing or ringing
// out), so an idle game costs the audio thread almost nothing; it wakes before the next sound.
class AudioDevice : public std::enable_shared_from_this<AudioDevice>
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

    // Game thread: the device runs again before a sound starts (a no-op while it runs).
    void wake();
    // The music source says whether it has anything to sound (a tune playing, notes ringing out).
    // Any thread; going quiet may let the device pause.
    void setMusicBusy(bool busy);
    // Any thread: something stopped sounding. On the game thread, once its events run, the
    // device pauses if nothing sounds by then.
    void maySleep();
    // Game thread: pauses the device now if nothing sounds.
    void sleepIfQuiet();
    bool paused() const { return paused_.load(); }

  private:
    AudioDevice(int rate, unsigned deviceId) : rate_(rate), deviceId_(deviceId) {}
    static void musicHook(void* udata, quint8* stream, int len);
    static void channelFinished(int channel);

    int rate_;
    unsigned deviceId_; // SDL's number for the device the mixer opened; 0 when unknown
    MusicSource source_ = nullptr;
    void* sourceSelf_ = nullptr;
    std::atomic<bool> paused_{false};
    std::atomic<bool> musicBusy_{false};
};

} // namespace tz
