// The table of tunes: each item's name, which ends in the length it lasts (its file's tempo is
// fitted to it), and its composer.
#include "Tunes.h"

#include "../Catalogue.h"

#include <QRegularExpression>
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
    void (*compose)(tunes::Song&);
    double level; // dB: brings the tunes to one loudness at the game's synthesizer settings
};

const Tune kTunes[] = {
    {"menupre1m16s", tunes::menuetPrelude, -1.2}, {"menucar1m6s", tunes::menuetCarillon, 3.5},
    {"menucmoll1m7s", tunes::menuetMinor, -1.3},  {"midinquiet36s", tunes::quietLullaby, 2.8},
    {"miditata57s", tunes::marchFanfare, -3.2},   {"mididfois40s", tunes::twiceRound, -0.7},
    {"malegro1m15s", tunes::allegro, -2.8},       {"prdrondo1m27s", tunes::rondo, 1.2},
    {"prd5th6m30s", tunes::fifth, -1.8},          {"prdmapl2m52s", tunes::rag, 0.9},
    {"prdmoon6m27s", tunes::moonlight, 1.4},      {"prdcane2m52s", tunes::canon, -3.4},
    {"mididing22s", tunes::dingJingle, 3.0},      {"midiinstr25s", tunes::instruments, 0.2},
};

// The length a name ends in: "1m27s" is 87 seconds, "22s" 22.
int secondsIn(const char* name)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(?:(\\d+)m)?(\\d+)s$")).match(QString::fromLatin1(name));
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

} // namespace

void makeTunes(Catalogue& cat)
{
    for (const Tune& t : kTunes) {
        tunes::Song song(QString::fromLatin1(t.name));
        song.setLevel(t.level);
        t.compose(song);
        const QByteArray file = song.midi(secondsIn(t.name));
        // Fitting the length should only nudge the tempo the piece was written at (3% at most); a
        // composer who changes a tune sets TZ_TUNE_SCALES=1 to see every factor.
        if (std::getenv("TZ_TUNE_SCALES") || std::abs(song.tempoScale() - 1.0) > 0.03)
            std::fprintf(stderr, "tz_assetgen: %s plays at %.2f times its written tempo\n", t.name,
                         song.tempoScale());
        cat.addItem(QString::fromLatin1(t.name), file);
    }
}

} // namespace tzgen
