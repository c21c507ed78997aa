// A small reader of Standard MIDI files: it checks the file, counts what the tracks hold and keeps
// the tempo map, so that ticks of the music player turn into milliseconds and back. It never plays
// anything; the music device does that.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tz
{

struct MidiTempoChange {
    qint64 tick;
    int microsPerQuarter;
};

// What one track holds, counted while reading it.
struct MidiTrackInfo {
    QString name;             // from its track-name meta event, empty without one
    qint64 endTick = 0;       // tick of its end-of-track event
    int noteOns = 0;          // note-on events with a velocity above zero
    quint16 noteChannels = 0; // bit c set: a note sounds on channel c (0-based; 9 is the drum channel)
};

class MidiFile
{
  public:
    static constexpr int kDefaultMicrosPerQuarter = 500000; // 120 beats per minute

    // Reads a whole file. Anything malformed (bad header, a chunk or event running past its end,
    // running status with no status before it, a track without its end, SMPTE time division) gives
    // nothing and, when asked, a short reason.
    static std::optional<MidiFile> parse(const QByteArray& bytes, QString* error = nullptr);

    int format() const { return format_; }     // 0, 1 or 2
    int division() const { return division_; } // ticks per quarter note
    int trackCount() const { return int(tracks_.size()); }
    qint64 lastTick() const { return lastTick_; } // last event of any track, end of track included

    // Through the tempo map; before the first tempo change 120 beats per minute hold.
    double tickToMs(qint64 tick) const;
    // The last tick that starts at or before ms (ticks before 0 ms are 0).
    qint64 msToTick(double ms) const;
    double lengthMs() const { return tickToMs(lastTick_); }

    // Sorted by tick; at most one change per tick (the later one in the file wins). Changes from
    // every track count, as players merge them.
    const std::vector<MidiTempoChange>& tempoMap() const { return tempoMap_; }

    const std::vector<MidiTrackInfo>& tracks() const { return tracks_; }
    int noteCount() const;
    quint16 noteChannels() const; // union over the tracks
    // The General MIDI programs (0-127) chosen by program changes on channels other than the drum
    // channel, sorted, each once.
    const std::vector<int>& programs() const { return programs_; }

  private:
    int format_ = 0;
    int division_ = 0;
    qint64 lastTick_ = 0;
    std::vector<MidiTempoChange> tempoMap_;
    std::vector<MidiTrackInfo> tracks_;
    std::vector<int> programs_;

    friend class MidiReader;
};

} // namespace tz
