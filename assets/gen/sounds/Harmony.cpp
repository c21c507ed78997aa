// Chord symbols, voicings and accompaniment figures.
#include "Harmony.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace tzgen::music
{

namespace
{

// Reads a note letter at s[i] and any sharps or flats after it, and leaves i just past them. The
// caller must have checked that the letter is A to G. For "Bb", B gives 11 and the flat takes 1
// off, giving 10.
int pitchClass(std::string_view s, size_t& i)
{
    // Pitch classes for the letters A through G in order, with C as 0, as ChordSymbol::root
    // expects.
    static const int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};
    int pc = kLetter[s[i++] - 'A'];
    for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i)
        pc += s[i] == '#' ? 1 : -1;
    // Adding 12 before the modulo keeps a flat on C in range: Cb gives -1, which becomes 11.
    return (pc + 12) % 12;
}

int lowestAtOrAbove(int pc, int low)
{
    // The key with pitch class pc in the octave that starts at low. For pc 7 and low 60, (7 - 60)
    // % 12 is -5 in C++, then +12 and %12 give 7, so the result is 67.
    int k = low + ((pc - low) % 12 + 12) % 12;
    return k;
}

// Splits on runs of spaces and drops bar lines "|", so they take no slot or step.
std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ')
            ++j;
        if (j > i && s.substr(i, j - i) != "|")
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

} // namespace

// The quality is the text between the root's accidentals and any slash. For "C/G", the root ends
// at 1 and the slash is at 1, so the quality is empty (a major triad) and the bass reads G, 7.
// Every failure still returns a major triad, so a bad symbol plays instead of stopping the run.
ChordSymbol chordSymbol(std::string_view text)
{
    ChordSymbol c;
    // Root and bass stay 0 on this path.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        std::fprintf(stderr, "tz_assetgen: bad chord '%.*s'\n", int(text.size()), text.data());
        c.intervals = {0, 4, 7};
        return c;
    }
    size_t i = 0;
    c.root = pitchClass(text, i);
    c.bass = c.root;
    const size_t slash = text.find('/');
    const std::string_view quality =
        text.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
    // A slash with nothing after it keeps the bass on the root.
    if (slash != std::string_view::npos && slash + 1 < text.size()) {
        size_t b = slash + 1;
        c.bass = pitchClass(text, b);
    }
    static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"dim", {0, 3, 6}},      {"dim7", {0, 3, 6, 9}},   {"aug", {0, 4, 8}},
        {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},     {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}}, {"m7b5", {0, 3, 6, 10}}, {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 2, 4, 7}},
    };
    // Only exact matches count, so "M7" or "min" are unknown and fall through.
    for (const auto& [name, intervals] : kQualities) {
        if (name == quality) {
            c.intervals = intervals;
            return c;
        }
    }
    // The root and bass parsed above are kept; only the quality falls back.
    std::fprintf(stderr, "tz_assetgen: unknown chord quality '%.*s'\n", int(text.size()), text.data());
    c.intervals = {0, 4, 7};
    return c;
}

// Every tone lands between low and low + 11, so a ninth becomes a second. Sorting means the lowest
// key need not be the root: G major from 60 gives D 62, G 67, B 71. A pitch class met twice is
// kept once.
std::vector<int> closeVoicing(const ChordSymbol& chord, int low)
{
    std::vector<int> keys;
    for (int iv : chord.intervals) {
        const int k = lowestAtOrAbove((chord.root + iv) % 12, low);
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void accompany(Voice& v, std::string_view progression, double slotBeats, std::string_view figure,
               double stepBeats, int chordLow, int bassLow)
{
    const std::vector<std::string_view> cells = words(progression);
    const std::vector<std::string_view> steps = words(figure);
    // Steps per slot, rounded to nearest and never below 1. Slots of 2 beats with steps of 0.5
    // give 4.
    const int perSlot = std::max(1, int(slotBeats / stepBeats + 0.5));

    // Lay the figure over the cells first, so that a held step can see how far it goes on.
    struct Step {
        std::string_view token;
        ChordSymbol chord;
    };
    std::vector<Step> line;
    // Used only when the progression opens with "-".
    ChordSymbol chord = chordSymbol("C");
    size_t f = 0;
    // A new chord restarts the figure at its first step. A "-" cell keeps the chord and goes on
    // through the figure where it stopped, so a figure longer than a slot runs across it.
    for (std::string_view s : cells) {
        if (s != "-") {
            chord = chordSymbol(s);
            f = 0;
        }
        for (int k = 0; k < perSlot; ++k)
            line.push_back({steps[f++ % steps.size()], chord});
    }

    const double start = v.now();
    for (size_t i = 0; i < line.size(); ++i) {
        const std::string_view t = line[i].token;
        // "." and "-" sound nothing themselves; a "-" instead lengthens an earlier step through
        // held.
        if (t == "." || t == "-")
            continue;
        // Counts the "-" steps after this one. They may run past a chord change, and the note
        // keeps its own chord.
        size_t held = 1;
        while (i + held < line.size() && line[i + held].token == "-")
            ++held;
        const ChordSymbol& c = line[i].chord;
        const std::vector<int> voicing = closeVoicing(c, chordLow);
        const int bass = lowestAtOrAbove(c.bass, bassLow);
        std::vector<int> keys;
        switch (t[0]) {
        case 'B':
            keys = {bass};
            break;
        case 'O':
            keys = {bass + 12};
            break;
        case 'L':
            keys = {bass, bass + 12};
            break;
        case 'F':
            // 'F' takes the third listed interval, which is the fifth for the triads. A chord with
            // fewer than three intervals falls back to 7.
            keys = {lowestAtOrAbove((c.root + (c.intervals.size() > 2 ? c.intervals[2] : 7)) % 12, bassLow)};
            break;
        case 'C':
            keys = voicing;
            break;
        case 'U':
            // Drops the lowest key of the sorted voicing, which is not always the root.
            keys.assign(voicing.begin() + 1, voicing.end());
            break;
        default: {
            // Digits 1 to 9 pick from the voicing bottom up and go an octave higher past its top.
            // With a triad, '5' is n 4, so it plays voicing[1] + 12.
            const int n = t[0] - '1';
            if (n >= 0 && n < 9) {
                const int size = int(voicing.size());
                keys = {voicing[size_t(n % size)] + 12 * (n / size)};
            }
        }
        }
        for (int k : keys)
            v.noteAt(start + double(i) * stepBeats, k, double(held) * stepBeats, v.currentVelocity());
    }
    // v.at gets the beat after the whole line, trailing silent steps included.
    v.at(start + double(line.size()) * stepBeats);
}

void backings(double at, int key, std::string_view progression, double slotBeats,
              std::initializer_list<Backing> parts)
{
    // Each part is set to the same start beat, key and velocity before it plays, so the parts line
    // up wherever the earlier ones ended.
    for (const Backing& b : parts) {
        b.voice->at(at).transpose(key).velocity(b.velocity);
        accompany(*b.voice, progression, slotBeats, b.figure, b.step, b.chordLow, b.bassLow);
    }
}

void drumBars(Voice& drums, int bars, double barBeats, const DrumLanes& lanes)
{
    const double start = drums.now();
    for (int b = 0; b < bars; ++b) {
        for (const auto& [k, pattern] : lanes) {
            // Each lane divides the bar by its own length. Four beats over 16 characters give
            // 0.25-beat steps, and each note lasts one step.
            const double step = barBeats / double(pattern.size());
            for (size_t s = 0; s < pattern.size(); ++s) {
                const char c = pattern[s];
                // Any character other than X, x, o or g is silent.
                const int vel = c == 'X' ? 112 : c == 'x' ? 88 : c == 'o' ? 64 : c == 'g' ? 40 : 0;
                if (vel)
                    drums.noteAt(start + b * barBeats + double(s) * step, k, step, vel);
            }
        }
    }
    // v.at gets the beat after the last bar, even when that bar ends in silence.
    drums.at(start + bars * barBeats);
}

void drumStrain(Voice& drums, int bars, double barBeats, const DrumPart& part)
{
    // Bars are counted from 1. With 8 bars, bar 4 plays the turn and bar 8 the fill. With no fill,
    // bar 8 takes the turn; with neither, it plays the groove.
    for (int b = 1; b <= bars; ++b) {
        if (b == bars && !part.fill.empty())
            drumBars(drums, 1, barBeats, part.fill);
        else if (b % 4 == 0 && !part.turn.empty())
            drumBars(drums, 1, barBeats, part.turn);
        else
            drumBars(drums, 1, barBeats, part.groove);
    }
}

} // namespace tzgen::music
