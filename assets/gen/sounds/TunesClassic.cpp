// Three classics arranged for the game: an allegro for strings after the famous little night
// serenade, a rondo after the Turkish march of the A-major sonata, and the canon on a ground bass.
#include "Tunes.h"

#include <vector>

namespace tzgen::tunes
{

using namespace music;

namespace
{

// Strings of a serenade: second violins in repeated eighths, violas and cellos on the beat.
struct StringBand {
    // The voices are references into the song; only first plays written melodies, the others get
    // figures built from the chords.
    Voice& first;
    Voice& second;
    Voice& viola;
    Voice& cello;
    Voice& bass;

    // shift moves both the tune and the chords handed to backings, so the band transposes
    // together; transpose is set on every call, so the clarinet's -7 is not carried into the coda.
    // The tune plays at 92 on the violin, 96 on any other program.
    void section(double at, int shift, int program, const char* melody, const char* chords)
    {
        first.at(at).transpose(shift).program(program).velocity(program == Violin ? 92 : 96).play(melody);
        backings(at, shift, chords, 1,
                 {{&second, "U", 0.5, 62, 43, 58},
                  {&viola, "1 .", 0.5, 55, 43, 60},
                  {&cello, "B .", 0.5, 43, 43, 72},
                  {&bass, "B . . .", 0.5, 31, 31, 70}});
    }
};

// Eight bars of 4/4, 32 beats, the span each band.section call gets before the next begins.
constexpr const char* kAllegroA =
    "G5/4 r/8 D5/8 G5/4 r/8 D5/8 | G5/8 D5 G5 B5 D6/4 r/4 | C6/4 r/8 A5/8 C6/4 r/8 A5/8 |"
    " C6/8 A5 F#5 A5 D5/4 r/4 | B5/8 A5 G5 F#5 E5 D5 C5 B4 | A4/8 B4 C5 D5 E5 F#5 G5 A5 |"
    " B5/8 G5 D5 B4 C5 A4 F#4 D4 | G4/4 G5 G4 r/4 |";
constexpr const char* kAllegroAChords =
    "G - - - | G - - - | D7 - - - | D7 - - - | G - C - | D - - - | G - D7 - | G - - -";
constexpr const char* kAllegroB =
    "A5/4. F#5/16 G5 A5/4 D5 | E5/8 F#5 G5 E5 F#5/4 D5 | B5/4. G5/16 A5 B5/4 E5 | C#6/8 B5 A5 G5 F#5/4 E5 |"
    " D5/8 F#5 A5 F#5 G5 E5 C#5 A4 | D5/4 F#5 E5 C#5 | D5/2 A4/2 | D5/4 r/4 r/2 |";
constexpr const char* kAllegroBChords =
    "D - - - | A7 - D - | G - - A7 | A - A7 - | D - A7 - | D - A7 - | D - A - | D - - -";
constexpr const char* kAllegroDev =
    "E5/4 r/8 B4/8 E5/4 r/8 B4/8 | E5/8 B4 E5 G5 B5/4 r/4 | A5/4 r/8 E5/8 A5/4 r/8 E5/8 | A5/8 E5 C5 E5 A4/4 "
    "r/4 |"
    " F#5/8 D5 A4 D5 F#5 A5 C6 A5 | B5/8 G5 D5 G5 B5 D6 B5 G5 | C6/8 A5 F#5 D5 E5 C5 A4 F#4 | G4/2 D5/2 |";
constexpr const char* kAllegroDevChords =
    "Em - - - | Em - - - | Am - - - | Am - - - | D7 - - - | G - - - | D7 - - - | G - D -";
// The coda has four bars, so it ends at beat 176.
constexpr const char* kAllegroCoda =
    "G5/8 D5 B4 D5 G5 D5 B4 D5 | C6/8 A5 F#5 A5 D6/4 r/4 | G5/4 B5 D6 B5 | G5/4 G4 G4/2 |";
constexpr const char* kAllegroCodaChords = "G - - - | D7 - - - | G - - - | G - - -";

} // namespace

// Sections sit at 0, 32, 64, 96, 128 and 160; 176 beats at 142 a minute is about 74 seconds, near
// the 1m15s the tune table fits it to.
void allegro(Song& s)
{
    s.meter(0, 4, 4);
    s.tempo(0, 142);
    StringBand band{s.voice("Tune: violins, flute, clarinet", 0, Violin, 105, 44),
                    s.voice("Second violins", 1, Violin, 90, 84), s.voice("Violas", 2, Viola, 85, 70),
                    s.voice("Cellos", 3, Cello, 95, 56), s.voice("Contrabasses", 4, Contrabass, 90, 64)};
    Voice& wind = s.voice("Oboe", 5, Oboe, 85, 96);

    s.section(0, QStringLiteral("First theme: violins"), {&band.first});
    band.section(0, 0, Violin, kAllegroA, kAllegroAChords);
    s.section(32, QStringLiteral("Second theme: flute"), {&band.first});
    band.section(32, 0, Flute, kAllegroB, kAllegroBChords);
    s.section(64, QStringLiteral("Development"), {&band.first});
    band.section(64, 0, Violin, kAllegroDev, kAllegroDevChords);
    // In the development the oboe holds a slow line over the motifs.
    wind.at(64).velocity(66).play("B4/1 | G4/1 | C5/1 | E5/1 | D5/1 | D5/1 | C5/1 | B4/2 A4/2 |");
    s.section(96, QStringLiteral("First theme again"), {&band.first, &wind});
    band.section(96, 0, Violin, kAllegroA, kAllegroAChords);
    // The oboe doubles the returning first theme, softer than its development line (54 against
    // 66).
    wind.at(96).velocity(54).play(kAllegroA);
    s.section(128, QStringLiteral("Second theme: clarinet"), {&band.first});
    band.section(128, -7, Clarinet, kAllegroB, kAllegroBChords); // the second theme comes home to G
    s.section(160, QStringLiteral("Coda"), {&band.first});
    band.section(160, 0, Violin, kAllegroCoda, kAllegroCodaChords);
    // The final bar, beats 172 to 176, slows from 142 to 118.
    s.tempoRamp(172, 176, 142, 118);
}

namespace
{

// Eight bars of 2/4, 16 beats, like every rondo strain but the coda; each run of sixteenths takes
// its duration from its first note.
constexpr const char* kRondoA = "B4/16 A4 G#4 A4 C5/8 r/8 | D5/16 C5 B4 C5 E5/8 r/8 | F5/16 E5 D#5 E5 B5 A5 "
                                "G#5 A5 | B5/16 A5 G#5 A5 C6/4 |"
                                " A5/8 B5 C6 B5 | A5/8 G#5 A5 E5 | F5/8 D5 C5 B4 | A4/4 r/4 |";
constexpr const char* kRondoAChords = "Am Am | Am Am | Am Am | E7 Am | Am Am | Am E | Dm E | Am -";
constexpr const char* kRondoA2 =
    "E5/8 F5 G5 G5 | A5/16 G5 F5 E5 D5/4 | E5/8 F5 G5 G5 | A5/16 G5 F5 E5 D5/4 | C5/8 D5 E5 E5 |"
    " F5/16 E5 D5 C5 B4/4 | A4/8 C5 B4 G#4 | A4/4 E4/4 |";
constexpr const char* kRondoA2Chords = "C C | F G | C C | F G | Am Am | Dm E | Am E | Am E";
constexpr const char* kRondoRefrain =
    "C#6/4 A5/8 B5 | C#6/4 A5/8 B5 | C#6/8 B5 A5 G#5 | F#5/8 G#5 A5 B5 | G#5/8 E5 A5 B5 | C#6/4 A5/8 B5 |"
    " C#6/8 B5 A5 G#5 | A5/4 r/4 |";
constexpr const char* kRondoRefrainChords = "A A | A A | A E | D E | E A | A A | A E | A A";
constexpr const char* kRondoB =
    "A5/16 G#5 F#5 G#5 A5/8 F#5 | B5/16 A5 G#5 A5 B5/8 G#5 | C#6/16 B5 A5 B5 C#6/8 A5 | G#5/8 F#5 E#5 C#5 |"
    " F#5/16 E#5 F#5 G#5 A5/8 F#5 | D5/16 C#5 D5 E5 F#5/8 D5 | C#5/8 F#5 E#5 G#5 | F#5/4 r/4 |";
constexpr const char* kRondoBChords = "F#m F#m | E E | A A | C# C# | F#m F#m | D D | F#m C# | F#m F#m";

} // namespace

// Twelve strains of 16 beats and the 8-beat coda make 200 beats; at 138 a minute that is about 87
// seconds, the 1m27s in the tune table.
void rondo(Song& s)
{
    s.meter(0, 2, 4);
    s.tempo(0, 138);
    Voice& right = s.voice("Right hand: piano, harpsichord", 0, Piano, 110, 60);
    Voice& left = s.voice("Left hand: piano", 1, Piano, 95, 68);
    Voice& piccolo = s.voice("Piccolo", 2, Piccolo, 70, 90);
    Voice& bass = s.voice("Pizzicato", 3, Pizzicato, 90, 50);
    Voice& solo = s.voice("Solo: violin, flute", 4, Violin, 100, 40);
    Voice& drums = s.drums("Janissary band", 90);

    // The band of the Janissaries: the big drum's stroke and its echo, cymbal and triangle, a
    // turn at each phrase's end and a roll into the next strain.
    const DrumPart janissaries{{{BassDrum, "X.o."}, {Crash, "x..."}, {Triangle, ".o.x"}},
                               {{BassDrum, "X.x."}, {Triangle, ".oxo"}},
                               {{BassDrum, "X.xX"}, {Snare, "gogo"}, {Crash, "...X"}}};
    enum Part { A, A2, R, B, BFlute, Coda };
    // Traced through the loop: A and A2 start at 0, 16, 32, 48, 128, 144 and 160, the refrains at
    // 64, 112 and 176, B at 80, the flute's B at 96, the coda at 192.
    const Part form[] = {A, A, A2, A, R, B, BFlute, R, A, A2, A, R, Coda};
    double at = 0;
    for (Part p : form) {
        // accompany takes no beat, so the left hand is placed at the strain's start before any
        // case uses it.
        left.at(at).velocity(64);
        switch (p) {
        case A:
        case A2:
            // Strains before beat 64 are the piano's; the A strains from 128 switch the right hand
            // to harpsichord and pass 10 instead of 6 to the section.
            s.section(at, QString::fromLatin1(p == A ? "A" : "A, second phrase"), {&right}, at < 64 ? 6 : 10);
            right.at(at)
                .program(at < 64 ? Piano : Harpsichord)
                .velocity(90)
                .play(p == A ? kRondoA : kRondoA2);
            accompany(left, p == A ? kRondoAChords : kRondoA2Chords, 1, "B U", 0.5, 57, 40);
            break;
        case R:
            s.section(at, QStringLiteral("Refrain: piano and piccolo"), {&right, &piccolo}, -10);
            // The program is set again because the A strains from beat 128 leave the right hand on
            // harpsichord; this refrain at 176 also puts it back to piano for the coda, which sets
            // none.
            right.at(at).program(Piano).velocity(100).play(kRondoRefrain);
            piccolo.at(at).velocity(74).play(kRondoRefrain);
            backings(at, 0, kRondoRefrainChords, 1,
                     {{&left, "L C", 0.5, 57, 33, 58}, {&bass, "B", 1, 57, 33, 76}});
            drums.at(at);
            drumStrain(drums, 8, 2, janissaries);
            break;
        case B:
        case BFlute:
            // The two B strains differ only in the solo's program, violin then flute; the right
            // hand turns to a chord figure under them.
            s.section(at, QString::fromLatin1(p == B ? "B: violin" : "B: flute"), {&solo}, -10);
            solo.at(at).program(p == B ? Violin : Flute).velocity(96).play(kRondoB);
            backings(at, 0, kRondoBChords, 1,
                     {{&right, ". U", 0.5, 61, 40, 56}, {&left, "B .", 0.5, 57, 37, 60}});
            drums.at(at);
            // A lighter kit than the refrain's: tambourine, with a triangle only in the last
            // pattern.
            drumStrain(
                drums, 8, 2,
                {{{Tambourine, "x.o."}}, {{Tambourine, "x.og"}}, {{Tambourine, "xoxo"}, {Triangle, "...o"}}});
            break;
        case Coda:
            s.section(at, QStringLiteral("Coda"), {&right, &piccolo}, -10);
            right.at(at).velocity(104).play(
                "A5/8 E5 C#5 E5 | A5/8 C#6 E6 C#6 | A5/4 A4/4 | A4+C#5+E5+A5/4 r/4 |");
            // The piccolo doubles the coda an octave up; its last bar holds A5 where the piano
            // strikes a four-note chord.
            piccolo.at(at).transpose(12).velocity(72).play(
                "A5/8 E5 C#5 E5 | A5/8 C#6 E6 C#6 | A5/4 A4/4 | A5/4 r/4 |");
            accompany(left, "A A | A A | A E | A -", 1, "L C", 0.5, 57, 33);
            bass.at(at).velocity(84).play("A1/4 A2 | A1/4 A2 | A1/4 E2 | A1/4 r/4 |");
            drums.at(at);
            // Two, one and one bars fill the coda's four bars of 2/4.
            drumBars(drums, 2, 2, {{BassDrum, "X.x."}, {Triangle, ".o.x"}});
            drumBars(drums, 1, 2, {{BassDrum, "X.xX"}, {Snare, "gogo"}});
            drumBars(drums, 1, 2, {{Crash, "X..."}, {BassDrum, "X..."}});
            // The coda's last two bars slow from 138 to 112.
            s.tempoRamp(at + 4, at + 8, 138, 112);
            break;
        }
        at += p == Coda ? 8 : 16;
    }
}

namespace
{

// The ground: eight quarter notes, under eight chords.
constexpr const char* kGround = "D3/4 A2 B2 F#2 G2 D2 G2 A2";
// One chord for each quarter of the ground, handed to accompany at one beat a symbol.
constexpr const char* kGroundChords = "D A Bm F#m G D G A";

// Two bars each over the ground; the first violin plays them in order, the second and third
// follow two and four bars later.
const char* const kVariations[] = {
    "F#5/4 E5 D5 C#5 B4 A4 B4 C#5",
    "D5/4 C#5 B4 A4 G4 F#4 G4 E4",
    "D4/8 F#4 A4 G4 F#4 D4 F#4 E4 D4 B3 D4 A4 G4 B4 A4 G4",
    "F#4/8 D4 E4 C#5 D5 F#5 A5 A4 B4 G4 A4 F#4 D4 D5 D5/8. C#5/16",
    "D5/16 C#5 D5 D4 C#4 A4 E4 F#4 D4 D5 C#5 B4 C#5 F#5 A5 B5 G5 F#5 E5 G5 F#5 E5 D5 C#5 B4 A4 G4 F#4 E4 G4 "
    "F#4 E4",
    "D4/16 E4 F#4 G4 A4 E4 A4 G4 F#4 B4 A4 G4 A4 G4 F#4 E4 D4 B3 B4 C#5 D5 C#5 B4 A4 G4 F#4 E4 B4 A4 B4 A4 "
    "G4",
    "F#5/8 r/8 E5/8 r/8 D5/8 r/8 F#5/8 r/8 B4/8 r/8 A4/8 r/8 B4/8 r/8 C#5/8 r/8",
    "F#5/8. E5/16 D5/8. C#5/16 B4/8. A4/16 B4/8. C#5/16 D5/8. C#5/16 B4/8. A4/16 G4/8. F#4/16 G4/8. E4/16",
    "D5/16 F#5 A5 F#5 C#5 E5 A5 E5 D5 F#5 B5 F#5 C#5 F#5 A5 F#5 B4 D5 G5 D5 A4 D5 F#5 D5 B4 D5 G5 B5 A5 G5 "
    "F#5 E5",
    "A5/8 F#5/16 G5 A5/8 F#5/16 G5 A5/16 A4 B4 C#5 D5 E5 F#5 G5 F#5/8 D5/16 E5 F#5/8 F#4/16 G4 A4/16 B4 A4 "
    "G4 A4 F#4 G4 A4",
    "G4/8 B4/16 A4 G4/8 F#4/16 E4 F#4/16 E4 D4 E4 F#4 G4 A4 B4 G4/8 B4/16 A4 B4/8 C#5/16 D5 A4/16 B4 C#5 D5 "
    "E5 F#5 G5 A5",
    "F#5/12 D5 A4 E5/12 C#5 A4 D5/12 B4 F#4 C#5/12 A4 F#4 B4/12 G4 D4 A4/12 F#4 D4 B4/12 G4 D4 C#5/12 A4 E4",
};

} // namespace

// Each ground cycle is 8 beats, two bars; the sections at 16, 64 and 112 fall on cycles 2, 8 and
// 14, where the first violin enters, the harp takes over and the strings take over.
void canon(Song& s)
{
    // The canon on a ground bass of the Nuremberg organist (public domain), in D.
    s.meter(0, 4, 4);
    s.tempo(0, 61);
    Voice& cello = s.voice("Cello, pizzicato", 0, Cello, 100, 64);
    Voice& bass = s.voice("Contrabass", 1, Contrabass, 85, 64);
    Voice& keys = s.voice("Continuo: harpsichord, harp, strings", 2, Harpsichord, 80, 76);
    const int pans[] = {30, 64, 98};
    std::vector<Voice*> violins;
    for (int i = 0; i < 3; ++i)
        violins.push_back(&s.voice(QStringLiteral("Violin %1").arg(i + 1), 3 + i, Violin, 95, pans[i]));
    Voice& flute = s.voice("Flute", 6, Flute, 75, 50);

    // Seventeen turns: the twelve variations in order, then 4, 9, 10 and 8 again and the first to
    // close; each variation lasts two bars, the last one's 24 /12 notes included.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 4, 9, 10, 8, 0};
    const int turns = int(std::size(order));
    // With 17 turns there are 21 cycles: the third violin, two cycles behind the first, plays turn
    // 16 over cycle 20, ending at beat 168.
    const int cycles = turns + 4; // two cycles of ground alone, then the three entries
    // The ground alone leads the piece in; then the canon of the violins is the tune, over the
    // harpsichord, the harp and the strings in turn; the flute joins the first violin at the end.
    s.section(0, QStringLiteral("Ground"), {&cello}, 14);
    s.section(16, QStringLiteral("Canon over the harpsichord"), {violins[0], violins[1], violins[2]});
    s.section(64, QStringLiteral("Canon over the harp"), {violins[0], violins[1], violins[2]});
    s.section(112, QStringLiteral("Canon over the strings, with the flute"),
              {violins[0], violins[1], violins[2], &flute});
    // The cello plays every cycle, at 86 for the two lead-in cycles and 74 after, pizzicato over
    // cycles 12 to 14 (beats 96 to 120); the contrabass joins an octave down from cycle 8.
    for (int c = 0; c < cycles; ++c) {
        const double at = 8.0 * c;
        // The ground goes to the pizzicato for a while in the middle, then back to the bow.
        cello.at(at).program(c >= 12 && c < 15 ? Pizzicato : Cello).velocity(c < 2 ? 86 : 74).play(kGround);
        if (c >= 8)
            bass.at(at).transpose(-12).velocity(64).play(kGround);
        // accompany takes no beat, so keys is placed first; it plays harpsichord chords for cycles
        // 0 to 7, harp figures in quarter-beat steps for 8 to 13, string chords from 14.
        keys.at(at);
        if (c < 8) {
            keys.program(Harpsichord).velocity(56);
            accompany(keys, kGroundChords, 1, "C", 1, 57, 38);
        } else if (c < 14) {
            keys.program(Harp).velocity(52);
            accompany(keys, kGroundChords, 1, "1 2 3 2", 0.25, 57, 38);
        } else {
            keys.program(Strings).velocity(44);
            accompany(keys, kGroundChords, 1, "C", 1, 54, 38);
        }
    }
    for (int t = 0; t < turns; ++t) {
        // Violin i plays turn t at cycle t + 2 + i, so the three follow each other two bars apart
        // on the same variation; velocity runs 80, 84, 88 with the turn.
        for (int i = 0; i < 3; ++i)
            violins[size_t(i)]->at(8.0 * (t + 2 + i)).velocity(80 + 4 * (t % 3)).play(kVariations[order[t]]);
        // Turns 12 to 16 are doubled by the flute an octave up, from beat 112, where its section
        // starts.
        if (t >= turns - 5 && order[t] != 11)
            flute.at(8.0 * (t + 2)).transpose(12).velocity(62).play(kVariations[order[t]]);
    }
    // The closing D major chord is spread over the voices: the harpsichord's D4+F#4+A4 and the
    // violins' D5, A4 and F#4.
    const double end = 8.0 * cycles;
    cello.at(end).program(Cello).velocity(84).play("D3/1");
    bass.at(end).velocity(80).play("D3/1");
    keys.at(end).velocity(60).play("D4+F#4+A4/1");
    violins[0]->at(end).velocity(80).play("D5/1");
    violins[1]->at(end).velocity(80).play("A4/1");
    violins[2]->at(end).velocity(80).play("F#4/1");
    // The last ground cycle, beats 160 to 168, slows from 61 to 47 before the held chord.
    s.tempoRamp(end - 8, end, 61, 47);
}

} // namespace tzgen::tunes
