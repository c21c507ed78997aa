// What the windows ask of the sound side: effects by name and the music requests of the boards.
// Form2 owns the one SoundBoard of the game; both boards call it.
#pragma once

#include "platform/Random.h"

#include <QString>
#include <QStringList>

namespace tz {

// Who asked for music: "Tazzlemidi" (the main board) or "Jigsawmidi" (the puzzle board).
enum class MusicContext { None, Tazzle, Jigsaw };
QString musicContextText(MusicContext c);

class SoundBoard {
public:
    explicit SoundBoard(Random& random);
    ~SoundBoard();
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    // The effect to play next, and the call that plays it at once (a new effect cuts the last).
    QString SoundName;
    void SonsHear();
    void playEffect(const QString& name)
    {
        SoundName = name;
        SonsHear();
    }

    // A board's start button (PLAY on the main board): draws one of its four tunes and restarts the
    // music with it from its first note. The caller sets its switch's tooltip to "OFF" / "Arret".
    void startButtonTune(MusicContext context);

    // The music dispatcher: every music request ends here.
    void xMidiJoue();

    // Form2 closing at program end: the player is closed.
    void shutdown();

    // Shared music state (literal texts, compared as such).
    QString TuneWanted;
    QString MusicRequest;
    MusicContext Context = MusicContext::None;

    // Every request made, in order ("effect ZelFrmz", "tune prdrondo1m27s"), for tests and the
    // scenario runner.
    const QStringList& requests() const { return requests_; }

private:
    Random& random_;
    QStringList requests_;
};

}  // namespace tz
