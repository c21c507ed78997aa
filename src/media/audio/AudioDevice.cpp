// Opening and closing the SDL2_mixer device.
#define SDL_MAIN_HANDLED
#include "media/audio/AudioDevice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <mutex>
#include <set>

namespace tz
{

namespace
{

std::weak_ptr<AudioDevice> g_device;
std::mutex g_deviceLock;
// The open device, for the mixer's end-of-effect call. Never owning: the audio thread must not be
// the one to release the device. Cleared under the device's lock before the device goes.
AudioDevice* g_liveDevice = nullptr;

// The mixer opens its device through SDL without saying which number SDL gave it. Numbers from 2
// up are the devices opened that way, and the game opens no other, so the one running is it.
unsigned mixerDeviceId()
{
    for (SDL_AudioDeviceID id = 2; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

} // namespace

void AudioDevice::musicHook(void* udata, quint8* stream, int len)
{
    const AudioDevice* device = static_cast<const AudioDevice*>(udata);
    device->source_(device->sourceSelf_, reinterpret_cast<qint16*>(stream), len / int(2 * sizeof(qint16)));
}

void AudioDevice::reportOff(const QString& what)
{
    static std::mutex lock;
    static std::set<QString> said;
    const std::lock_guard<std::mutex> guard(lock);
    if (said.insert(what).second)
        std::fprintf(stderr, "tazzlepack: %s\n", qPrintable(what));
}

std::shared_ptr<AudioDevice> AudioDevice::open()
{
    const std::lock_guard<std::mutex> guard(g_deviceLock);
    if (auto existing = g_device.lock())
        return existing;

    SDL_SetMainReady();
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game could no
    // longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Compressed effects end on a whole block; the sample count of their "fact" chunk is where the
    // sound really ends.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportOff(QStringLiteral("sound is off (%1)").arg(QString::fromUtf8(SDL_GetError())));
        return nullptr;
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        reportOff(QStringLiteral("sound is off (%1)").arg(QString::fromUtf8(Mix_GetError())));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(1);
    int rate = kSampleRate;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    std::shared_ptr<AudioDevice> device(new AudioDevice(rate, mixerDeviceId()));
    g_device = device;
    g_liveDevice = device.get();
    Mix_ChannelFinished(&AudioDevice::channelFinished);
    device->sleepIfQuiet();
    return device;
}

void AudioDevice::channelFinished(int)
{
    // The audio thread, inside its mixing (or the game thread halting the channel): only a note
    // to the game thread.
    if (g_liveDevice)
        g_liveDevice->maySleep();
}

void AudioDevice::wake()
{
    if (deviceId_ != 0 && paused_.exchange(false))
        SDL_PauseAudioDevice(deviceId_, 0);
}

void AudioDevice::setMusicBusy(bool busy)
{
    if (musicBusy_.exchange(busy) && !busy)
        maySleep();
}

void AudioDevice::maySleep()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return; // no event loop to come back on: the device keeps running
    std::weak_ptr<AudioDevice> self = weak_from_this();
    QMetaObject::invokeMethod(
        app,
        [self] {
            if (auto device = self.lock())
                device->sleepIfQuiet();
        },
        Qt::QueuedConnection);
}

void AudioDevice::sleepIfQuiet()
{
    if (deviceId_ == 0 || paused_.load() || musicBusy_.load() || Mix_Playing(-1) > 0)
        return;
    paused_.store(true);
    SDL_PauseAudioDevice(deviceId_, 1);
}

AudioDevice::~AudioDevice()
{
    // Setting the call takes the device's lock, so no mixing is using the pointer after this.
    Mix_ChannelFinished(nullptr);
    g_liveDevice = nullptr;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setMusicSource(MusicSource source, void* self)
{
    // Mix_HookMusic swaps the hook under the device's lock, so the audio thread never sees a
    // half-changed one; the old source is out of use once it returns.
    Mix_HookMusic(nullptr, nullptr);
    source_ = source;
    sourceSelf_ = self;
    if (source)
        Mix_HookMusic(musicHook, this);
}

} // namespace tz
