// The music player as the music routines drive it: a sequencer device with the commands open,
// "Prev" (back to the first note), play, pause, stop and close, its mode, and the position and
// length of the open tune in milliseconds. The silent sequencer keeps the same time without a
// sound device, so the tunes still end and follow one another.
#pragma once

#include "media/MidiFile.h"
#include "platform/Clock.h"

#include <QByteArray>
#include <optional>

namespace tz
{

// The mode numbers of the device; the music routines compare them.
enum class SequencerMode : int { NotOpen = 524, Stopped = 525, Playing = 526, Paused = 529 };

class Sequencer
{
  public:
    virtual ~Sequencer() = default;

    // Opens a Standard MIDI file held in memory, stopped at its first note. False when the bytes
    // are not a tune the device can play; it is then left closed. A device already open is
    // closed first.
    virtual bool open(const QByteArray& midi) = 0;
    // Back to the first note, playing or not.
    virtual bool prev() = 0;
    // Plays from where the tune stands.
    virtual bool play() = 0;
    // Stops where the tune stands; play resumes from there. Pause reports Paused, stop Stopped.
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual void close() = 0;

    // A tune that played to its end reports Stopped.
    virtual SequencerMode mode() const = 0;
    // From the tune's ticks and tempo map. The position reaches the length at the tune's last
    // tick, not after the notes have died away. Both are 0 while nothing is open.
    virtual qint64 positionMs() const = 0;
    virtual qint64 lengthMs() const = 0;
};

// A sequencer that makes no sound and keeps time on the game's clock.
class SilentSequencer final : public Sequencer
{
  public:
    explicit SilentSequencer(const Clock& clock) : clock_(clock) {}

    bool open(const QByteArray& midi) override;
    bool prev() override;
    bool play() override;
    bool pause() override { return halt(SequencerMode::Paused); }
    bool stop() override { return halt(SequencerMode::Stopped); }
    void close() override;
    SequencerMode mode() const override;
    qint64 positionMs() const override;
    qint64 lengthMs() const override { return length_; }

  private:
    bool halt(SequencerMode to);

    const Clock& clock_;
    SequencerMode mode_ = SequencerMode::NotOpen;
    qint64 length_ = 0;
    qint64 heldAt_ = 0;    // the position while not playing
    qint64 startedAt_ = 0; // clock time of the first note while playing
};

} // namespace tz
