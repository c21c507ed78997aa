// The orchestra of the symphony tune: one voice per desk, and the two ways the movements use it
// (a line doubled in octaves, and harmony from a chord progression).
#pragma once

#include "Tunes.h"

#include <initializer_list>
#include <utility>

namespace tzgen::tunes
{

struct Orchestra {
    explicit Orchestra(Song& s);

    Song& song;
    Voice& violins;
    Voice& strings; // second violins and violas, in chords
    Voice& cellos;
    Voice& basses;
    Voice& flute;    // also the oboe and the piccolo
    Voice& clarinet; // also the bassoon
    Voice& horns;
    Voice& trumpets;
    Voice& timpani;
    Voice& trombones;
    Voice& drums;

    // The same line on several voices, each shifted by its own number of semitones.
    void unison(double at, const char* line, std::initializer_list<std::pair<Voice*, int>> parts,
                int velocity);
    // Strings in chords and cellos and basses on the roots, through a progression, in a key.
    void harmony(double at, int key, const char* chords, double slot, const char* stringFigure,
                 double stringStep, const char* bassFigure, double bassStep, int velocity);
};

double firstMovement(Orchestra& o, double at); // each returns the beat where it ends
double slowMovement(Orchestra& o, double at);
double scherzo(Orchestra& o, double at);
double finale(Orchestra& o, double at);

} // namespace tzgen::tunes
