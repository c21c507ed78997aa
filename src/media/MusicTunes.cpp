// The tables behind the tune draws.
#include "media/MusicTunes.h"

#include <array>

namespace tz
{

const QStringList& musicTunes()
{
    // Built once on the first call. Position i holds the tune of switch draw i + 1.
    static const QStringList tunes = {
        QStringLiteral("menupre1m16s"),  QStringLiteral("menucar1m6s"),   QStringLiteral("menucmoll1m7s"),
        QStringLiteral("midinquiet36s"), QStringLiteral("miditata57s"),   QStringLiteral("mididfois40s"),
        QStringLiteral("malegro1m15s"),  QStringLiteral("prdrondo1m27s"), QStringLiteral("prd5th6m30s"),
        QStringLiteral("prdmapl2m52s"),  QStringLiteral("prdmoon6m27s"),  QStringLiteral("prdcane2m52s"),
        QStringLiteral("mididing22s"),   QStringLiteral("midiinstr25s"),
    };
    return tunes;
}

QString switchOnTune(int draw14)
{
    // value gives an empty string for an index out of range, so a draw outside 1..14 gives no
    // tune. Example: draw 1 is index 0, "menupre1m16s".
    return musicTunes().value(draw14 - 1);
}

QString startButtonTune(int draw8)
{
    switch (draw8) {
    case 1:
    case 3:
        return QStringLiteral("prdcane2m52s");
    case 2:
    case 8:
        return QStringLiteral("mididing22s");
    case 4:
    case 6:
        return QStringLiteral("prdrondo1m27s");
    // Every draw not named above lands here, not only 5 and 7.
    default: // 5 or 7
        return QStringLiteral("prdmapl2m52s");
    }
}

QString updateWindowTune(bool newVersion, int draw8)
{
    // Draws 1, 2, 4 and 6 pick the first tune of each pair, and the other draws pick the second.
    const bool first = draw8 == 1 || draw8 == 2 || draw8 == 4 || draw8 == 6;
    if (newVersion)
        return first ? QStringLiteral("mididing22s") : QStringLiteral("mididfois40s");
    return first ? QStringLiteral("midinquiet36s") : QStringLiteral("malegro1m15s");
}

QString nextTuneForDraw(int draw28)
{
    // Each tune holds two draws: its place in this list (1 "prdrondo1m27s" ... 14
    // "midiinstr25s") and a second one.
    struct Pair {
        const char* tune;
        int second;
    };
    static const std::array<Pair, 14> pairs = {{
        {"prdrondo1m27s", 20},
        {"prd5th6m30s", 25},
        {"prdmapl2m52s", 26},
        {"prdmoon6m27s", 17},
        {"prdcane2m52s", 15},
        {"menupre1m16s", 21},
        {"menucar1m6s", 24},
        {"menucmoll1m7s", 16},
        {"midinquiet36s", 28},
        {"miditata57s", 19},
        {"mididfois40s", 23},
        {"malegro1m15s", 18},
        {"mididing22s", 27},
        {"midiinstr25s", 22},
    }};
    // The second draws cover 15..28 once each, so every draw in 1..28 matches exactly one pair.
    // Example: draw 17 matches the fourth pair, "prdmoon6m27s". A draw outside 1..28 returns
    // empty.
    for (int i = 0; i < int(pairs.size()); ++i) {
        if (draw28 == i + 1 || draw28 == pairs[i].second)
            return QString::fromLatin1(pairs[i].tune);
    }
    return {};
}

} // namespace tz
