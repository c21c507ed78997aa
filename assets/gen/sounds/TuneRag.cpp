// A rag in the Sedalia manner: an introduction and four strains (A A B B A, then the trio in the
// key of the subdominant, C C D D), syncopated right hand over a striding left hand. The band
// joins in on the repeats.
#include "Tunes.h"

#include <string>

namespace tzgen::tunes
{

using namespace music;

namespace
{

// Four bars of 2/4, two beats each; a note without a duration keeps the one before it, so "D5 Eb5
// F5" are sixteenths like the first Eb5. Both hands play it, the left an octave down, so the
// strains start at beat 8.
constexpr const char* kIntro =
    "Eb5/16 D5 Eb5 F5 Eb5/8 C5/8 | Bb4/8 Ab4 G4 Eb4 | F4/16 Ab4/8 Bb4/16 C5/8 D5/8 | Eb5/4 Eb4/4 |";

// The melody is a std::string because the strain functions build it by concatenation; its 16 bars
// match the chord line's 16 bars of two symbols, so one strain fills 32 beats.
struct Strain {
    std::string melody;
    const char* chords; // one symbol a beat
};

// The four-bar head is played twice, each time followed by its own four bars, giving the 16 bars
// the chord line expects; the last bar ends on notes joined by +, struck together.
Strain strainA()
{
    const std::string head =
        "Ab4/16 C5/8 Eb5/16 Ab5/8 Eb5/8 | G5/16 Ab5/8 G5/16 F5/8 Eb5/8 | Db5/16 F5/8 Ab5/16 Db6/8 Ab5/8 |"
        " C6/16 Db6/8 C6/16 Bb5/8 Ab5/8 |";
    return {
        head +
            " C5/16 Eb5/8 Ab5/16 C6/8 Ab5/8 | Bb5/16 C6/8 Bb5/16 G5/8 Eb5/8 | F5/16 G5/8 Ab5/16 Bb5/8 C6/8 |"
            " Bb5/8 G5/8 Eb5/4 |" +
            head +
            " C6/16 Eb6/8 C6/16 Ab5/8 F5/8 | Eb5/16 Ab5/8 C6/16 Eb6/8 C6/8 | Bb5/16 C6/8 Bb5/16 G5/8 Bb4/8 |"
            " Ab5/4 Ab4+C5+Eb5/4 |",
        "Ab - | Ab - | Db - | Db - | Ab - | Eb7 - | Bb7 - | Eb7 - | Ab - | Ab - | Db - | Db - | Fm - |"
        " Ab/Eb - | Eb7 - | Ab -"};
}

Strain strainB()
{
    const std::string head =
        "C6/8 B5/16 C6/16 Eb6/8 C6/8 | Bb5/8 A5/16 Bb5/16 Db6/8 Bb5/8 | Ab5/8 G5/16 Ab5/16 C6/8 Ab5/8 |"
        " F5/16 Ab5/8 F5/16 Db5/8 F5/8 |";
    return {
        head +
            " E5/16 G5/8 Bb5/16 C6/8 Bb5/8 | F5/16 Ab5/8 C6/16 F6/8 C6/8 | Bb5/16 Db6/8 Bb5/16 G5/8 Eb5/8 |"
            " Ab5/4 r/4 |" +
            head +
            " Db5/16 F5/8 Ab5/16 Db6/8 Ab5/8 | D5/16 F5/8 Ab5/16 B5/8 Ab5/8 | C6/8 Eb6/16 C6/16 Bb5/8 G5/8 |"
            " Ab5/4 Ab4+C5+Eb5/4 |",
        "Ab - | Eb7 - | Ab - | Db - | C7 - | Fm - | Eb7 - | Ab - | Ab - | Eb7 - | Ab - | Db - | Db - |"
        " Ddim7 - | Ab/Eb Eb7 | Ab -"};
}

// The trio, in D flat; its head moves in dotted quarters and quarters before the syncopated
// answers.
Strain strainC()
{
    const std::string head = "F5/4. Eb5/8 | Db5/8 F5/8 Ab5/4 | Gb5/4. F5/8 | Eb5/8 Gb5/8 Bb5/4 |";
    return {
        head +
            " Ab5/16 Bb5/8 Ab5/16 F5/8 Db5/8 | Eb5/16 F5/8 Eb5/16 C5/8 Ab4/8 | Bb4/16 C5/8 Db5/16 Eb5/8 F5/8 "
            "|"
            " Eb5/2 |" +
            head +
            " Ab5/16 Bb5/8 Ab5/16 F5/8 Db5/8 | Bb4/16 Db5/8 F5/16 Bb5/8 F5/8 | Eb5/16 F5/8 Gb5/16 Ab5/8 C5/8 "
            "|"
            " Db5/4 Db4+F4+Ab4/4 |",
        "Db - | Db - | Gb - | Ebm - | Db/Ab - | Ab7 - | Ab7 - | Ab7 - | Db - | Db - | Gb - | Ebm - | Db - |"
        " Bbm - | Ab7 - | Db -"};
}

Strain strainD()
{
    const std::string head =
        "Db6/16 Db5/8 Db6/16 C6/8 Ab5/8 | Bb5/16 Ab5/8 F5/16 Ab5/8 F5/8 | Gb5/16 Bb5/8 Db6/16 Eb6/8 Db6/8 |"
        " Bb5/16 Gb5/8 Eb5/16 Db5/8 Bb4/8 |";
    return {
        head +
            " A4/16 C5/8 Eb5/16 F5/8 A5/8 | Bb5/16 F5/8 Db5/16 Bb4/8 F5/8 | Eb5/16 F5/8 G5/16 Ab5/8 Bb5/8 |"
            " Ab5/4 C5/4 |" +
            head +
            " Db6/16 Bb5/8 Gb5/16 Eb5/8 Db5/8 | C5/16 Db5/8 F5/16 Ab5/8 Db6/8 | C6/16 Bb5/8 Gb5/16 Eb5/8 "
            "C5/8 |"
            " Db5/4 Db5+F5+Ab5+Db6/4 |",
        "Db - | Db - | Gb - | Gb - | F7 - | Bbm - | Eb7 - | Ab7 - | Db - | Db - | Gb - | Gb - | Gb - |"
        " Db/Ab - | Ab7 - | Db -"};
}

} // namespace

void rag(Song& s)
{
    s.meter(0, 2, 4);
    s.tempo(0, 103);
    Voice& right = s.voice("Right hand: piano", 0, Piano, 110, 58);
    Voice& left = s.voice("Left hand: piano", 1, Piano, 100, 70);
    Voice& bass = s.voice("Bass", 2, AcousticBass, 95, 64);
    Voice& banjo = s.voice("Banjo", 3, Banjo, 75, 96);
    Voice& clarinet = s.voice("Clarinet", 4, Clarinet, 90, 36);
    Voice& drums = s.drums("Drums", 75);

    s.section(0, QStringLiteral("Introduction"), {&right}, 12);
    right.velocity(88).play(kIntro);
    // transpose(0) follows so that the left hand's octave drop is not kept for the strains.
    left.velocity(72).transpose(-12).play(kIntro).transpose(0);

    // The form points at these four objects, and the trio test below compares a strain's address
    // with &c, so they must stay in scope through the loop.
    const Strain a = strainA(), b = strainB(), c = strainC(), d = strainD();
    struct Turn {
        const char* name;
        const Strain* strain;
        bool bass, banjo, clarinet, drums;
    };
    // Nine turns of 32 beats after the 8-beat introduction end at beat 296; at 103 beats a minute
    // that is about 172 seconds, the 2m52s the tune table fits the rag to.
    const Turn form[] = {
        {"A: piano", &a, false, false, false, false},
        {"A again: band", &a, true, false, false, true},
        {"B: piano", &b, false, false, false, false},
        {"B again: band", &b, true, true, false, true},
        {"A: clarinet too", &a, true, false, true, false},
        {"Trio C: piano", &c, true, false, false, false},
        {"Trio C: clarinet", &c, true, true, true, true},
        {"D: piano and drums", &d, false, false, false, true},
        {"D again: everybody", &d, true, true, true, true},
    };
    // The drummer: hats between ghost notes on the snare, a turn at each phrase's end and a fill
    // into the next strain.
    const DrumPart groove{
        {{Kick, "X...x..."}, {SideStick, "..x...x."}, {ClosedHat, "x.o.X.o."}, {Snare, ".g.....g"}},
        {{Kick, "X...x.o."}, {SideStick, "..x....."}, {ClosedHat, "x.o.X..."}, {OpenHat, "......x."}},
        {{Kick, "X.....x."}, {Snare, "..g.ooxX"}, {ClosedHat, "x.o....."}}};
    // Starts after the introduction's four bars of two beats.
    double at = 8;
    for (const Turn& t : form) {
        // When the clarinet has the tune in the trio, the pianist's right hand turns to chords.
        const bool pianoChords = t.clarinet && t.strain == &c;
        // Only the seventh turn, "Trio C: clarinet", makes pianoChords true; there the clarinet
        // alone is named for the section, while the fifth and ninth turns name both the right hand
        // and the clarinet.
        s.section(at, QString::fromLatin1(t.name),
                  pianoChords  ? std::initializer_list<Voice*>{&clarinet}
                  : t.clarinet ? std::initializer_list<Voice*>{&right, &clarinet}
                               : std::initializer_list<Voice*>{&right});
        // With the band playing, the accompaniment gives the tune room.
        const bool band = t.bass || t.drums;
        const char* chords = t.strain->chords;
        if (pianoChords)
            backings(at, 0, chords, 1, {{&right, ". C . C", 0.5, 60, 41, 54}});
        else
            right.at(at).velocity(band ? 96 : 88).play(t.strain->melody);
        // The left hand's last figure drops from 68 to 60 whenever the bass or the drums play.
        backings(at, 0, chords, 1, {{&left, "L C F C", 0.5, 55, 34, band ? 60 : 68}});
        if (t.bass)
            backings(at, 0, chords, 1, {{&bass, "B F", 1, 55, 34, 72}});
        if (t.banjo)
            backings(at, 0, chords, 1, {{&banjo, ". C", 0.5, 60, 41, 52}});
        // Doubling the piano, the clarinet plays an octave down at 78; leading the trio, it plays
        // at pitch and at 96.
        if (t.clarinet)
            clarinet.at(at)
                .velocity(pianoChords ? 96 : 78)
                .transpose(pianoChords ? 0 : -12)
                .play(t.strain->melody);
        if (t.drums) {
            // drumStrain takes no beat, so the drum voice is placed at the turn's start first.
            drums.at(at);
            drumStrain(drums, 16, 2, groove);
        }
        at += 32;
    }
    // The last bar, beats 294 to 296, slows from 103 to 86.
    s.tempoRamp(at - 2, at, 103, 86);
}

} // namespace tzgen::tunes
