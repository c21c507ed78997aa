// The tunes' composition kit: a song of voices that play notes on a beat grid, written with a
// compact note notation, then turned into a Standard MIDI file whose tempo is fitted to the
// tune's length.
//
// Notation (Voice::play): tokens separated by blanks.
//   C4 F#3 Bb5     a note (C4 = middle C); the duration of the note before is kept
//   E5/8  D5/4.    with a duration: /1 whole, /2 half, /4 quarter, /8, /16; /12 and /6 are
//                  triplet eighths and quarters; a '.' makes it dotted; *N repeats its length N times
//   C4+E4+G4/2     a chord
//   r/4            a rest
//   E5/8>          accented (louder)
//   !80            the velocity of the notes after it
//   |              a bar line, for the reader only
#pragma once

#include "MidiWriter.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace tzgen::music
{

// General MIDI programs the tunes use (0-based).
enum Gm : int {
    Piano = 0,
    BrightPiano = 1,
    HonkyTonk = 3,
    EPiano = 4,
    Harpsichord = 6,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    TubularBells = 14,
    ChurchOrgan = 19,
    ReedOrgan = 20,
    Accordion = 21,
    NylonGuitar = 24,
    SteelGuitar = 25,
    AcousticBass = 32,
    FingerBass = 33,
    Violin = 40,
    Viola = 41,
    Cello = 42,
    Contrabass = 43,
    TremoloStrings = 44,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    SlowStrings = 49,
    Choir = 52,
    Oohs = 53,
    Trumpet = 56,
    Trombone = 57,
    Tuba = 58,
    MutedTrumpet = 59,
    Horn = 60,
    Brass = 61,
    SopranoSax = 64,
    AltoSax = 65,
    Oboe = 68,
    EnglishHorn = 69,
    Bassoon = 70,
    Clarinet = 71,
    Piccolo = 72,
    Flute = 73,
    Recorder = 74,
    PanFlute = 75,
    Banjo = 105,
    Kalimba = 108,
    SteelDrums = 114
};

// Keys of the drum channel.
enum Drum : int {
    Kick = 36,
    SideStick = 37,
    Snare = 38,
    Clap = 39,
    LowFloorTom = 41,
    ClosedHat = 42,
    PedalHat = 44,
    LowTom = 45,
    OpenHat = 46,
    MidTom = 47,
    HighTom = 50,
    Crash = 49,
    Ride = 51,
    Tambourine = 54,
    Splash = 55,
    Cowbell = 56,
    Claves = 75,
    HighWood = 76,
    LowWood = 77,
    MuteTriangle = 80,
    Triangle = 81,
    BassDrum = 35
};

// A pitch name such as "C4", "F#3" or "Bb5" as a MIDI key; -1 when it is not one.
int key(std::string_view name);

class Song;

// A time signature from a beat on.
struct Meter {
    double beat;
    int numerator, denominator;
    double barBeats() const { return numerator * 4.0 / denominator; }
};

// A section's dynamic from a beat on (see Song::section).
struct Dynamic {
    double beat;
    int steps;
};

class Voice
{
  public:
    Voice(Song& song, const QString& name, int channel);

    // The cursor, in quarter-note beats from the start.
    double now() const { return cursor_; }
    Voice& at(double beat);
    Voice& rest(double beats);

    Voice& program(int gm);   // from the cursor on
    Voice& volume(int value); // controller 7
    Voice& pan(int value);    // controller 10, 64 is the centre
    Voice& velocity(int value);
    Voice& transpose(int semitones); // applies to every note after it
    // How much of its length every note sounds, whatever the instrument (the drums); without it
    // each instrument holds its notes its own way.
    Voice& gate(double fraction);

    Voice& note(int key, double beats);
    Voice& chord(const std::vector<int>& keys, double beats);
    // A note placed anywhere without moving the cursor.
    Voice& noteAt(double beat, int key, double beats, int velocity);
    Voice& play(std::string_view score);

    int transposition() const { return transpose_; }
    int currentVelocity() const { return velocity_; }
    double endBeat() const { return end_; }
    MidiTrackWriter& track() { return track_; }

    // The track as played: every note in its instrument's range, held as the instrument holds
    // it, and leaned on or eased by its place in the bar and the phrase.
    MidiTrackWriter performed(const std::vector<Meter>& meters, const std::vector<Dynamic>& dynamics) const;

  private:
    struct Note {
        double beat, beats;
        int key; // as it sounds, transposition applied
        int velocity;
    };
    qint64 ticks(double beats) const;
    int programAt(double beat) const;

    Song& song_;
    MidiTrackWriter track_;
    int channel_;
    double cursor_ = 0;
    double end_ = 0;
    int velocity_ = 90;
    int transpose_ = 0;
    double gate_ = 0; // 0: the instrument's own way
    double lastLength_ = 1;
    std::vector<Note> notes_;
    std::vector<std::pair<double, int>> programs_; // beat, program
};

class Song
{
  public:
    explicit Song(const QString& title, int division = 192);
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    // A voice with its own track and channel (never the drum channel), program and mix.
    Voice& voice(const QString& name, int channel, int program, int volume = 100, int pan = 64);
    // The drum voice on channel 10.
    Voice& drums(const QString& name, int volume = 100);

    // The tune's loudness in dB against the levels its voices are written at; it scales every
    // volume the voices set from then on, so it is set before the voices are made.
    void setLevel(double dB) { level_ = dB; }
    double level() const { return level_; }

    // A section of the tune from a beat on, with the voices that lead it (the tune; the rest
    // accompanies), and its dynamic: every note that starts in it is played that many velocity
    // steps harder (or softer, below 0), so that the sections of a tune are about as loud. The file
    // marks it: a marker with its name on the conductor's track, and a cue point "lead" on each
    // leading voice's track at the same tick.
    void section(double beat, const QString& name, std::initializer_list<Voice*> leads, int dynamic = 0);

    void tempo(double beat, double bpm);
    // A gradual change (a ritardando or accelerando), one step a beat.
    void tempoRamp(double fromBeat, double toBeat, double fromBpm, double toBpm);
    void meter(double beat, int numerator, int denominator);

    int division() const { return division_; }
    double endBeat() const; // where the last note ends

    // The file. All tempos are scaled by one factor so that, with tailBeats of silence after the
    // last note, the tune lasts exactly the given time.
    QByteArray midi(double seconds, double tailBeats = 1.0);
    double tempoScale() const { return scale_; } // of the last midi(): above 1 is faster

  private:
    QString title_;
    int division_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<std::pair<double, double>> tempos_; // beat, bpm
    std::vector<Meter> meters_;
    std::vector<std::pair<double, QString>> sections_; // beat, name
    std::vector<Dynamic> dynamics_;
    double scale_ = 1.0;
    double level_ = 0;
};

} // namespace tzgen::music
