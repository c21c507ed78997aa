// What the tunes know of each General MIDI instrument they use: its name in the General MIDI list,
// the range a player can reach (sounding keys), and how its notes are held.
#pragma once

#include <optional>
#include <string_view>

namespace tzgen::music
{

enum class Articulation {
    Legato,   // bowed strings, winds, brass, voices and organs: notes run into each other
    Keyboard, // the piano: nearly full length
    Detached, // the harpsichord: every note lifted early
    Plucked,  // pizzicato: short, whatever the written length
    Ringing,  // harps, guitars, mallets and bells: the note dies away by itself
};

struct Instrument {
    int program;           // 0-based
    std::string_view name; // as the General MIDI list has it
    int low, high;         // sounding MIDI keys
    Articulation articulation;
};

// The instrument of a program, when the tunes know it.
std::optional<Instrument> instrument(int program);

// The key moved by octaves into the range (unchanged when it is already in it).
int intoRange(const Instrument& i, int key);

} // namespace tzgen::music
