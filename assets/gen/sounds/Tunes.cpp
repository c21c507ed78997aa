// The table of tunes: each item's name, the length it lasts (its file's tempo is fitted to it),
// and its composer.
#include "Tunes.h"

#include "../Catalogue.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tzgen
{

namespace
{

struct Tune {
    const char* name;
    int seconds;
    void (*compose)(tunes::Song&);
    double level; // dB: brings the tunes to one loudness at the game's synthesizer settings
};

const Tune kTunes[] = {
    {"menupre1m16s", 95, tunes::menuetPrelude, -1.5}, {"menucar1m6s", 61, tunes::menuetCarillon, 2.9},
    {"menucmoll1m7s", 77, tunes::menuetMinor, -1.4},  {"midinquiet36s", 26, tunes::quietLullaby, 1.8},
    {"miditata57s", 68, tunes::marchFanfare, -3.4},   {"mididfois40s", 42, tunes::twiceRound, -0.9},
    {"malegro1m15s", 81, tunes::allegro, -2.4},       {"prdrondo1m27s", 88, tunes::rondo, 2.5},
    {"prd5th6m30s", 391, tunes::fifth, -1.5},         {"prdmapl2m52s", 166, tunes::rag, 1.3},
    {"prdmoon6m27s", 387, tunes::moonlight, 1.0},     {"prdcane2m52s", 173, tunes::canon, -3.3},
    {"mididing22s", 22, tunes::dingJingle, 1.4},      {"midiinstr25s", 26, tunes::instruments, 0.6},
};

} // namespace

void makeTunes(Catalogue& cat)
{
    for (const Tune& t : kTunes) {
        tunes::Song song(QString::fromLatin1(t.name));
        song.setLevel(t.level);
        t.compose(song);
        const QByteArray file = song.midi(t.seconds);
        // Fitting the length should only nudge the tempo the piece was written at; a composer who
        // changes a tune sets TZ_TUNE_SCALES=1 to see every factor.
        if (std::getenv("TZ_TUNE_SCALES") || std::abs(song.tempoScale() - 1.0) > 0.2)
            std::fprintf(stderr, "tz_assetgen: %s plays at %.2f times its written tempo\n", t.name,
                         song.tempoScale());
        cat.addItem(QString::fromLatin1(t.name), file);
    }
}

} // namespace tzgen
