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
};

const Tune kTunes[] = {
    {"menupre1m16s", 95, tunes::menuetPrelude}, {"menucar1m6s", 61, tunes::menuetCarillon},
    {"menucmoll1m7s", 77, tunes::menuetMinor},  {"midinquiet36s", 26, tunes::quietLullaby},
    {"miditata57s", 68, tunes::marchFanfare},   {"mididfois40s", 42, tunes::twiceRound},
    {"malegro1m15s", 81, tunes::allegro},       {"prdrondo1m27s", 88, tunes::rondo},
    {"prd5th6m30s", 391, tunes::fifth},         {"prdmapl2m52s", 166, tunes::rag},
    {"prdmoon6m27s", 387, tunes::moonlight},    {"prdcane2m52s", 173, tunes::canon},
    {"mididing22s", 22, tunes::dingJingle},     {"midiinstr25s", 26, tunes::instruments},
};

} // namespace

void makeTunes(Catalogue& cat)
{
    for (const Tune& t : kTunes) {
        tunes::Song song(QString::fromLatin1(t.name));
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
