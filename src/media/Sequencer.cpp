// The silent sequencer: the tune's length from its tempo map, its position from the game's clock.
#include "media/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace tz
{

bool SilentSequencer::open(const QByteArray& midi)
{
    // Closing first means a tune that fails to parse leaves the device NotOpen, with its length
    // and held position at 0.
    close();
    const std::optional<MidiFile> tune = MidiFile::parse(midi);
    if (!tune)
        return false;
    length_ = std::llround(tune->lengthMs());
    mode_ = SequencerMode::Stopped;
    return true;
}

bool SilentSequencer::prev()
{
    if (mode_ == SequencerMode::NotOpen)
        return false;
    // mode() reports an ended tune as Stopped while mode_ still says Playing; writing Stopped
    // keeps the rewound tune waiting at 0, while a tune still playing restarts from its first
    // note.
    if (mode() == SequencerMode::Stopped)
        mode_ = SequencerMode::Stopped; // a tune that played to its end waits there for play
    heldAt_ = 0;
    startedAt_ = clock_.nowMs();
    return true;
}

bool SilentSequencer::play()
{
    if (mode_ == SequencerMode::NotOpen)
        return false;
    if (mode_ != SequencerMode::Playing) {
        // Backdating the start by the held position resumes from there: held at 3000 with the
        // clock at 10000, the start becomes 7000, so 500 ms later the position reads 3500.
        startedAt_ = clock_.nowMs() - heldAt_;
        mode_ = SequencerMode::Playing;
    }
    return true;
}

bool SilentSequencer::halt(SequencerMode to)
{
    if (mode_ == SequencerMode::NotOpen)
        return false;
    // This is read before mode_ changes, because positionMs depends on mode_.
    heldAt_ = positionMs();
    mode_ = to;
    return true;
}

void SilentSequencer::close()
{
    mode_ = SequencerMode::NotOpen;
    length_ = 0;
    heldAt_ = 0;
}

SequencerMode SilentSequencer::mode() const
{
    if (mode_ == SequencerMode::Playing && positionMs() >= length_)
        return SequencerMode::Stopped;
    return mode_;
}

qint64 SilentSequencer::positionMs() const
{
    if (mode_ != SequencerMode::Playing)
        return heldAt_;
    return std::clamp<qint64>(clock_.nowMs() - startedAt_, 0, length_);
}

} // namespace tz
