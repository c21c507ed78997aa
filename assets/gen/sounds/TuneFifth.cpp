// A symphony in C minor after the famous fifth: the four-note knock of fate, a horn call and a
// lyrical second theme, a development through far keys and the return; then the slow movement,
// the scherzo and the C-major finale (in TuneFifthLater.cpp).
#include "Orchestra.h"

namespace tzgen::tunes
{

using namespace music;

// Builds the symphony's first movement and chains all four movements. Orchestra binds one Voice
// reference per desk from the Song, and every passage places its notes through the unison and
// harmony helpers or through chained at/transpose/velocity/play calls on a voice. Each passage
// function takes the beat where it starts, writes sections and notes there, and returns the beat
// where it ends, so firstMovement and fifth need no other shared state. A program changed on a
// desk, such as the flute playing the oboe, stays until a later call sets it back.
Orchestra::Orchestra(Song& s)
    : song(s), violins(s.voice("Violins", 0, Violin, 88, 40)),
      strings(s.voice("Strings", 1, Strings, 72, 76)), cellos(s.voice("Cellos, pizzicato", 2, Cello, 80, 84)),
      basses(s.voice("Contrabasses", 3, Contrabass, 76, 96)),
      flute(s.voice("Flute, oboe, piccolo", 4, Flute, 76, 56)),
      clarinet(s.voice("Clarinet, bassoon", 5, Clarinet, 76, 70)), horns(s.voice("Horns", 6, Horn, 76, 30)),
      trumpets(s.voice("Trumpets", 7, Trumpet, 72, 90)), timpani(s.voice("Timpani", 8, Timpani, 80, 64)),
      trombones(s.voice("Trombones", 10, Trombone, 70, 100)), drums(s.drums("Cymbals", 70))
{
}

void Orchestra::unison(double at, const char* line, std::initializer_list<std::pair<Voice*, int>> parts,
                       int velocity)
{
    // Every part is moved to the same start beat and given the same velocity; only the semitone
    // shift differs, so fate's 0, -12 and -24 put violins, cellos and basses in octaves under one
    // line.
    for (const auto& [voice, shift] : parts)
        voice->at(at).transpose(shift).velocity(velocity).play(line);
}

// Strings take the upper figure; cellos and basses share the bass figure, with the cellos six
// velocity steps above the rest. Each chord symbol lasts `slot` beats: kRiseChords' 16 chords at a
// slot of 2 cover the 32 beats of kRise.
void Orchestra::harmony(double at, int key, const char* chords, double slot, const char* stringFigure,
                        double stringStep, const char* bassFigure, double bassStep, int velocity)
{
    backings(at, key, chords, slot,
             {{&strings, stringFigure, stringStep, 55, 36, velocity},
              {&cellos, bassFigure, bassStep, 48, 36, velocity + 6},
              {&basses, bassFigure, bassStep, 48, 28, velocity}});
}

namespace
{

// An eighth rest and three eighths fill one bar of 2/4, so the bars run 1 + 2 + 1 + 3 = 7, at two
// quarter beats a bar.
constexpr const char* kFate = "r/8 G4/8 G4 G4 | Eb4/2*2 | r/8 F4/8 F4 F4 | D4/2*3 |"; // 14 beats
// Sixteen bars of 2/4, 32 beats, one chord of kRiseChords for each bar.
constexpr const char* kRise =
    "r/8 G4/8 G4 G4 | Eb4/2 | r/8 Ab4/8 Ab4 Ab4 | G4/2 | r/8 Eb5/8 Eb5 Eb5 | C5/2 | r/8 G5/8 G5 G5 | F5/2 |"
    " r/8 D5/8 D5 D5 | B4/2 | r/8 F5/8 F5 F5 | Eb5/2 | r/8 D5/8 D5 D5 | C5/2 | B4/2 | G4/2 |"; // 32 beats
constexpr const char* kRiseChords = "Cm Cm Fm Cm Cm Cm G7 G7 G7 G7 G7 Cm G7 Cm G G";
// Three layers of the same eight bars (16 beats): top chords, brass fifths and bass notes, given
// to different desks by hammer.
constexpr const char* kHammerTop =
    "C5+Eb5+G5/4 C5+Eb5+G5 | B4+D5+F5/4 B4+D5+F5 | C5+Eb5+G5/4 C5+Eb5+G5 | B4+D5+F5/4 B4+D5+F5 |"
    " C5+Eb5+G5/4 r/4 | G4+B4+D5/4 r/4 | C5+Eb5+G5/4 r/4 | r/2 |";
constexpr const char* kHammerBrass = "C4+G4/4 C4+G4 | B3+F4/4 B3+F4 | C4+G4/4 C4+G4 | B3+F4/4 B3+F4 | "
                                     "C4+G4/4 r/4 | B3+D4/4 r/4 | C4+G4/4 r/4 | r/2 |";
constexpr const char* kHammerLow =
    "C3/4 C3 | G2/4 G2 | C3/4 C3 | G2/4 G2 | C3/4 r/4 | G2/4 r/4 | C3/4 r/4 | r/2 |";
// Four bars, the 8 beats secondTheme skips before the theme proper begins.
constexpr const char* kHornCall = "r/8 Bb4/8 Bb4 Bb4 | Eb5/2 | F5/2 | Bb4/2 |";
// Four phrases of four bars, played 8 beats apart; with kSecondChords' 16 chords at two beats and
// kSecondBass' 16 bars, all three span 32 beats.
const char* const kSecondTheme[] = {
    "G5/4 F5/4 | Eb5/2 | Ab5/4 G5/4 | F5/2 |", "Bb5/4 Ab5/4 | G5/4 F5/4 | Eb5/2 | Bb4/2 |",
    "G5/4 F5/4 | Eb5/2 | C6/4 Bb5/4 | Ab5/2 |", "G5/4 Ab5/4 | Bb5/4 D5/4 | Eb5/2 | Eb5/2 |"};
constexpr const char* kSecondChords = "Eb Eb Ab Bb7 Bb7 Eb Eb Bb Eb Eb Ab Ab Eb Bb7 Eb Eb";
constexpr const char* kSecondBass =
    "r/8 Eb3/8 Eb3 Eb3 | Eb3/2 | r/8 Ab2/8 Ab2 Ab2 | Bb2/2 | r/8 Bb2/8 Bb2 Bb2 | Eb3/2 | r/8 Eb3/8 Eb3 Eb3 | "
    "Bb2/2 |"
    " r/8 Eb3/8 Eb3 Eb3 | Eb3/2 | r/8 Ab2/8 Ab2 Ab2 | Ab2/2 | r/8 Eb3/8 Eb3 Eb3 | Bb2/2 | Eb3/2 | Eb3/2 |";
// Six bars, 12 beats, matching the six chords closing gives its harmony.
constexpr const char* kClosing =
    "r/8 Bb4/8 Bb4 Bb4 | G4/2 | r/8 C5/8 C5 C5 | Bb4/2 | r/8 G5/8 G5 G5 | Eb5/2 |";
// An eight-bar motif in F minor over kDevChords; development plays it three times, 16 beats each.
constexpr const char* kDevUnit =
    "r/8 C5/8 C5 C5 | Ab4/2 | r/8 Bb4/8 Bb4 Bb4 | G4/2 | r/8 Ab4/8 Ab4 Ab4 | F4/2 | r/8 G4/8 G4 G4 | E4/2 |";
constexpr const char* kDevChords = "Fm Fm C7 C7 Fm Fm C C";

// The knock of fate: everybody plays the tune, in octaves.
double fate(Orchestra& o, double at, const char* name, int dynamic)
{
    o.song.section(at, QString::fromLatin1(name), {&o.violins, &o.strings, &o.cellos, &o.basses, &o.clarinet},
                   dynamic);
    o.unison(at, kFate,
             {{&o.violins, 0}, {&o.strings, -12}, {&o.cellos, -12}, {&o.basses, -24}, {&o.clarinet, 0}}, 112);
    return at + 14;
}

double rise(Orchestra& o, double at)
{
    o.violins.at(at).transpose(0).velocity(96).play(kRise);
    o.harmony(at, 0, kRiseChords, 2, "C C C C", 0.5, "B B B B", 0.5, 62);
    // Entering at beat 24, the timpani cover the last four bars (8 beats) and end with the rise at
    // beat 32.
    o.timpani.at(at + 24).transpose(0).velocity(90).play("G2/4 G2 | C3/2 | G2/4 G2 | G2/2 |");
    return at + 32;
}

// The hammered chords: the violins on top of the brass and the basses.
double hammer(Orchestra& o, double at)
{
    // The top chords at two strengths: violins at pitch, strings an octave down and softer; the
    // trumpets play the brass fifths an octave above the horns.
    o.unison(at, kHammerTop, {{&o.violins, 0}}, 118);
    o.unison(at, kHammerTop, {{&o.strings, -12}}, 96);
    o.unison(at, kHammerBrass, {{&o.horns, 0}, {&o.trumpets, 12}}, 92);
    o.unison(at, kHammerLow, {{&o.cellos, 0}, {&o.basses, -12}, {&o.timpani, 0}}, 96);
    return at + 16;
}

// The horn call and the second theme, in a key (0: E flat major).
double secondTheme(Orchestra& o, double at, int key)
{
    // The horn call and its timpani note follow the key too, so secondTheme(o, at, -3) moves them
    // from E flat to C with the theme.
    o.horns.at(at).transpose(key).velocity(112).play(kHornCall);
    o.timpani.at(at).transpose(key).velocity(96).play("Bb2/2 |");
    at += 8;
    Voice* players[] = {&o.violins, &o.clarinet, &o.violins, &o.flute};
    // Puts the flute desk on the flute sound before its phrase, whatever program it held.
    o.flute.at(at).program(Flute);
    // Phrase i starts 8i beats in: violins, clarinet, violins and flute at 0, 8, 16 and 24.
    for (int i = 0; i < 4; ++i)
        players[i]->at(at + 8 * i).transpose(key).velocity(84).play(kSecondTheme[i]);
    o.violins.at(at + 24).transpose(key - 12).velocity(70).play(kSecondTheme[3]);
    o.cellos.at(at).transpose(key).velocity(72).play(kSecondBass);
    o.basses.at(at).transpose(key - 12).velocity(66).play(kSecondBass);
    // Sets the strings' position, key and velocity without playing; accompany is then handed the
    // voice so prepared.
    o.strings.at(at).transpose(key).velocity(50);
    accompany(o.strings, kSecondChords, 2, "C", 2, 55, 36);
    return at + 32;
}

double closing(Orchestra& o, double at)
{
    o.violins.at(at).transpose(0).velocity(104).play(kClosing);
    o.clarinet.at(at).transpose(0).velocity(90).play(kClosing);
    o.harmony(at, 0, "Eb Eb Ab Eb Eb Eb", 2, "C C C C", 0.5, "B B B B", 0.5, 78);
    // After kClosing's 12 beats come two bars of cadence chords, the 4 beats added on return.
    at += 12;
    o.unison(at, "Eb5+G5+Bb5/4 r/4 | Eb4+G4+Bb4/4 r/4 |",
             {{&o.violins, 0}, {&o.strings, -12}, {&o.horns, -12}}, 116);
    o.unison(at, "Eb3/4 r/4 | Eb2/4 r/4 |", {{&o.cellos, 0}, {&o.basses, 0}}, 112);
    o.timpani.at(at).transpose(0).velocity(110).play("Eb3/4 r/4 | Bb2/4 r/4 |");
    return at + 4;
}

// Fate (14), rise (32), hammer (16), horn call and second theme (40) and closing (16) make 118
// beats; `again` changes only the section names.
double exposition(Orchestra& o, double at, bool again)
{
    at = fate(o, at, again ? "Fate again" : "Fate", -20);
    o.song.section(at, QString::fromLatin1(again ? "First theme again" : "First theme"), {&o.violins}, -12);
    at = rise(o, at);
    at = hammer(o, at);
    o.song.section(at, QString::fromLatin1(again ? "Second theme again" : "Second theme"),
                   {&o.horns, &o.violins, &o.clarinet, &o.flute});
    at = secondTheme(o, at, 0);
    return closing(o, at);
}

double development(Orchestra& o, double at)
{
    o.song.section(at, QStringLiteral("Development"), {&o.violins, &o.clarinet, &o.flute, &o.horns}, 6);
    // The motif through F minor, G minor and B flat minor, passed from desk to desk.
    const int keys[] = {0, 2, 5};
    Voice* doubles[] = {&o.clarinet, &o.flute, &o.horns};
    for (int i = 0; i < 3; ++i) {
        o.violins.at(at).transpose(keys[i]).velocity(90 + 6 * i).play(kDevUnit);
        // Only the horns play an octave below the violins; clarinet and flute double them at
        // pitch.
        doubles[i]->at(at).transpose(keys[i] - (doubles[i] == &o.horns ? 12 : 0)).velocity(84).play(kDevUnit);
        o.harmony(at, keys[i], kDevChords, 2, "C C C C", 0.5, "B . B .", 0.5, 66 + 6 * i);
        at += 16;
    }
    // Winds and strings trade a chord a bar, dying away, until the motif breaks in again.
    for (int bar = 0; bar < 7; ++bar) {
        // The seven bars get 80, 71, 62, 53 and 44 as the chords die away, then 80 and 100 as the
        // motif breaks in.
        const int v = bar < 5 ? 80 - 9 * bar : 60 + 20 * (bar - 4);
        // Even bars go to the winds, odd bars to the strings with violins an octave up; each
        // half-note chord fills one bar of 2/4.
        if (bar % 2 == 0)
            o.unison(at, "B4+D5+F5/2", {{&o.clarinet, 0}, {&o.flute, 0}}, v);
        else
            o.unison(at, "C4+Eb4+G4/2", {{&o.strings, 0}, {&o.violins, 12}}, v);
        at += 2;
    }
    // The full dominant in the strings; horns and trumpets add its outer notes and its tension.
    o.unison(at, "G3+B3+D4+F4/2", {{&o.strings, 0}}, 118);
    o.unison(at, "G3+D4/2", {{&o.horns, 0}}, 118);
    o.unison(at, "B4+F5/2", {{&o.trumpets, 0}}, 118);
    // Eight sixteenths fill the dominant chord's 2 beats.
    o.timpani.at(at).transpose(0).velocity(110).play("G2/16 G2 G2 G2 G2 G2 G2 G2");
    return at + 2;
}

double recapitulation(Orchestra& o, double at)
{
    at = fate(o, at, "Fate, the return", -22);
    o.song.section(at, QStringLiteral("The oboe's lament and the first theme"), {&o.flute, &o.violins}, 14);
    // The oboe's short lament, taken slowly.
    o.song.tempo(at, 66);
    // The flute desk plays the oboe part; its program changes at this beat and is set back to
    // Flute once the lament ends.
    o.flute.at(at).program(Oboe).transpose(0).velocity(80).play("G5/8 F5/16 Eb5/16 D5/8 C5/8 | D5/2 |");
    at += 4;
    o.song.tempo(at, 204);
    o.flute.at(at).program(Flute);
    at = rise(o, at);
    o.song.section(at, QStringLiteral("Second theme in C major"),
                   {&o.horns, &o.violins, &o.clarinet, &o.flute}, -14);
    // Here the second theme comes before the hammered chords; -3 takes E flat down to C.
    at = secondTheme(o, at, -3); // the second theme comes back in C major
    at = hammer(o, at);
    // Six bars (12 beats) of the knock landing on the tonic, all desks in octaves.
    o.unison(at, "r/8 G4/8 G4 G4 | Eb4/2 | r/8 F4/8 F4 F4 | D4/2 | C4/2 | C4/4 r/4 |",
             {{&o.violins, 0},
              {&o.strings, -12},
              {&o.cellos, -12},
              {&o.basses, -24},
              {&o.clarinet, 0},
              {&o.horns, -12}},
             120);
    // Entering 8 beats into those 12, the timpani roll for 2 beats, then play one bar, ending with
    // the tutti.
    o.timpani.at(at + 8).transpose(0).velocity(116).play("C3/16 C3 C3 C3 C3 C3 C3 C3 | C3/4 r/4 |");
    return at + 12;
}

} // namespace

double firstMovement(Orchestra& o, double at)
{
    // Meter and tempo are set at the movement's first beat; the repeated exposition runs the same
    // 118 beats.
    o.song.meter(at, 2, 4);
    o.song.tempo(at, 204);
    at = exposition(o, at, false);
    at = exposition(o, at, true);
    at = development(o, at);
    at = recapitulation(o, at);
    return at + 4; // a breath before the slow movement
}

// Each movement starts at the beat the previous one returns; the finale's end beat is not used.
void fifth(Song& s)
{
    Orchestra o(s);
    double at = firstMovement(o, 0);
    at = slowMovement(o, at);
    at = scherzo(o, at);
    finale(o, at);
}

} // namespace tzgen::tunes
