// Writing Standard MIDI files (format 1): tracks of timed events, delta-coded.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tzgen
{

class MidiTrackWriter
{
  public:
    explicit MidiTrackWriter(const QString& name = QString());

    // Events at a tick. At one tick, meta and controller events come first, then note-offs, then
    // note-ons, so a repeated note is released before it sounds again.
    void meta(qint64 tick, int type, const QByteArray& data);
    void tempo(qint64 tick, int microsPerQuarter);
    void timeSignature(qint64 tick, int numerator, int denominator);
    void program(qint64 tick, int channel, int program);
    void controller(qint64 tick, int channel, int number, int value);
    void noteOn(qint64 tick, int channel, int key, int velocity);
    void noteOff(qint64 tick, int channel, int key);

    qint64 lastTick() const;
    // The chunk, with its end-of-track at endTick (or at the last event, if that is later).
    QByteArray chunk(qint64 endTick) const;

  private:
    struct Event {
        qint64 tick;
        int order;
        QByteArray bytes;
    };
    void add(qint64 tick, int order, QByteArray bytes);
    std::vector<Event> events_;
};

// A whole format-1 file; every track ends at the same tick.
QByteArray writeMidiFile(int division, const std::vector<MidiTrackWriter>& tracks, qint64 endTick);

} // namespace tzgen
