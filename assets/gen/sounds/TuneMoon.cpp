// A slow moonlit piece after the first movement of the moonlight sonata: triplets rocking under a
// dotted, repeating melody. It goes through the key's family in sections (C sharp minor, a turn
// to B minor, E minor, the return and a coda), each with other voices on the tune.
#include "Tunes.h"

namespace tzgen::tunes
{

using namespace music;

namespace
{

struct Phrase {
    const char* melody; // four bars, or nothing
    const char* chords; // one symbol a half bar
};

const Phrase kOpening{nullptr, "C#m C#m | C#m/B C#m/B | A D/F# | G#7 G#7"};
const Phrase kFirst{"r/2. G#4/8. G#4/16 | G#4/2. G#4/8. G#4/16 | A4/2 F#4/2 | G#4/1 |",
                    "C#m C#m | C#m C#m | A D/F# | G#7 G#7"};
const Phrase kSecond{"r/4 G#4/8. G#4/16 C#5/2 | B4/2 A4/2 | A4/4 F#4/4 D#4/2 | E4/1 |",
                     "C#m C#m | C#m/B F#m/A | B7 B7 | E E"};
const Phrase kThird{"B4/2. G#4/8. B4/16 | E5/2 C#5/2 | C#5/2 A4/2 | B#4/2 G#4/2 |",
                    "E B/D# | C#m C#m/B | A F#m | G# G#7"};
const Phrase kCadence{"E4/2 D#4/2 | E4/2 C#5/2 | A4/2 G#4/4. F#4/8 | E4/4. D#4/8 C#4/2 |",
                      "C#m/G# G#7 | C#m A | F#m G#7 | C#m C#m"};
const Phrase kTurn{"F#4/2. F#4/8. F#4/16 | G4/2 F#4/2 | F#4/2 G4/2 | F#4/2 E4/2 |",
                   "Bm Bm/A | G F# | Bm Em | F# F#7"};
const Phrase kShadow{"G4/2 E4/2 | F#4/2 D4/2 | G#4/2 D4/2 | C#4/1 |",
                     "C#dim7 C#dim7 | Bm/D Bm/D | E7 E7 | A A"};
const Phrase kPedal{nullptr, "G#7 G#7 | G#7 G#7 | C#m/G# G#7 | C#m/G# G#7"};
const Phrase kCoda{"C#4/2 B#3/2 | C#4/2 B#3/2 | C#4/1 | r/1 |", "C#m G#7 | C#m G#7 | C#m C#m | C#m C#m"};
// The first two phrases again, an octave up and ornamented, for the flute.
const Phrase kFirstVaried{
    "r/2 C#5/8 E5/8 G#5/8. G#5/16 | G#5/2 A5/8 G#5/8 F#5/8. G#5/16 | A5/2 F#5/4 A5/4 | G#5/2 F#5/4 B#4/4 |",
    kFirst.chords};
const Phrase kSecondVaried{
    "C#5/4 G#4/8. G#4/16 C#5/4 E5/4 | B4/4 G#4/4 A4/4 C#5/4 | F#4/4 A4/4 B4/4 D#5/4 | E5/2 B4/2 |",
    kSecond.chords};

struct Band {
    Voice& tune;
    Voice& triplets;
    Voice& bass;
    Voice& pad;
    Voice& echo;
    int lift = 0; // added to the tune's velocities while the piano plays it over itself

    // One phrase at a beat, in a key (semitones from C sharp minor): the tune on a program an
    // octave shift away, the triplets on a program, and the pad when asked.
    void phrase(double at, const Phrase& p, int key, int tuneProgram, int tuneShift, int tripletProgram,
                int padProgram)
    {
        if (p.melody)
            tune.at(at)
                .program(tuneProgram)
                .transpose(key + tuneShift)
                .velocity((tuneProgram == Piano ? 96 : 100) + lift)
                .play(p.melody);
        triplets.at(at).program(tripletProgram);
        backings(at, key, p.chords, 2,
                 {{&triplets, "1 2 3", 1.0 / 3, 56, 30, tripletProgram == Piano ? 64 : 62},
                  {&bass, "L", 2, 56, 30, 80}});
        if (padProgram >= 0) {
            pad.at(at).program(padProgram);
            backings(at, key, p.chords, 2, {{&pad, "C", 2, 52, 30, 44}});
        }
    }
};

} // namespace

void moonlight(Song& s)
{
    s.meter(0, 4, 4);
    s.tempo(0, 55);
    Band band{s.voice("Tune: piano, cello, violin, flute, oboe", 0, Piano, 105, 60),
              s.voice("Triplets: piano, harp", 1, Piano, 90, 70), s.voice("Bass: piano", 2, Piano, 95, 64),
              s.voice("Pad: strings, choir", 3, SlowStrings, 70, 64),
              s.voice("Echo: violin, cello", 4, Violin, 85, 40)};
    Voice& horn = s.voice("Horn", 5, Horn, 75, 80);
    constexpr int none = -1;
    double at = 0;
    auto next = [&](const Phrase& p, int key, int tuneProgram, int shift, int triplets, int pad) {
        band.phrase(at, p, key, tuneProgram, shift, triplets, pad);
        at += 16;
    };

    // The piano alone is played out and its tune over its own triplets, so that it is not lost
    // against the sections with the orchestra, which are played softer.
    auto pianoAlone = [&](bool alone) {
        band.lift = alone ? 10 : 0;
        band.tune.at(at).volume(alone ? 127 : 92);
        band.triplets.at(at).volume(alone ? 127 : 90);
        band.bass.at(at).volume(alone ? 127 : 95);
    };
    // I. The piano alone, in C sharp minor.
    s.section(at, QStringLiteral("I: piano"), {&band.tune}, 14);
    pianoAlone(true);
    next(kOpening, 0, Piano, 0, Piano, none);
    next(kFirst, 0, Piano, 0, Piano, none);
    next(kSecond, 0, Piano, 0, Piano, none);
    next(kThird, 0, Piano, 0, Piano, none);
    next(kCadence, 0, Piano, 0, Piano, none);
    // II. A turn to B minor; the cello sings, the strings come in.
    s.section(at, QStringLiteral("II: cello"), {&band.tune}, -16);
    pianoAlone(false);
    next(kTurn, 0, Cello, -12, Piano, SlowStrings);
    next(kShadow, 0, Cello, -12, Piano, SlowStrings);
    // III. Over a long G sharp the horn calls; then the violin takes the tune up.
    s.section(at, QStringLiteral("III: horn"), {&horn});
    horn.at(at).velocity(100).play("G#3/1*2 | G#3/2 r/2 | G#3/2 r/2 |");
    next(kPedal, 0, Piano, 0, Piano, SlowStrings);
    s.section(at, QStringLiteral("III: violin"), {&band.tune}, -18);
    next(kFirst, 0, Violin, 12, Piano, SlowStrings);
    next(kSecond, 0, Violin, 12, Piano, SlowStrings);
    // IV. E minor: the harp rocks, the flute ornaments the tune.
    s.section(at, QStringLiteral("IV: flute"), {&band.tune}, -12);
    next(kFirstVaried, 3, Flute, 0, Harp, SlowStrings);
    next(kSecondVaried, 3, Flute, 0, Harp, SlowStrings);
    next(kThird, 3, Flute, 12, Harp, SlowStrings);
    next(kCadence, 3, Flute, 12, Harp, SlowStrings);
    // V. Further away: the oboe over voices.
    s.section(at, QStringLiteral("V: oboe"), {&band.tune}, -12);
    next(kTurn, 5, Oboe, 0, Piano, Choir);
    next(kShadow, 5, Oboe, 0, Piano, Choir);
    // VI. Home again in C sharp minor, the violin echoing the piano an octave up.
    s.section(at, QStringLiteral("VI: horn"), {&horn});
    horn.at(at).velocity(96).play("G#3/1*2 | G#3/2 r/2 | G#3/2 r/2 |");
    next(kPedal, 0, Piano, 0, Piano, Strings);
    const double home = at;
    s.section(at, QStringLiteral("VI: piano and violin"), {&band.tune, &band.echo}, 10);
    pianoAlone(true);
    next(kFirst, 0, Piano, 0, Piano, Strings);
    next(kSecond, 0, Piano, 0, Piano, Strings);
    next(kThird, 0, Piano, 0, Piano, none);
    next(kCadence, 0, Piano, 0, Piano, none);
    band.echo.at(home).transpose(12).velocity(72).play(kFirst.melody).play(kSecond.melody);
    // Coda: low and slow.
    s.section(at, QStringLiteral("Coda"), {&band.tune, &band.echo}, 8);
    band.echo.at(at).program(Cello).transpose(-12).velocity(84).play(kCoda.melody);
    next(kCoda, 0, Piano, 0, Piano, SlowStrings);
    s.tempoRamp(at - 8, at, 55, 42);
}

} // namespace tzgen::tunes
