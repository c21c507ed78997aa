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

constexpr const char* kIntro =
    "Eb5/16 D5 Eb5 F5 Eb5/8 C5/8 | Bb4/8 Ab4 G4 Eb4 | F4/16 Ab4/8 Bb4/16 C5/8 D5/8 | Eb5/4 Eb4/4 |";

struct Strain {
    std::string melody;
    const char* chords; // one symbol a beat
};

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
    s.tempo(0, 100);
    Voice& right = s.voice("Right hand: piano", 0, Piano, 110, 58);
    Voice& left = s.voice("Left hand: piano", 1, Piano, 100, 70);
    Voice& bass = s.voice("Bass", 2, AcousticBass, 95, 64);
    Voice& banjo = s.voice("Banjo", 3, Banjo, 75, 96);
    Voice& clarinet = s.voice("Clarinet", 4, Clarinet, 90, 36);
    Voice& drums = s.drums("Drums", 75);

    right.velocity(84).play(kIntro);
    left.velocity(78).transpose(-12).play(kIntro).transpose(0);

    const Strain a = strainA(), b = strainB(), c = strainC(), d = strainD();
    struct Turn {
        const Strain* strain;
        bool bass, banjo, clarinet, drums;
    };
    const Turn form[] = {
        {&a, false, false, false, false}, {&a, true, false, false, true},  {&b, false, false, false, false},
        {&b, true, true, false, true},    {&a, true, false, true, false},  {&c, true, false, false, false},
        {&c, true, true, true, true},     {&d, false, false, false, true}, {&d, true, true, true, true},
    };
    double at = 8;
    for (const Turn& t : form) {
        // When the clarinet has the tune in the trio, the pianist's right hand turns to chords.
        const bool pianoChords = t.clarinet && t.strain == &c;
        const char* chords = t.strain->chords;
        if (pianoChords)
            backings(at, 0, chords, 1, {{&right, ". C . C", 0.5, 60, 41, 60}});
        else
            right.at(at).velocity(86).play(t.strain->melody);
        backings(at, 0, chords, 1, {{&left, "L C F C", 0.5, 55, 34, 70}});
        if (t.bass)
            backings(at, 0, chords, 1, {{&bass, "B F", 1, 55, 34, 80}});
        if (t.banjo)
            backings(at, 0, chords, 1, {{&banjo, ". C", 0.5, 60, 41, 62}});
        if (t.clarinet)
            clarinet.at(at).velocity(78).transpose(pianoChords ? 0 : -12).play(t.strain->melody);
        if (t.drums) {
            drums.at(at);
            drumBars(drums, 16, 2, {{Kick, "x...x..."}, {SideStick, "..x...x."}, {ClosedHat, "x.x.x.x."}});
        }
        at += 32;
    }
    s.tempoRamp(at - 2, at, 100, 84);
}

} // namespace tzgen::tunes
