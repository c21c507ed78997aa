// The music player: FluidSynth's MIDI file player on a General MIDI soundfont, driven with the
// sequencer commands. Its samples feed the sound device's music hook, or whoever renders them
// offline. Position and length come from the tune's ticks and tempo map (our MIDI-file reader),
// so a tune ends at its last tick, not when its last note has died away.
//
// Threads: the commands and status reads run on the game's thread; render() runs on the audio
// thread. One lock guards the synthesizer and player for the few microseconds each side holds it;
// the tick reached and the end of the tune come back to the game's thread through atomics.
#pragma once

#include "media/MidiFile.h"
#include "media/Sequencer.h"
#include "media/audio/AudioDevice.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace tz
{

class FluidSequencer final : public Sequencer
{
  public:
    // The General MIDI soundfont of the timgm6mb-soundfont package, which the project's setup
    // installs: tests and benchmarks load this one so that their figures compare run to run. The
    // game itself takes whichever the system has (findSoundfont).
    static constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    // A synthesizer at the given rate with the soundfont loaded. With a device its samples are the
    // device's music; without one, render() gives them. Nothing, with a reason, when the
    // synthesizer cannot be made or the soundfont cannot be loaded.
    static std::unique_ptr<FluidSequencer> create(int sampleRate, const QString& soundfont,
                                                  std::shared_ptr<AudioDevice> device = {},
                                                  QString* error = nullptr);
    ~FluidSequencer() override;

    bool open(const QByteArray& midi) override;
    bool prev() override;
    bool play() override;
    bool pause() override { return halt(SequencerMode::Paused); }
    bool stop() override { return halt(SequencerMode::Stopped); }
    void close() override;
    SequencerMode mode() const override;
    qint64 positionMs() const override;
    qint64 lengthMs() const override;

    // Fills count frames of interleaved stereo samples and moves the tune on by as much.
    void render(qint16* frames, int count);

    int sampleRate() const { return rate_; }

  private:
    explicit FluidSequencer(int rate) : rate_(rate) {}
    bool halt(SequencerMode to);
    bool startPlayer(); // with the lock held
    void dropPlayer();  // with the lock held
    bool ended() const;
    static void renderHook(void* self, qint16* frames, int count);

    const int rate_;
    std::shared_ptr<AudioDevice> device_;
    mutable std::mutex lock_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;

    // Game thread (written under the lock, which the audio thread reads them under).
    QByteArray tune_;
    std::optional<MidiFile> midi_;
    SequencerMode mode_ = SequencerMode::NotOpen;

    // Audio thread to game thread.
    std::atomic<qint64> tick_{0};
    std::atomic<bool> playerDone_{false};
    // Audio thread only: frames rendered since the last voice fell silent.
    qint64 idleFrames_ = 0;
};

} // namespace tz
