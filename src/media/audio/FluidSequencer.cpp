// The FluidSynth player behind the sequencer commands.
#include "media/audio/FluidSequencer.h"

#include <QFile>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tz
{

namespace
{

// After the last voice has died away the reverb rings a little longer; past that the synthesizer
// is left idle and the music hook hands out silence for nothing.
constexpr double kTailSeconds = 2.0;

void quietLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

} // namespace

std::unique_ptr<FluidSequencer> FluidSequencer::create(int sampleRate, const QString& soundfont,
                                                       std::shared_ptr<AudioDevice> device, QString* error)
{
    quietLogs();
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    std::unique_ptr<FluidSequencer> seq(new FluidSequencer(sampleRate));
    seq->settings_ = new_fluid_settings();
    if (!seq->settings_)
        return fail(QStringLiteral("no synthesizer settings"));
    fluid_settings_setnum(seq->settings_, "synth.sample-rate", sampleRate);
    // Background music under the effects, with room for the densest orchestral passages.
    fluid_settings_setnum(seq->settings_, "synth.gain", 0.3);
    // A modest voice budget (released notes are the first to go) and no chorus keep the densest
    // tune at a few percent of one core; the reverb stays, it carries the room.
    fluid_settings_setint(seq->settings_, "synth.polyphony", 48);
    fluid_settings_setint(seq->settings_, "synth.chorus.active", 0);
    fluid_settings_setint(seq->settings_, "synth.cpu-cores", 1);
    fluid_settings_setint(seq->settings_, "synth.lock-memory", 0);
    fluid_settings_setstr(seq->settings_, "player.timing-source", "sample");
    seq->synth_ = new_fluid_synth(seq->settings_);
    if (!seq->synth_)
        return fail(QStringLiteral("no synthesizer"));
    if (fluid_synth_sfload(seq->synth_, QFile::encodeName(soundfont).constData(), 1) == FLUID_FAILED)
        return fail(QStringLiteral("soundfont %1 cannot be loaded").arg(soundfont));
    if (device) {
        seq->device_ = std::move(device);
        seq->device_->setMusicSource(&FluidSequencer::renderHook, seq.get());
    }
    return seq;
}

FluidSequencer::~FluidSequencer()
{
    if (device_) {
        device_->setMusicSource(nullptr, nullptr);
        device_->setMusicBusy(false);
    }
    const std::lock_guard<std::mutex> guard(lock_);
    dropPlayer();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void FluidSequencer::renderHook(void* self, qint16* frames, int count)
{
    static_cast<FluidSequencer*>(self)->render(frames, count);
}

void FluidSequencer::render(qint16* frames, int count)
{
    const std::lock_guard<std::mutex> guard(lock_);
    const bool playing = player_ && mode_ == SequencerMode::Playing;
    if (playing || fluid_synth_get_active_voice_count(synth_) > 0)
        idleFrames_ = 0;
    else
        idleFrames_ += count;
    if (idleFrames_ > qint64(kTailSeconds * rate_)) {
        std::memset(frames, 0, size_t(count) * 2 * sizeof(qint16));
        // Quiet now: the device may pause until the next tune.
        if (device_ && idleFrames_ - count <= qint64(kTailSeconds * rate_))
            device_->setMusicBusy(false);
        return;
    }
    fluid_synth_write_s16(synth_, count, frames, 0, 2, frames, 1, 2);
    if (playing) {
        // Only a playing player moves the tune; a stopped one keeps the place the commands left.
        tick_.store(fluid_player_get_current_tick(player_), std::memory_order_relaxed);
        if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
            playerDone_.store(true, std::memory_order_release);
    }
}

bool FluidSequencer::startPlayer()
{
    player_ = new_fluid_player(synth_);
    if (!player_)
        return false;
    if (fluid_player_add_mem(player_, tune_.constData(), size_t(tune_.size())) != FLUID_OK) {
        dropPlayer();
        return false;
    }
    tick_.store(0);
    playerDone_.store(false);
    return true;
}

void FluidSequencer::dropPlayer()
{
    if (!player_)
        return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    // The player goes before its stop reaches the synthesizer, so the notes are released here.
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth_); ++channel)
        fluid_synth_all_notes_off(synth_, channel);
}

bool FluidSequencer::open(const QByteArray& midi)
{
    close();
    std::optional<MidiFile> tune = MidiFile::parse(midi);
    if (!tune)
        return false;
    const std::lock_guard<std::mutex> guard(lock_);
    // Each tune starts from the instruments and controllers it sets itself.
    fluid_synth_system_reset(synth_);
    tune_ = midi;
    if (!startPlayer()) {
        tune_.clear();
        return false;
    }
    midi_ = std::move(tune);
    mode_ = SequencerMode::Stopped;
    return true;
}

bool FluidSequencer::prev()
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (!player_)
        return false;
    // A player past its last tick may be letting the last notes ring out or may have finished;
    // rather than wind it back, a fresh one starts at 0.
    if (ended() || fluid_player_seek(player_, 0) != FLUID_OK) {
        dropPlayer();
        if (!startPlayer())
            return false;
        if (mode_ == SequencerMode::Playing)
            fluid_player_play(player_);
    }
    tick_.store(0);
    playerDone_.store(false);
    return true;
}

bool FluidSequencer::play()
{
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (!player_)
            return false;
        if (mode_ != SequencerMode::Playing && fluid_player_play(player_) != FLUID_OK)
            return false;
        mode_ = SequencerMode::Playing;
        if (device_)
            device_->setMusicBusy(true);
    }
    // Outside the lock: waking takes the device's lock, under which the audio thread takes ours.
    if (device_)
        device_->wake();
    return true;
}

bool FluidSequencer::halt(SequencerMode to)
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (!player_)
        return false;
    if (mode_ == SequencerMode::Playing)
        fluid_player_stop(player_);
    mode_ = to;
    return true;
}

void FluidSequencer::close()
{
    const std::lock_guard<std::mutex> guard(lock_);
    dropPlayer();
    tune_.clear();
    midi_.reset();
    mode_ = SequencerMode::NotOpen;
    tick_.store(0);
    playerDone_.store(false);
}

bool FluidSequencer::ended() const
{
    if (!midi_)
        return false;
    return playerDone_.load(std::memory_order_acquire) || tick_.load() >= midi_->lastTick();
}

SequencerMode FluidSequencer::mode() const
{
    if (mode_ == SequencerMode::Playing && ended())
        return SequencerMode::Stopped;
    return mode_;
}

qint64 FluidSequencer::positionMs() const
{
    if (!midi_)
        return 0;
    if (ended())
        return lengthMs();
    return std::min(std::llround(midi_->tickToMs(tick_.load())), lengthMs());
}

qint64 FluidSequencer::lengthMs() const
{
    return midi_ ? std::llround(midi_->lengthMs()) : 0;
}

} // namespace tz
