// The three minuets: the well-known little Minuet in G, a minuet for bells in F, and one in C
// minor. Each goes through its strains with a new instrument on the tune at each turn.
#include "Tunes.h"

namespace tzgen::tunes
{

using namespace music;

namespace
{

// The minuet in G of the old notebooks for keyboard (public domain), strain by strain.
constexpr const char* kPreludeA =
    "D5/4 G4/8 A4 B4 C5 | D5/4 G4 G4 | E5/4 C5/8 D5 E5 F#5 | G5/4 G4 G4 | C5/4 D5/8 C5 B4 A4 |"
    " B4/4 C5/8 B4 A4 G4 | F#4/4 G4/8 A4 B4 G4 | A4/2. | D5/4 G4/8 A4 B4 C5 | D5/4 G4 G4 |"
    " E5/4 C5/8 D5 E5 F#5 | G5/4 G4 G4 | C5/4 D5/8 C5 B4 A4 | B4/4 C5/8 B4 A4 G4 |"
    " A4/4 B4/8 A4 G4 F#4 | G4/2. |";
// One chord bar per melody bar, sixteen in each string, so the chords stay under the tune when
// both are laid from the same start.
constexpr const char* kPreludeAChords =
    "G - - | G - - | C - - | G - - | C - - | G - - | D - - | D - - | G - - | G - - | C - - | G - - |"
    " C - - | G - - | Am - D7 | G - -";
// Sixteen bars of three quarter beats, 48 beats in all, the same length as the first strain, so
// each turn can advance by the same amount.
constexpr const char* kPreludeB =
    "B5/4 G5/8 A5 B5 G5 | A5/4 D5/8 E5 F#5 D5 | G5/4 E5/8 F#5 G5 D5 | C#5/4 B4/8 C#5 A4/4 |"
    " A4/8 B4 C#5 D5 E5 F#5 | G5/4 F#5 E5 | F#5/4 A4 C#5 | D5/2. | D5/4 G4/8 F#4 G4/4 |"
    " E5/4 G4/8 F#4 G4/4 | D5/4 C5 B4 | A4/8 G4 F#4 G4 A4/4 | D4/8 E4 F#4 G4 A4 B4 | C5/4 B4 A4 |"
    " B4/8 D5 G4/4 F#4 | G4/2. |";
constexpr const char* kPreludeBChords =
    "G - - | D - - | Em - - | A - - | A - - | A7 - - | D - A7 | D - - | G - - | C - - | G - - |"
    " D7 - - | D - - | D7 - - | G - D7 | G - -";

} // namespace

// Three turns of 48 beats each: minuet, second strain, minuet again. Each turn puts a new
// instrument on the tune and sets the continuo and cello under the chords.
void menuetPrelude(Song& s)
{
    s.meter(0, 3, 4);
    s.tempo(0, 116);
    Voice& tune = s.voice("Tune: harpsichord, violin, flute", 0, Harpsichord, 110, 56);
    Voice& echo = s.voice("Oboe", 4, Oboe, 80, 40);
    Voice& keys = s.voice("Continuo: harpsichord, harp", 1, Harpsichord, 85, 80);
    Voice& cello = s.voice("Cello", 2, Cello, 95, 64);
    Voice& pad = s.voice("Strings", 3, Strings, 70, 64);

    // The minuet and its second strain, then the minuet again (da capo), each time with another
    // instrument on the tune.
    struct Turn {
        const char* name;
        const char* melody;
        const char* chords;
        int tuneProgram;
        int keysProgram;
        const char* keysFigure;
        bool pad;
    };
    // The third turn reuses the first strain's melody and chords; only its instruments, figure and
    // pad differ.
    const Turn turns[] = {
        {"Minuet: harpsichord", kPreludeA, kPreludeAChords, Harpsichord, Harpsichord, ". U U", false},
        {"Second strain: violin", kPreludeB, kPreludeBChords, Violin, Harpsichord, ". U U", false},
        {"Minuet again: flute and oboe", kPreludeA, kPreludeAChords, Flute, Harp, "1 2 3", true},
    };
    // Position in quarter beats: 0, 48 and 96 for the three turns, and 144 after the loop.
    double at = 0;
    for (const Turn& t : turns) {
        // Found by address, so this must track the table if turns are added or reordered; it adds
        // the oboe to the section.
        const bool last = &t == &turns[2];
        // The harpsichord's tune stands out from its own continuo only when played out over it.
        const bool harpsichord = t.tuneProgram == Harpsichord;
        s.section(at, QString::fromLatin1(t.name),
                  last ? std::initializer_list<Voice*>{&tune, &echo} : std::initializer_list<Voice*>{&tune},
                  harpsichord ? 8 : 0);
        // A harpsichord tune plays at 104 against 84 for violin or flute, matching the section's
        // extra 8.
        tune.at(at).program(t.tuneProgram).velocity(harpsichord ? 104 : 84).play(t.melody);
        // The continuo's program is set here for each turn; the last turn moves it to harp.
        keys.at(at).program(t.keysProgram);
        // The last number of each backing is lower under a harpsichord tune: 46 against 62 for the
        // continuo, 58 against 70 for the cello.
        backings(at, 0, t.chords, 1,
                 {{&keys, t.keysFigure, 1, 55, 43, harpsichord ? 46 : 62},
                  {&cello, "B - F", 1, 40, 40, harpsichord ? 58 : 70}});
        // Only the last turn has the pad set, so the strings join just for the da capo.
        if (t.pad)
            backings(at, 0, t.chords, 1, {{&pad, "C - -", 1, 59, 40, 42}});
        at += 48;
    }
    // The oboe doubles the flute in the last turn.
    echo.at(at - 48).velocity(70).play(kPreludeA);
    // Starts six beats, two bars, before the end at 144, so the tempo eases from 116 to 94 over
    // beats 138 to 144.
    s.tempoRamp(at - 6, at, 116, 94);
}

namespace
{

// Eight bars of three beats, 24 beats, matching the loop's step.
constexpr const char* kCarillonA =
    "C5/4 F5 A5 | G5/4. F5/8 E5/4 | F5/4 C5 A4 | Bb4/2 r/4 | D5/4 G5 Bb5 | A5/4. G5/8 F5/4 |"
    " E5/4 G5 C5 | F5/2. |";
constexpr const char* kCarillonAChords = "F - - | C7 - - | F - - | Bb - - | Gm - - | F - - | C - - | F - -";
// The second A strain, used twice: once on celesta and again on music box for the last strain.
constexpr const char* kCarillonA2 =
    "C5/4 F5 A5 | C6/4. Bb5/8 A5/4 | G5/4 A5/8 G5 F5/4 | E5/2 C5/4 | D5/4 E5 F5 | G5/4 A5 Bb5 |"
    " A5/4 G5 E5 | F5/2. |";
constexpr const char* kCarillonA2Chords =
    "F - - | F - - | C7 - F/C | C - - | Bb - - | C7 - - | F - C7 | F - -";
// Its last bar ends on C5 with a C7 chord, leading back into the A strain that follows it.
constexpr const char* kCarillonB =
    "A5/4 F5 D5 | E5/4 C#5 A4 | D5/4 F5/8 E5 D5/4 | C#5/2. | D5/4 E5 F5 | G5/4 F5 E5 | F5/4 E5 D5 |"
    " C#5/2 C5/4 |";
constexpr const char* kCarillonBChords = "Dm - - | A - - | Dm - - | A - - | Dm - - | C - - | Dm - - | A - C7";

} // namespace

// Four bars of bells, then four 24-beat strains on a changing tune instrument, then a four-bar
// coda. The position runs 12, 36, 60, 84 and reaches 108 at the coda.
void menuetCarillon(Song& s)
{
    s.meter(0, 3, 4);
    s.tempo(0, 110);
    Voice& tune = s.voice("Tune: celesta, glockenspiel, music box", 0, Celesta, 110, 64);
    Voice& harp = s.voice("Harp", 1, Harp, 85, 44);
    Voice& pizz = s.voice("Pizzicato", 2, Pizzicato, 85, 84);
    Voice& bells = s.voice("Tubular bells", 3, TubularBells, 90, 70);
    Voice& pad = s.voice("Strings", 4, SlowStrings, 70, 64);

    // The carillon rings in: four bars of bells over a held F.
    s.section(0, QStringLiteral("Bells"), {&bells});
    bells.velocity(88).play("A4/2 F4/4 | G4/2 C4/4 | C4/2 G4/4 | A4/4 F4/2. |");
    // The held fifth lasts three whole notes, 12 beats, the length of the bell intro.
    pad.velocity(40).play("F3+C4/1*3");

    struct Strain {
        const char* name;
        const char* melody;
        const char* chords;
        int program;
    };
    // The third strain alone uses the B melody; the last repeats A again with the music box.
    const Strain strains[] = {{"A: celesta", kCarillonA, kCarillonAChords, Celesta},
                              {"A again: celesta", kCarillonA2, kCarillonA2Chords, Celesta},
                              {"B: glockenspiel", kCarillonB, kCarillonBChords, Glockenspiel},
                              {"A last: music box", kCarillonA2, kCarillonA2Chords, MusicBox}};
    // Starts after the 12-beat bell intro.
    double at = 12;
    for (const Strain& st : strains) {
        // The glockenspiel sounds high above the celesta's octave, and the band makes room for it;
        // the music box's strain, with the bells tolling, is played lighter.
        const bool glock = st.program == Glockenspiel;
        // The glockenspiel strain gets +8, the music box -6, and the celesta strains 0.
        s.section(at, QString::fromLatin1(st.name), {&tune}, glock ? 8 : st.program == MusicBox ? -6 : 0);
        // Transpose is set on every strain, 12 for the glockenspiel and 0 otherwise, rather than
        // only on the glockenspiel strain.
        tune.at(at).program(st.program).transpose(glock ? 12 : 0).velocity(glock ? 112 : 96).play(st.melody);
        backings(at, 0, st.chords, 1,
                 {{&harp, "B 1 2 3 2 1", 0.5, 60, 41, glock ? 46 : 52},
                  {&pizz, "B . F", 1, 48, 41, glock ? 52 : 58}});
        // The pad joins only under the glockenspiel and music box strains.
        if (st.program != Celesta)
            backings(at, 0, st.chords, 1, {{&pad, "C - -", 1, 57, 41, glock ? 34 : 38}});
        at += 24;
    }
    // In the last strain the bells toll on every bar with the tune.
    bells.at(at - 24).velocity(56).transpose(-12).play(
        "C5/2. | C6/2. | G5/2. | E5/2. | D5/2. | G5/2. | C6/2. | F5/2. |");

    // At 108, right after the four strains.
    s.section(at, QStringLiteral("Coda"), {&tune});
    const char* codaChords = "F - - | Bb - Gm | F/C - C7 | F - -";
    // Program and transpose are set back to celesta and 0 after the music box strain.
    tune.at(at).program(Celesta).transpose(0).velocity(104).play(
        "F5/4 C5 A4 | Bb4/4 D5 G5 | F5/4 E5 G5 | F5/2. |");
    // Transpose 0 undoes the octave drop the bells used while tolling in the last strain.
    bells.at(at).transpose(0).velocity(62).play("F5/2. | D5/2. | C5/2 C4/4 | F4/2. |");
    backings(at, 0, codaChords, 1,
             {{&harp, "B 1 2 3 2 1", 0.5, 60, 41, 52},
              {&pad, "C - -", 1, 57, 41, 40},
              {&pizz, "B . F", 1, 48, 41, 58}});
    // Eases 110 to 88 over coda beats 114 to 120, its last two bars.
    s.tempoRamp(at + 6, at + 12, 110, 88);
}

namespace
{

// Eight bars, 24 beats, played twice in a row.
constexpr const char* kMinorA =
    "G5/4 C5/8 D5 Eb5 F5 | G5/4 C5 C5 | Ab5/4 F5/8 G5 Ab5 F5 | G5/2 Eb5/4 | F5/4 D5/8 Eb5 F5 D5 |"
    " Eb5/4 C5/8 D5 Eb5 C5 | D5/4 B4/8 C5 D5 B4 | C5/2. |";
constexpr const char* kMinorAChords = "Cm - - | Cm - - | Fm - - | Cm - - | G7 - - | Cm - - | G - - | Cm - -";
constexpr const char* kMinorB =
    "Bb4/4 Eb5/8 F5 G5 Eb5 | F5/4 Bb4 Bb4 | G5/4 Eb5/8 F5 G5 Ab5 | Bb5/2 Bb4/4 | Eb5/4 D5/8 C5 B4 C5 |"
    " D5/4 G4 G4 | Ab5/4 G5/8 F5 Eb5 D5 | C5/2. |";
constexpr const char* kMinorBChords = "Eb - - | Bb - - | Eb - - | Bb - - | Cm - - | G - - | Fm - G7 | Cm - -";
// Closes on C5 over Cm, ending the piece after the second B.
constexpr const char* kMinorCoda =
    "G5/4 Ab5 G5 | F5/4 Eb5 D5 | Eb5/4 D5 C5 | B4/2. | C5/4 Eb5 G5 | C6/2 G5/4 | Eb5/4 D5 B4 | C5/2. |";
constexpr const char* kMinorCodaChords =
    "Cm Fm/C Cm | G7 - - | Cm - - | G - - | Cm - - | Cm - - | Cm/G G7 - | Cm - -";

} // namespace

// Five 24-beat turns: A twice, B twice and a coda. The cello plays under each turn, and each
// turn's flags pick which of continuo, pad and pizzicato join it.
void menuetMinor(Song& s)
{
    s.meter(0, 3, 4);
    s.tempo(0, 110);
    Voice& tune = s.voice("Tune: harpsichord, oboe, clarinet, violin", 0, Harpsichord, 110, 60);
    Voice& keys = s.voice("Continuo: harpsichord", 1, Harpsichord, 80, 84);
    Voice& cello = s.voice("Cello", 2, Cello, 95, 50);
    Voice& pad = s.voice("Strings", 3, Strings, 70, 64);
    Voice& pizz = s.voice("Pizzicato", 4, Pizzicato, 80, 76);

    // Each strain twice, on two instruments, and a coda.
    struct Turn {
        const char* name;
        const char* melody;
        const char* chords;
        int program;
        // Each flag adds one more backing under the cello.
        bool keys, pad, pizz;
    };
    const Turn turns[] = {
        {"A: harpsichord", kMinorA, kMinorAChords, Harpsichord, true, false, false},
        {"A again: oboe", kMinorA, kMinorAChords, Oboe, false, true, false},
        {"B: clarinet", kMinorB, kMinorBChords, Clarinet, false, false, true},
        {"B again: violin", kMinorB, kMinorBChords, Violin, true, true, false},
        {"Coda: oboe", kMinorCoda, kMinorCodaChords, Oboe, true, true, false},
    };
    // 0, 24, 48, 72 and 96 for the turns, and 120 at the end.
    double at = 0;
    for (const Turn& t : turns) {
        const bool harpsichord = t.program == Harpsichord;
        s.section(at, QString::fromLatin1(t.name), {&tune}, harpsichord ? 8 : 0);
        tune.at(at).program(t.program).velocity(harpsichord ? 104 : 82).play(t.melody);
        // The cello is the only backing in every turn. Under a harpsichord tune its last number is
        // 60 instead of 72.
        backings(at, 0, t.chords, 1, {{&cello, "B - F", 1, 40, 36, harpsichord ? 60 : 72}});
        if (t.keys)
            backings(at, 0, t.chords, 1, {{&keys, ". U U", 1, 55, 36, harpsichord ? 46 : 60}});
        if (t.pad)
            backings(at, 0, t.chords, 1, {{&pad, "C - -", 1, 55, 36, 44}});
        // Only the clarinet turn has pizzicato.
        if (t.pizz)
            backings(at, 0, t.chords, 1, {{&pizz, ". 2 3", 1, 60, 36, 62}});
        at += 24;
    }
    // From beat 114 to 120, the last two bars, 110 eases to 86.
    s.tempoRamp(at - 6, at, 110, 86);
}

} // namespace tzgen::tunes
