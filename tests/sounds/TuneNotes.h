// The notes of a tune as a player hears them: read from its Standard MIDI file, each note with its
// track, channel, the program sounding on its channel, its key, velocity and when it starts and
// stops; and the bars of the tune from its time signatures.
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

struct Tune {
    int division = 0;
    std::vector<TuneTrack> tracks;
    std::vector<TuneNote> notes;                  // sorted by start
    std::vector<std::pair<qint64, int>> barTicks; // tick of a time signature, ticks in its bar

    // Where a tick falls in its bar, in ticks from the bar line.
    qint64 inBar(qint64 tick) const;
};

// Nothing when the file is not a well-formed format-1 file.
std::optional<Tune> readTune(const QByteArray& midi);

} // namespace tz::test
