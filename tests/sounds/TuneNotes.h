// The notes of a tune as a player hears them: read from its Standard MIDI file, each note with its
// track, channel, the program sounding on its channel, its key, velocity and when it starts and
// stops; the bars of the tune from its time signatures; and its sections (markers) with the tracks
// that lead each (the tracks with a cue point "lead" at the section's tick).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tz::test
{

struct TuneNote {
    int track;
    int channel;
    int program; // -1 before any program change
    int key;
    int velocity;
    qint64 on, off; // ticks
};

struct TuneTrack {
    QString name;
    std::vector<std::pair<qint64, int>> programs; // tick, program
};

struct TuneSection {
    QString name;
    qint64 from = 0, to = 0; // ticks; a section ends where the next begins, the last at the end
    std::vector<int> leads;  // tracks
};

struct Tune {
    int division = 0;
    qint64 endTick = 0; // the last end of track
    std::vector<TuneTrack> tracks;
    std::vector<TuneNote> notes;                  // sorted by start
    std::vector<std::pair<qint64, int>> barTicks; // tick of a time signature, ticks in its bar
    std::vector<TuneSection> sections;            // in order

    // Where a tick falls in its bar, in ticks from the bar line.
    qint64 inBar(qint64 tick) const;
};

// Nothing when the file is not a well-formed format-1 file.
std::optional<Tune> readTune(const QByteArray& midi);

} // namespace tz::test
