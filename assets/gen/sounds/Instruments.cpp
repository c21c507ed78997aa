// The instruments of the tunes. Ranges are the usual orchestral ones in sounding pitch (the
// glockenspiel and the piccolo sound above their written notes, the contrabass below); the
// sections (string ensembles, choir) reach as far as their lowest and highest desks.
#include "Instruments.h"

#include <algorithm>

namespace tzgen::music
{

namespace
{

using A = Articulation;

// One entry per General MIDI program the tunes know. The search does not rely on the order, and a
// program left out makes instrument() return empty.
constexpr Instrument kInstruments[] = {
    {0, "Acoustic Grand Piano", 21, 108, A::Keyboard},
    {1, "Bright Acoustic Piano", 21, 108, A::Keyboard},
    {3, "Honky-tonk Piano", 21, 108, A::Keyboard},
    {4, "Electric Piano 1", 28, 103, A::Keyboard},
    {6, "Harpsichord", 29, 89, A::Detached},
    {8, "Celesta", 60, 108, A::Ringing},
    {9, "Glockenspiel", 79, 108, A::Ringing},
    {10, "Music Box", 60, 96, A::Ringing},
    {11, "Vibraphone", 53, 89, A::Ringing},
    {12, "Marimba", 45, 96, A::Ringing},
    {13, "Xylophone", 65, 108, A::Ringing},
    {14, "Tubular Bells", 60, 77, A::Ringing},
    {19, "Church Organ", 24, 96, A::Legato},
    {20, "Reed Organ", 36, 96, A::Legato},
    {21, "Accordion", 41, 93, A::Legato},
    {24, "Acoustic Guitar (nylon)", 40, 83, A::Ringing},
    {25, "Acoustic Guitar (steel)", 40, 83, A::Ringing},
    {32, "Acoustic Bass", 28, 67, A::Ringing},
    {33, "Electric Bass (finger)", 28, 67, A::Ringing},
    {40, "Violin", 55, 100, A::Legato},
    {41, "Viola", 48, 88, A::Legato},
    {42, "Cello", 36, 76, A::Legato},
    {43, "Contrabass", 28, 67, A::Legato},
    {44, "Tremolo Strings", 28, 100, A::Legato},
    {45, "Pizzicato Strings", 28, 96, A::Plucked},
    {46, "Orchestral Harp", 24, 103, A::Ringing},
    {47, "Timpani", 38, 57, A::Ringing},
    {48, "String Ensemble 1", 28, 100, A::Legato},
    {49, "String Ensemble 2", 28, 100, A::Legato},
    {52, "Choir Aahs", 40, 81, A::Legato},
    {53, "Voice Oohs", 40, 81, A::Legato},
    {56, "Trumpet", 54, 84, A::Legato},
    {57, "Trombone", 40, 72, A::Legato},
    {58, "Tuba", 28, 65, A::Legato},
    {59, "Muted Trumpet", 54, 84, A::Legato},
    {60, "French Horn", 34, 77, A::Legato},
    {61, "Brass Section", 40, 82, A::Legato},
    {64, "Soprano Sax", 56, 87, A::Legato},
    {65, "Alto Sax", 49, 80, A::Legato},
    {68, "Oboe", 58, 91, A::Legato},
    {69, "English Horn", 52, 81, A::Legato},
    {70, "Bassoon", 34, 75, A::Legato},
    {71, "Clarinet", 50, 94, A::Legato},
    {72, "Piccolo", 74, 108, A::Legato},
    {73, "Flute", 60, 96, A::Legato},
    {74, "Recorder", 60, 98, A::Legato},
    {75, "Pan Flute", 60, 96, A::Legato},
    {105, "Banjo", 48, 86, A::Ringing},
    {108, "Kalimba", 60, 88, A::Ringing},
    {114, "Steel Drums", 52, 88, A::Ringing},
};

} // namespace

// Linear search that returns a copy of the first entry whose program matches.
std::optional<Instrument> instrument(int program)
{
    for (const Instrument& i : kInstruments)
        if (i.program == program)
            return i;
    return std::nullopt;
}

int intoRange(const Instrument& i, int key)
{
    // Moves up an octave only while that would not pass the top, so a low key ends as high as
    // fits. Glockenspiel (79 to 108) with key 60 goes to 72, then 84, and stops.
    while (key < i.low && key + 12 <= i.high)
        key += 12;
    // The same for keys above the range, moving down.
    while (key > i.high && key - 12 >= i.low)
        key -= 12;
    // The clamp changes the key only when the range is narrower than an octave; otherwise one of
    // the loops has already brought it in.
    return std::clamp(key, i.low, i.high);
}

} // namespace tzgen::music
