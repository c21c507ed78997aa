#include "media/SoundBoard.h"

namespace tz {

QString musicContextText(MusicContext c)
{
    switch (c) {
    case MusicContext::Tazzle:
        return QStringLiteral("Tazzlemidi");
    case MusicContext::Jigsaw:
        return QStringLiteral("Jigsawmidi");
    case MusicContext::None:
        break;
    }
    return {};
}

SoundBoard::SoundBoard(Random& random) : random_(random) {}

SoundBoard::~SoundBoard() = default;

void SoundBoard::SonsHear() { requests_ << QStringLiteral("effect ") + SoundName; }

void SoundBoard::startButtonTune(MusicContext context)
{
    switch (random_.draw(8)) {
    case 1:
    case 3:
        TuneWanted = QStringLiteral("prdcane2m52s");
        break;
    case 2:
    case 8:
        TuneWanted = QStringLiteral("mididing22s");
        break;
    case 4:
    case 6:
        TuneWanted = QStringLiteral("prdrondo1m27s");
        break;
    default:  // 5 or 7
        TuneWanted = QStringLiteral("prdmapl2m52s");
        break;
    }
    MusicRequest = QStringLiteral("switch");
    Context = context;
    xMidiJoue();
}

void SoundBoard::xMidiJoue() { requests_ << QStringLiteral("tune ") + TuneWanted; }

void SoundBoard::shutdown() { requests_ << QStringLiteral("close"); }

}  // namespace tz
