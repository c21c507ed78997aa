// Harmony and accompaniment for the tunes: chord symbols, close voicings, and figures that turn a
// chord progression into bass lines, block chords, arpeggios or stride patterns; and drum bars.
#pragma once

#include "Compose.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace tzgen::music
{

struct ChordSymbol {
    int root = 0;               // pitch class, 0 = C
    std::vector<int> intervals; // above the root, e.g. {0, 4, 7}
    int bass = 0;               // pitch class of the bass (the root unless written "/E")
};

// "C", "Am", "G7", "F#m7", "Bbmaj7", "Bdim", "Bdim7", "Caug", "Dsus4", "F6", "Dm6", "C/G", "G9".
ChordSymbol chordSymbol(std::string_view text);

// The chord's tones in close position, the lowest at or just above low.
std::vector<int> closeVoicing(const ChordSymbol& chord, int low);

// Plays a progression with a figure.
//  progression: chord symbols, one per slot of slotBeats; "-" holds the chord before for one more
//               slot; "|" is ignored.
//  figure:      one step of stepBeats per token, repeated through each slot:
//               B bass root, F bass fifth, O bass octave, L bass root in octaves,
//               1..4 the nth chord tone from the bottom, C the whole chord, U the chord without its
//               bottom tone, . silence, - the step before goes on.
//  chordLow:    where the close voicing starts; bassLow: the lowest bass note.
void accompany(Voice& v, std::string_view progression, double slotBeats, std::string_view figure,
               double stepBeats, int chordLow, int bassLow);

// One accompanying part: a voice playing a figure over the chords, at a loudness.
struct Backing {
    Voice* voice;
    const char* figure;
    double step;
    int chordLow;
    int bassLow;
    int velocity;
};
// Several parts over one progression from one beat, all in a key (semitones up).
void backings(double at, int key, std::string_view progression, double slotBeats,
              std::initializer_list<Backing> parts);

// Bars of drums: each lane is a key and a string of steps spread over the bar
// (X accent, x normal, o soft, g a ghost note, . nothing).
using DrumLanes = std::vector<std::pair<int, std::string_view>>;
void drumBars(Voice& drums, int bars, double barBeats, const DrumLanes& lanes);

// A drummer's part through a strain: the groove bar after bar, its turn at the end of each
// four-bar phrase (the groove again when it has none), and the fill in the strain's last bar.
struct DrumPart {
    DrumLanes groove, turn, fill;
};
void drumStrain(Voice& drums, int bars, double barBeats, const DrumPart& part);

} // namespace tzgen::music
