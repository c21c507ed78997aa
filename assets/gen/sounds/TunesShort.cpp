// The short tunes: a cradle song, a fanfare and march, a round, a chime jingle and a tune handed
// from instrument to instrument.
#include "Tunes.h"

#include <vector>

namespace tzgen::tunes
{

using namespace music;

void quietLullaby(Song& s)
{
    // The well-known cradle song of the Romantic era (public domain), softly, in C: the harp rocks
    // two bars before it and after it.
    s.meter(0, 3, 4);
    s.tempo(0, 104);
    Voice& tune = s.voice("Music box", 0, MusicBox, 95, 60);
    Voice& flute = s.voice("Flute", 1, Flute, 70, 44);
    Voice& harp = s.voice("Harp", 2, Harp, 80, 80);
    Voice& pad = s.voice("Strings", 3, SlowStrings, 65, 64);

    const char* melody =
        "E4/8 E4 | G4/2 E4/8 E4 | G4/2 E4/8 G4 | C5/4 B4/4. A4/8 | A4/4 G4 D4/8 E4 | F4/4 D4 D4/8 E4 |"
        " F4/2 D4/8 F4 | B4/8 A4 G4/4 B4 | C5/2 C4/8 C4 | C5/2 A4/8 F4 | G4/2 E4/8 C4 | F4/4 G4 A4 |"
        " G4/2 C4/8 C4 | C5/2 A4/8 F4 | G4/2 E4/8 C4 | F4/4 E4 D4 | C4/2. |";
    const char* chords =
        "C - - | C - - | F G7 - | C - G7 | G7 - - | G7 - - | G7 - - | C - - | F - - | C - - | Dm - G7 |"
        " C - - | F - - | C - - | G7 - - | C - -";
    s.section(0, QStringLiteral("Harp"), {&harp});
    backings(0, 0, "C - - | C - -", 1, {{&harp, "B 2 3", 1, 55, 36, 80}, {&pad, "C - -", 1, 52, 36, 56}});
    // The song's first notes lead into its first bar.
    const double song = 6;
    s.section(song - 1, QStringLiteral("Cradle song"), {&tune});
    tune.at(song - 1).velocity(96).play(melody);
    // The flute answers the last phrase an octave up, very softly.
    flute.at(song + 3 * 12)
        .velocity(64)
        .transpose(12)
        .play("C5/2 A4/8 F4 | G4/2 E4/8 C4 | F4/4 E4 D4 | C4/2. |");
    backings(song, 0, chords, 1, {{&harp, "B 2 3", 1, 55, 36, 70}, {&pad, "C - -", 1, 52, 36, 54}});
    const double coda = song + 3 * 16;
    s.section(coda, QStringLiteral("Coda"), {&tune});
    tune.at(coda).velocity(100).play("E5/2 D5/4 | C5/2. |");
    backings(coda, 0, "C - - | C - -", 1, {{&harp, "B 2 3", 1, 55, 36, 56}, {&pad, "C - -", 1, 52, 36, 48}});
    s.tempoRamp(coda - 3, coda + 6, 104, 80);
}

void marchFanfare(Song& s)
{
    s.meter(0, 4, 4);
    s.tempo(0, 125);
    Voice& trumpet = s.voice("Trumpets", 0, Trumpet, 110, 56);
    Voice& horns = s.voice("Horns", 1, Horn, 90, 76);
    Voice& trombone = s.voice("Trombones", 2, Trombone, 118, 44);
    Voice& tuba = s.voice("Tuba", 3, Tuba, 100, 64);
    Voice& glock = s.voice("Glockenspiel", 4, Glockenspiel, 70, 90);
    Voice& timp = s.voice("Timpani", 5, Timpani, 95, 64);
    Voice& drums = s.drums("Drums", 100);

    // Fanfare: four bars in B flat over a drum roll that swells.
    s.section(0, QStringLiteral("Fanfare"), {&trumpet});
    trumpet.velocity(108).play(
        "F4/12 F4 F4 Bb4/4 F4/12 F4 F4 D5/4 | F5/4. D5/8 Bb4/4. D5/8 | F5/4 F5 G5 A5 | Bb5/2 r/2 |");
    const char* fanfareChords = "Bb - Bb - | Bb - Bb - | Eb - F - | Bb - - -";
    horns.velocity(60);
    accompany(horns, fanfareChords, 1, "C", 1, 58, 34);
    timp.velocity(74).play(
        "Bb2/12 Bb2 Bb2 Bb2/4 F2/12 F2 F2 F2/4 | Bb2/4 F2 Bb2 F2 | Eb2/4 Eb2 F2 F2 | Bb2/2 r/2 |");
    drumBars(drums, 1, 4, {{Snare, "gggggggggggggggg"}});
    drumBars(drums, 1, 4, {{Snare, "gogogogogogogogo"}});
    drumBars(drums, 1, 4, {{Snare, "oooooxoxoxxxxxxX"}, {BassDrum, "............X..."}});
    drumBars(drums, 1, 4, {{Crash, "X..."}, {BassDrum, "X..."}});

    // The march in B flat; the trio in E flat; the march again, everybody.
    const char* march =
        "D5/4. C5/8 Bb4/4 F4 | G4/8 A4 Bb4 C5 D5/2 | Eb5/4. D5/8 C5/4 A4 | Bb4/8 C5 D5 Eb5 F5/2 |"
        " G5/4. F5/8 Eb5/4 C5 | D5/4. C5/8 Bb4/4 D5 | C5/4 A4 F4 A4 | Bb4/2 r/2 |";
    const char* marchChords =
        "Bb - - - | Eb - Bb - | Cm - F - | Bb - - - | Eb - - - | Bb - - - | F - F7 - | Bb - - -";
    const char* trio = "G4/2 Bb4/4 Eb5 | D5/2 C5/2 | Bb4/4 Ab4 G4 F4 | G4/1 | Ab4/2 C5/4 F5 | Eb5/2 D5/2 |"
                       " C5/4 Bb4 Ab4 D4 | Eb4/1 |";
    const char* trioChords =
        "Eb - - - | Bb - F7 - | Eb - Bb7 - | Eb - - - | Ab - - - | Eb - Bb - | Ab - Bb7 - | Eb - - -";
    // Horns on the off-beats, the tuba on the beat.
    auto band = [&](double at, const char* chords, int chordLow, int loudness) {
        backings(at, 0, chords, 1,
                 {{&horns, ". U . U", 1, chordLow, 34, 70 + loudness},
                  {&tuba, "B . F .", 1, chordLow, 34, 90 + loudness}});
    };
    // The march drummer: bass drum on the beat, the snare's off-beats between ghost strokes, a roll
    // up to each phrase's end and a fill into the next strain.
    auto marchDrums = [&](double at, bool loud) {
        drums.at(at);
        drumStrain(drums, 8, 4,
                   {{{BassDrum, loud ? "X...x..." : "x...o..."},
                     {Snare, "g.x.g.xg"},
                     {Crash, loud ? "X......." : "........"}},
                    {{BassDrum, "X...x..."}, {Snare, "g.x.goxx"}},
                    {{BassDrum, "X...x.x."}, {Snare, "oxoxxxXX"}, {Crash, ".......x"}}});
    };
    double at = 16;
    s.section(at, QStringLiteral("March"), {&trumpet});
    trumpet.at(at).velocity(96).play(march);
    band(at, marchChords, 58, 0);
    marchDrums(at, false);
    at += 32;
    // Trio: trombones sing, the trumpets rest.
    s.section(at, QStringLiteral("Trio: trombones"), {&trombone}, 4);
    trombone.at(at).transpose(-12).velocity(104).play(trio);
    band(at, trioChords, 55, -14);
    drums.at(at);
    drumStrain(drums, 8, 4,
               {{{BassDrum, "x...o..."}, {SideStick, "..o...o."}},
                {{BassDrum, "x...o..."}, {SideStick, "..o.g.og"}},
                {{BassDrum, "x...x..."}, {Snare, "g.o.oxox"}}});
    at += 32;
    // The march once more, everybody, and the last chord with a roll.
    s.section(at, QStringLiteral("March again: tutti"), {&trumpet, &glock, &trombone});
    trumpet.at(at).velocity(106).play(march);
    glock.at(at).transpose(24).velocity(80).play(march);
    trombone.at(at).velocity(72).transpose(-12).play(march);
    band(at, marchChords, 58, 0);
    marchDrums(at, true);
    at += 32;
    trumpet.at(at).velocity(112).play("Bb4+D5+F5+Bb5/1 | r/1 |");
    horns.at(at).velocity(80).play("F3+Bb3+D4/1 |");
    tuba.at(at).velocity(84).play("Bb1/1 |");
    timp.at(at - 4).velocity(80).play("F2/12 F2 F2 F2/12 F2 F2 F2/12 F2 F2 F2/12 F2 F2 | Bb2/1 |");
    drums.at(at);
    drumBars(drums, 1, 4, {{Crash, "X..."}, {BassDrum, "X..."}});
    s.tempoRamp(at - 4, at, 125, 102);
}

void twiceRound(Song& s)
{
    // The old French round where every phrase is sung twice (public domain), in F, with four
    // instruments entering two bars apart over a drone.
    s.meter(0, 4, 4);
    s.tempo(0, 134);
    const char* round =
        "F4/4 G4 A4 F4 | F4/4 G4 A4 F4 | A4/4 Bb4 C5/2 | A4/4 Bb4 C5/2 | C5/8 D5 C5 Bb4 A4/4 F4 |"
        " C5/8 D5 C5 Bb4 A4/4 F4 | F4/4 C4 F4/2 | F4/4 C4 F4/2 |";
    struct Entry {
        const char* name;
        int channel, program, transpose, pan;
    };
    const Entry entries[] = {{"Recorder", 0, Recorder, 12, 40},
                             {"Clarinet", 1, Clarinet, 0, 88},
                             {"Bassoon", 2, Bassoon, -12, 56},
                             {"Marimba", 3, Marimba, 12, 100}};
    std::vector<Voice*> singers;
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[i];
        Voice& v = s.voice(e.name, e.channel, e.program, 96, e.pan);
        v.at(8.0 * i).transpose(e.transpose).velocity(80).play(round).play(round);
        singers.push_back(&v);
    }
    // The recorder sings alone, then the round is the four of them together.
    s.section(0, QStringLiteral("Recorder"), {singers[0]});
    s.section(8, QStringLiteral("The round"), {singers[0], singers[1], singers[2], singers[3]});
    // Drone and a light step underneath: the bass on F and C in a walk that changes bar by bar.
    Voice& bass = s.voice("Bass", 4, AcousticBass, 95, 64);
    Voice& pad = s.voice("Accordion", 5, Accordion, 60, 64);
    const int bars = 22;
    const char* const walk[] = {"F2/4 C3 F2 C3", "F2/4 F3 C3 F2", "F2/4. C3/8 F2/4 C2", "F2/4 C3 F3 C3"};
    for (int b = 0; b < bars; ++b)
        bass.velocity(78).play(b == bars - 1 ? "F2/1" : walk[b % 4]);
    pad.velocity(46);
    for (int b = 0; b < bars / 2; ++b)
        pad.play("F3+C4/1*2"); // open fifths: the tune's B flats pass freely over them
    // The percussion steps along, marks every second bar, and fills into each eight-bar phrase.
    Voice& drums = s.drums("Percussion", 85);
    drumStrain(drums, 8, 4,
               {{{Claves, "x.o.x.o."}, {LowWood, "........"}},
                {{Claves, "x.o.x.oo"}, {HighWood, "......o."}},
                {{Claves, "x.o.xoxo"}, {LowWood, "X......."}, {HighWood, "...o..o."}}});
    const DrumPart step{{{Claves, "x.g.x.g."}, {Tambourine, "..x...X."}, {LowWood, "X...o..."}},
                        {{Claves, "x.g.x.gg"}, {Tambourine, "..x.o.X."}, {LowWood, "X...o.o."}},
                        {{Claves, "xgxgxoxo"}, {Tambourine, "o.x.o.xX"}, {HighWood, "X..o..o."}}};
    drumStrain(drums, 8, 4, step);
    drumStrain(drums, 5, 4, step);
    drumBars(drums, 1, 4, {{Triangle, "X..."}, {LowWood, "x..."}});
    s.tempoRamp(4 * (bars - 2), 4 * bars, 134, 106);
}

void dingJingle(Song& s)
{
    s.meter(0, 4, 4);
    s.tempo(0, 122);
    Voice& chimes = s.voice("Tubular bells", 0, TubularBells, 100, 64);
    Voice& glock = s.voice("Glockenspiel", 1, Glockenspiel, 110, 80);
    Voice& celesta = s.voice("Celesta", 4, Celesta, 90, 56);
    Voice& vibes = s.voice("Vibraphone", 2, Vibraphone, 85, 44);
    Voice& bass = s.voice("Bass: pizzicato", 3, Pizzicato, 90, 64);
    Voice& drums = s.drums("Drums", 60);

    // The four quarters of the great clock tower chimes (public domain), in A where the tubular
    // bells reach every note; the jingle then lifts to E.
    s.section(0, QStringLiteral("Chimes"), {&chimes});
    chimes.velocity(84).play("C#5/4 B4 A4 E4 | A4/4 C#5 B4 E4 | A4/4 B4 C#5 A4 | C#5/4 A4 B4 E4 |");
    bass.velocity(70).play("A1/1 | A1/1 | A1/2 E2/2 | E2/2 B1/2 |");
    // Then a bright little jingle, the celesta an octave under the glockenspiel.
    s.section(16, QStringLiteral("Jingle"), {&glock, &celesta});
    const char* jingle = "B5/8 G#5 E5 G#5 B5/4 E6 | C#6/8 B5 A5 F#5 B5/2 | G#5/8 A5 B5 C#6 B5/4 G#5 |"
                         " F#5/8 G#5 A5 F#5 E5/2 | A5/8 B5 C#6 A5 B5 C#6 D#6 B5 | E6/2 B5/4 r/4 |";
    const char* chords = "E - - - | A - B7 - | E - - - | B7 - E - | A - B7 - | E - - -";
    glock.at(16).transpose(12).velocity(112).play(jingle);
    celesta.at(16).velocity(90).play(jingle);
    backings(16, 0, chords, 1, {{&vibes, ". C . C", 1, 56, 40, 46}, {&bass, "B F B F", 1, 56, 40, 62}});
    drums.at(16);
    drumStrain(drums, 6, 4,
               {{{ClosedHat, "X.o.x.o."}, {Kick, "x...x..."}, {SideStick, "..x...x."}},
                {{ClosedHat, "X.o.x.oo"}, {Kick, "x...x.o."}, {SideStick, "..x..gx."}},
                {{ClosedHat, "X.o....."}, {Kick, "x...x..."}, {Snare, "....gooX"}}});
    const double end = 40;
    s.section(end, QStringLiteral("Last chord"), {&chimes, &glock});
    chimes.at(end).velocity(84).play("E4+G#4+B4+E5/1 |");
    glock.at(end).velocity(100).play("E6/2 r/2 |"); // still an octave up: E7
    vibes.at(end).velocity(56).play("E4+G#4+B4/1 |");
    bass.at(end).velocity(66).play("E2/1 |");
    drums.at(end);
    drumBars(drums, 1, 4, {{Crash, "X..."}, {Kick, "X..."}});
}

void instruments(Song& s)
{
    s.meter(0, 4, 4);
    s.tempo(0, 164);
    Voice& tune = s.voice("Tune: piano, flute, muted trumpet, violin, brass", 0, Piano, 110, 64);
    Voice& keys = s.voice("Chords: piano, harp, electric piano, strings", 1, Piano, 80, 80);
    Voice& bass = s.voice("Bass", 2, FingerBass, 95, 64);
    Voice& drums = s.drums("Drums", 72);

    const char* theme = "G4/8 A4 B4 C5 D5/4 B4 | C5/8 D5 E5 C5 D5/2 | E5/8 D5 C5 B4 A4/4 D5 | B4/4 A4 G4/2 |";
    const char* chords = "G - - - | C - G - | C - D - | G D G -";
    // Four passes, each by another instrument; the last two a step higher.
    const int programs[] = {Piano, Flute, MutedTrumpet, Violin};
    const int keysPrograms[] = {Piano, Harp, EPiano, Strings};
    const char* const names[] = {"Piano", "Flute", "Muted trumpet", "Violin"};
    for (int pass = 0; pass < 4; ++pass) {
        const double at = 16.0 * pass;
        const int shift = pass >= 2 ? 2 : 0;
        // The piano alone plays out; the muted trumpet is helped over the drums.
        const int dynamics[] = {12, 0, 4, -6};
        s.section(at, QString::fromLatin1(names[pass]), {&tune}, dynamics[pass]);
        tune.at(at).program(programs[pass]).transpose(shift).velocity(pass == 2 ? 112 : 92).play(theme);
        keys.at(at).program(keysPrograms[pass]);
        backings(
            at, shift, chords, 1,
            {{&keys, pass == 1 ? "1 2 3 2" : ". C . C", pass == 1 ? 0.5 : 1, 55, 36, pass == 0 ? 50 : 46}});
        if (pass >= 1)
            backings(at, shift, chords, 1, {{&bass, "B . F .", 1, 55, 36, 70}});
        if (pass >= 2) {
            drums.at(at);
            drumStrain(drums, 4, 4,
                       {{{Kick, "x...x..."}, {Snare, "..x...xg"}, {ClosedHat, "XoxoXoxo"}},
                        {},
                        {{Kick, "x...x.x."}, {Snare, "..x.gxxX"}, {ClosedHat, "Xoxo...."}}});
        }
    }
    s.section(64, QStringLiteral("Last chord: brass"), {&tune}, -8);
    tune.at(64).program(Brass).transpose(0).velocity(100).play("A4+C#5+E5+A5/1 |");
    keys.at(64).transpose(0).velocity(66).play("A3+E4+A4/1 |");
    bass.at(64).transpose(0).velocity(76).play("A1/1 |");
    drums.at(64);
    drumBars(drums, 1, 4, {{Crash, "X..."}, {Kick, "X..."}});
}

} // namespace tzgen::tunes
