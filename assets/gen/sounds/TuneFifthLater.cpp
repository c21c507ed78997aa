// The symphony's later movements: the slow variations in A flat with their C-major fanfare, the
// scherzo in C minor with its fugal trio and the hushed bridge, and the triumphant finale in C.
#include "Orchestra.h"

#include <string>

namespace tzgen::tunes
{

using namespace music;

namespace
{

// Writes the symphony's last three movements onto the shared Orchestra. Each function sets meter
// and tempo at its first beat, lays passages end to end by advancing `at`, and returns the end
// beat so the next movement can follow. Melodies and chord progressions are constants in the
// voices' note language, written in whole bars whose lengths match the beats added to `at`. Desks
// change sound by setting a program at a beat, so the flute, clarinet and cello desks switch
// instruments and are set back before later passages need them.
constexpr const char* kSlowTheme =
    "Ab4/4. Bb4/8 C5/4 | Db5/4 C5/4 Bb4/4 | Ab4/4. G4/8 F4/4 | Eb4/2 Eb4/4 | Ab4/4. C5/8 Eb5/4 |"
    " F5/4 Eb5/4 Db5/4 | C5/4 Bb4/4 G4/4 | Ab4/2. |";
// Three chord symbols a bar, one a beat at a slot of 1, so the eight bars cover the theme's 24
// beats.
constexpr const char* kSlowChords =
    "Ab - - | Db Ab/C Eb7 | Ab - Db | Eb - - | Ab - - | Db - - | Ab/Eb Eb7 - | Ab - -";
// Eight bars of 3/4 in C, 24 beats, as long as the theme, so each turn of the slow movement
// advances by the same 24.
constexpr const char* kFanfare = "G4/4 C5/4 E5/4 | G5/2. | E5/4 G5/4 C6/4 | G5/2. | A5/4 G5/4 F5/4 | E5/4 "
                                 "D5/4 C5/4 | D5/4 G4/4 B4/4 | C5/2. |";
constexpr const char* kFanfareChords = "C - - | C - - | C - - | C - - | F - - | C - - | G - - | C - -";

// Eight bars, 24 beats, under kQuestionChords; the bridge reuses it plucked and softer.
constexpr const char* kCellosRise =
    "C3/4 Eb3 G3 | C4/2 Bb3/4 | Ab3/4 F3 D3 | G3/2. | C3/4 Eb3 G3 | C4/2 D4/4 | Eb4/4 D4 B3 | C4/2. |";
constexpr const char* kQuestionChords =
    "Cm - - | Cm - - | Fm - - | G - - | Cm - - | Cm - G | Cm/G G - | Cm - -";
// Eight bars, 24 beats, the answer after each rising question.
constexpr const char* kHornKnock =
    "G4/4 G4 G4 | G4/2. | G4/4 G4 G4 | Ab4/2. | F4/4 F4 F4 | G4/2. | Eb4/4 Eb4 Eb4 | D4/2. |";
constexpr const char* kKnockChords = "Cm - - | Cm - - | Cm - - | Fm - - | Fm - - | Cm - - | Cm - - | G - -";
// Each bar is six eighths of 3/4, so four bars are the 12 beats each trio entry advances.
constexpr const char* kTrio =
    "C3/8 D3 E3 F3 G3 E3 | F3/8 G3 A3 B3 C4 A3 | B3/8 C4 D4 E4 F4 D4 | E4/4 C4/4 r/4 |";
constexpr const char* kTrioChords = "C - - | F - - | G7 - - | C - -";

// Eight bars of 4/4, 32 beats; the chord string has four symbols a bar to match.
constexpr const char* kVictory = "C5/2 E5/2 | G5/2. A5/8 G5/8 | F5/4 E5/4 D5/4 C5/4 | D5/2. r/4 | C5/2 E5/2 "
                                 "| G5/2 C6/2 | B5/4 A5/4 G5/4 F5/4 |"
                                 " E5/2 D5/2 |";
constexpr const char* kVictoryChords =
    "C - - - | C - - - | F C/E G7 C/E | G - - - | C - - - | C - Am - | G7 - - - | C - G -";
// "G4/4. A4/8 B4/4 C5/4" is 3/8 + 1/8 + 1/4 + 1/4, one bar of 4/4; eight bars make 32 beats.
constexpr const char* kBridge =
    "G4/4. A4/8 B4/4 C5/4 | D5/2 G4/2 | A4/4 B4/4 C5/4 D5/4 | E5/2 D5/2 | C5/4 B4/4 A4/4 G4/4 | F#4/2 G4/2 |"
    " A4/4 F#4/4 D4/4 F#4/4 | G4/1 |";
constexpr const char* kBridgeChords =
    "G - - C | G - - - | D - - - | C - G - | C G Am G | D - G - | D7 - - - | G - - -";
// "G5/12 F#5 G5" is three twelfths, one quarter, so the first bar holds four quarters; written in
// G with kJoyChords.
constexpr const char* kJoy =
    "G5/12 F#5 G5 A5/4 G5/12 F#5 G5 B5/4 | A5/2 D5/2 | G5/12 F#5 G5 A5/4 G5/12 F#5 G5 C6/4 | B5/2 G5/2 |"
    " C6/4 C6/8 B5/8 A5/4 G5/4 | F#5/4 E5/4 D5/4 C5/4 | B4/4 D5/4 A4/4 C5/4 | G4/2 r/2 |";
constexpr const char* kJoyChords =
    "G - - - | D - - - | G - C - | G - - - | C - G - | D - D7 - | G - D7 - | G - - -";

} // namespace

double slowMovement(Orchestra& o, double at)
{
    o.song.meter(at, 3, 4);
    o.song.tempo(at, 92);
    // Whose turn the theme is (scoped, so that no turn hides an instrument of the same name).
    enum class Turn { Cellos, Winds, Fanfare, Violins, FanfareHome, Flute };
    // Six turns of 24 beats each, 144 beats in all, starting in the cellos and ending with the
    // flute.
    const Turn turns[] = {Turn::Cellos,  Turn::Winds,       Turn::Fanfare,
                          Turn::Violins, Turn::FanfareHome, Turn::Flute};
    for (Turn t : turns) {
        // This switch only names the section; the notes are chosen below.
        switch (t) {
        case Turn::Cellos:
            o.song.section(at, QStringLiteral("Slow movement: cellos"), {&o.cellos}, 26);
            break;
        case Turn::Winds:
            o.song.section(at, QStringLiteral("Slow movement: clarinet and flute"), {&o.clarinet, &o.flute},
                           30);
            break;
        case Turn::Fanfare:
            o.song.section(at, QStringLiteral("Slow movement: fanfare in C"), {&o.trumpets, &o.horns});
            break;
        case Turn::Violins:
            o.song.section(at, QStringLiteral("Slow movement: violins"), {&o.violins}, 20);
            break;
        case Turn::FanfareHome:
            o.song.section(at, QStringLiteral("Slow movement: fanfare at home"),
                           {&o.trumpets, &o.horns, &o.violins}, -14);
            break;
        case Turn::Flute:
            o.song.section(at, QStringLiteral("Slow movement: flute and cellos"), {&o.flute, &o.cellos}, 26);
            break;
        }
        // Both fanfare turns share one passage, differing only in key and velocity.
        if (t == Turn::Fanfare || t == Turn::FanfareHome) {
            // -4 takes the C-major fanfare down four semitones to A flat.
            const int key = t == Turn::Fanfare ? 0 : -4; // first in C, then in A flat
            // The horns sit an octave below the trumpets.
            o.unison(at, kFanfare, {{&o.trumpets, key}, {&o.horns, key - 12}},
                     t == Turn::Fanfare ? 104 : 112);
            o.timpani.at(at).transpose(key).velocity(96).play(
                "C3/4 r/2 | C3/4 r/2 | C3/4 r/2 | G2/4 r/2 | F2/4 r/2 | C3/4 r/2 | G2/4 r/2 | C3/2. |");
            // Each chord of kFanfareChords lasts one beat, as the slot of 1 sets.
            o.harmony(at, key, kFanfareChords, 1, "C . .", 1, "B . .", 1, 84);
            // Only at home do the violins join, an octave above the trumpets.
            if (t == Turn::FanfareHome)
                o.violins.at(at).transpose(key + 12).velocity(88).play(kFanfare);
        } else {
            switch (t) {
            case Turn::Cellos:
                // The cellos carry the theme an octave down, so backings supports them with
                // strings and basses only, leaving the cellos out.
                o.cellos.at(at).transpose(-12).velocity(84).play(kSlowTheme);
                backings(at, 0, kSlowChords, 1,
                         {{&o.strings, "C - -", 1, 55, 36, 44}, {&o.basses, "B - -", 1, 55, 28, 58}});
                break;
            case Turn::Winds:
                // Both desks get their programs first; the flute doubles the clarinet an octave
                // higher and softer.
                o.clarinet.at(at).program(Clarinet).transpose(0).velocity(82).play(kSlowTheme);
                o.flute.at(at).program(Flute).transpose(12).velocity(60).play(kSlowTheme);
                o.harmony(at, 0, kSlowChords, 1, ". C C", 1, "B - -", 1, 42);
                break;
            case Turn::Violins:
                o.violins.at(at).transpose(0).velocity(86).play(kSlowTheme);
                // The string figure moves in quarter-beat steps here, against whole beats in the
                // other turns.
                o.harmony(at, 0, kSlowChords, 1, "1 2 3 2", 0.25, "B - -", 1, 54);
                break;
            default:
                // Only the flute turn reaches this branch: the fanfare turns take the branch above
                // and the others have cases.
                o.flute.at(at).transpose(12).velocity(76).play(kSlowTheme);
                o.cellos.at(at).transpose(-12).velocity(70).play(kSlowTheme);
                backings(at, 0, kSlowChords, 1, {{&o.strings, "C - -", 1, 55, 36, 44}});
                break;
            }
        }
        // Every turn lasts the 24 beats of its theme or fanfare.
        at += 24;
    }
    // Two bars of a held A-flat chord, 6 beats.
    o.unison(at, "Ab3+Eb4+C5/2. | Ab3+Eb4+Ab4/2. |", {{&o.strings, 0}, {&o.horns, -12}}, 70);
    o.unison(at, "Ab2/2. | Ab2/2. |", {{&o.cellos, 0}, {&o.basses, -12}}, 70);
    // The tempo eases from 92 to 70 over those 6 beats; returning at+9 leaves one more silent bar
    // of 3/4 before the scherzo.
    o.song.tempoRamp(at, at + 6, 92, 70);
    return at + 9;
}

double scherzo(Orchestra& o, double at)
{
    o.song.meter(at, 3, 4);
    o.song.tempo(at, 170);
    o.song.section(at, QStringLiteral("Scherzo"), {&o.cellos, &o.basses, &o.horns, &o.clarinet, &o.trumpets},
                   6);
    // The cellos' rising question, the horns' knocking answer, twice.
    for (int round = 0; round < 2; ++round) {
        // Round 0 doubles the cellos with basses an octave under; round 1 gives the line to the
        // clarinet an octave above the cellos.
        if (round == 0)
            o.unison(at, kCellosRise, {{&o.cellos, 0}, {&o.basses, -12}}, 72);
        else
            o.unison(at, kCellosRise, {{&o.clarinet, 12}, {&o.cellos, 0}}, 76);
        if (round == 1)
            o.clarinet.at(at).program(Bassoon);
        // Prepares the strings' position and velocity for accompany, which plays kQuestionChords
        // under the question.
        o.strings.at(at).transpose(0).velocity(40);
        accompany(o.strings, kQuestionChords, 1, "C - -", 1, 55, 36);
        at += 24;
        // In round 1 the trumpets join an octave above the horns, both louder.
        if (round == 0)
            o.unison(at, kHornKnock, {{&o.horns, 0}}, 104);
        else
            o.unison(at, kHornKnock, {{&o.horns, 0}, {&o.trumpets, 12}}, 116);
        o.harmony(at, 0, kKnockChords, 1, "C . .", 1, "B . .", 1, 90);
        o.timpani.at(at).transpose(0).velocity(96).play(
            "C3/4 r/2 | C3/4 r/2 | C3/4 r/2 | F2/4 r/2 | F2/4 r/2 | C3/4 r/2 | C3/4 r/2 | G2/4 r/2 |");
        // Each round is 24 beats of question and 24 of answer, 96 beats for both.
        at += 24;
    }
    // Returns the clarinet desk to the clarinet sound after round 1's bassoon.
    o.clarinet.at(at).program(Clarinet);
    // Trio in C major: the running line climbs from the basses to the violins and the flute.
    o.song.section(at, QStringLiteral("Trio: the basses"), {&o.cellos, &o.basses});
    // The trio climbs through four 12-beat entries: at pitch, +12, +24, then all desks at once.
    o.unison(at, kTrio, {{&o.cellos, 0}, {&o.basses, 0}}, 96);
    at += 12;
    o.song.section(at, QStringLiteral("Trio: violas and bassoon"), {&o.strings, &o.clarinet}, 26);
    // The clarinet desk plays the bassoon for this entry and returns to the clarinet at the tutti
    // entry.
    o.clarinet.at(at).program(Bassoon);
    o.unison(at, kTrio, {{&o.strings, 12}, {&o.clarinet, 0}}, 100);
    // Cellos are prepared for accompany, which plays the bass figure on kTrioChords under the
    // climbing line.
    o.cellos.at(at).transpose(0).velocity(80);
    accompany(o.cellos, kTrioChords, 1, "B . .", 1, 48, 36);
    at += 12;
    o.song.section(at, QStringLiteral("Trio: violins and flute"), {&o.violins, &o.flute});
    o.unison(at, kTrio, {{&o.violins, 24}, {&o.flute, 24}}, 96);
    o.harmony(at, 0, kTrioChords, 1, "C . .", 1, "B . .", 1, 72);
    at += 12;
    o.song.section(at, QStringLiteral("Trio: everybody"),
                   {&o.violins, &o.strings, &o.cellos, &o.basses, &o.clarinet}, -16);
    o.clarinet.at(at).program(Clarinet);
    // The tutti keeps each desk at an octave it held in an earlier entry, with the clarinet an
    // octave above the cellos.
    o.unison(at, kTrio,
             {{&o.violins, 24}, {&o.strings, 12}, {&o.cellos, 0}, {&o.basses, 0}, {&o.clarinet, 12}}, 104);
    at += 12;
    // The question again, plucked and hushed.
    o.song.section(at, QStringLiteral("Bridge"), {&o.cellos, &o.basses, &o.violins}, 30);
    // The question is plucked for its 24 beats; the cello program is restored right after.
    o.cellos.at(at).program(Pizzicato);
    o.unison(at, kCellosRise, {{&o.cellos, 0}, {&o.basses, -12}}, 56);
    at += 24;
    o.cellos.at(at).program(Cello);
    // The bridge: a timpani heartbeat under chords that follow the violins climbing to the light
    // (C minor and A flat under C and G, the dominant under G, B, D and F).
    const char* beat[] = {"C3/4 C3 C3", "C3/4 C3 C3", "G2/4 G2 G2", "C3/4 C3 C3",
                          "G2/4 G2 G2", "C3/4 C3 C3", "G2/4 G2 G2", "G2/4 G2 G2"};
    // Bar b starts at at + 3b and its velocity rises 6 a bar, from 46 to 88.
    for (int bar = 0; bar < 8; ++bar)
        o.timpani.at(at + 3 * bar).transpose(0).velocity(46 + 6 * bar).play(beat[bar]);
    // Seven written chords cover eight bars: the last, with *2, lasts two.
    o.strings.at(at).transpose(0).velocity(44).play(
        "G3+C4+Eb4/2. | Ab3+C4+Eb4/2. | G3+B3+D4+F4/2. | Ab3+C4+Eb4/2. | G3+B3+D4+F4/2. | G3+C4+Eb4/2. |"
        " G3+B3+D4+F4/2.*2 |");
    const char* climb[] = {"G4", "Ab4", "B4", "C5", "D5", "Eb5", "F5", "G5"};
    // Each bar the violins hold one note a step higher, velocity 50 + 8 * bar, from 50 to 106; the
    // temporary std::string lives until the end of the full statement, so its c_str stays valid
    // during play.
    for (int bar = 0; bar < 8; ++bar)
        o.violins.at(at + 3 * bar)
            .transpose(0)
            .velocity(50 + 8 * bar)
            .play(std::string(climb[bar]).append("/2.").c_str());
    // The tempo slows from 170 to 150 over the last four bars of the bridge.
    o.song.tempoRamp(at + 12, at + 24, 170, 150);
    return at + 24;
}

double finale(Orchestra& o, double at)
{
    o.song.meter(at, 4, 4);
    o.song.tempo(at, 132);
    o.flute.at(at).program(Flute);
    // Plays one melody as a tutti: violins and trumpets in the key, the flute doubling or, as
    // piccolo, an octave above, the brass and timpani sharing the chords and the strings' harmony
    // beneath.
    auto tutti = [&](double start, const char* melody, const char* chords, int key, bool piccolo) {
        o.unison(start, melody, {{&o.violins, key}, {&o.trumpets, key}}, 110);
        // The program is picked at the phrase's start, so only the first victory uses the flute
        // and the later ones the piccolo.
        o.flute.at(start).program(piccolo ? Piccolo : Flute);
        o.unison(start, melody, {{&o.flute, key + (piccolo ? 12 : 0)}}, 92);
        // Horns, trombones and strings share the harmony out between them, two notes each, so
        // the tutti fits the synthesizer's voices.
        backings(start, key, chords, 1,
                 {{&o.horns, "U - - -", 1, 55, 36, 78},
                  {&o.trombones, "U - - -", 1, 48, 36, 76},
                  {&o.timpani, "B . F .", 1, 48, 40, 88}});
        o.harmony(start, key, chords, 1, "U U U U", 1, "B . F .", 1, 80);
        // Cymbals on the phrase, the bass drum on the strong beats, swelling into the next one.
        o.drums.at(start);
        drumStrain(o.drums, 8, 4,
                   {{{Crash, "x..............."}, {BassDrum, "X.......o......."}},
                    {{Crash, "o..............."}, {BassDrum, "X.......x...o..."}},
                    {{Crash, "x...........o..."}, {BassDrum, "X.......o.o.x.xX"}}});
    };
    o.song.section(at, QStringLiteral("Finale: victory"), {&o.violins, &o.trumpets, &o.flute}, -26);
    // Two victories of 32 beats each, the second with the piccolo.
    tutti(at, kVictory, kVictoryChords, 0, false);
    at += 32;
    tutti(at, kVictory, kVictoryChords, 0, true);
    at += 32;
    o.song.section(at, QStringLiteral("Finale: horns and clarinet"), {&o.horns, &o.clarinet});
    // Horns and clarinet share the bridge melody at one pitch.
    o.unison(at, kBridge, {{&o.horns, 0}, {&o.clarinet, 0}}, 100);
    o.harmony(at, 0, kBridgeChords, 1, "C C C C", 1, "B . F .", 1, 78);
    at += 32;
    o.song.section(at, QStringLiteral("Finale: joy"), {&o.violins, &o.clarinet});
    o.unison(at, kJoy, {{&o.violins, 0}, {&o.clarinet, -12}}, 96);
    o.harmony(at, 0, kJoyChords, 1, ". C . C", 1, "B . F .", 1, 74);
    at += 32;
    o.song.section(at, QStringLiteral("Finale: victory again"), {&o.violins, &o.trumpets, &o.flute}, -26);
    tutti(at, kVictory, kVictoryChords, 0, true);
    at += 32;
    o.song.section(at, QStringLiteral("Finale: joy in C major"), {&o.violins, &o.flute, &o.clarinet}, -6);
    o.unison(at, kJoy, {{&o.violins, -7}, {&o.flute, 5}, {&o.clarinet, -7}}, 100); // the joy comes home to C
    // Key -7 moves the chords down a fifth with the tune, G to C; the flute's +5 is that shift
    // plus an octave.
    o.harmony(at, -7, kJoyChords, 1, ". C . C", 1, "B . F .", 1, 80);
    at += 32;
    // Coda: up the C-major chord, then the hammered chords and the last long one.
    o.song.section(at, QStringLiteral("Coda"), {&o.violins, &o.flute, &o.trumpets}, -42);
    o.flute.at(at).program(Flute);
    // Violins and trumpets play an octave below the flute; four bars, 16 beats.
    o.unison(at, "C5/4 E5/4 G5/4 E5/4 | C6/2 G5/2 | E5/4 G5/4 C6/4 E6/4 | G6/1 |",
             {{&o.violins, -12}, {&o.flute, 0}, {&o.trumpets, -12}}, 112);
    o.harmony(at, 0, "C - - - | C - G - | C - - - | C - - -", 1, "C C C C", 1, "B . F .", 1, 96);
    at += 16;
    // Each desk takes its own share of the chord rather than all of it, so the full orchestra
    // fits the synthesizer's voices.
    o.unison(at, "E5+C6/2 r/2 | E5+C6/2 r/2 | D5+G5/2 r/2 | E5+C6/1 |", {{&o.violins, 0}, {&o.flute, 12}},
             120);
    o.unison(at, "C4+G4/2 r/2 | C4+G4/2 r/2 | B3+G4/2 r/2 | C4+G4/1 |", {{&o.strings, 0}, {&o.horns, 0}},
             120);
    // The trumpets take the thirds an octave up.
    o.unison(at, "C4+E4/2 r/2 | C4+E4/2 r/2 | B3+D4/2 r/2 | C4+E4/1 |", {{&o.trumpets, 12}}, 120);
    o.unison(at, "C3+G3/2 r/2 | C3+G3/2 r/2 | G2+D3/2 r/2 | C3+G3/1 |", {{&o.trombones, 0}}, 120);
    o.unison(at, "C3/2 r/2 | C3/2 r/2 | G2/2 r/2 | C3/1 |", {{&o.cellos, 0}, {&o.basses, -12}}, 118);
    // The last bar fills four beats: twelve sixteenths (3 beats) and a closing quarter.
    o.timpani.at(at).transpose(0).velocity(118).play(
        "C3/2 r/2 | C3/2 r/2 | G2/2 r/2 | C3/16 C3 C3 C3 C3 C3 C3 C3 C3 C3 C3 C3 C3/4 |");
    o.drums.at(at);
    // The bar counts 2, 1 and 1 add up to four bars, the length of the final chords.
    drumBars(o.drums, 2, 4, {{Crash, "X.......x......."}, {BassDrum, "X.......x......."}});
    drumBars(o.drums, 1, 4, {{Crash, "x.......o......."}, {BassDrum, "X.......o......."}});
    drumBars(o.drums, 1, 4, {{Crash, "X..............."}, {BassDrum, "X...g.g.o.o.x.xX"}});
    // The last bar, at+12 to at+16, slows from 132 to 104.
    o.song.tempoRamp(at + 12, at + 16, 132, 104);
    return at + 16;
}

} // namespace tzgen::tunes
