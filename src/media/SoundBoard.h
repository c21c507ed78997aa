// What the windows ask of the sound side: effects by name, and the music of the boards with its
// dispatcher. Form2 owns the one SoundBoard of the game; both boards call it. The board keeps the
// music state as the boards see it and drives an effect player and a sequencer; it never touches
// a sound device itself.
#pragma once

#include "media/EffectPlayer.h"
#include "media/Sequencer.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tz
{

// Who asked for music: "Tazzlemidi" (the main board) or "Jigsawmidi" (the puzzle board).
enum class MusicContext { None, Tazzle, Jigsaw };
QString musicContextText(MusicContext c);

class SoundBoard
{
  public:
    // Where effects and tunes come from: the embedded items by name, in any case.
    using ItemSource = std::function<std::optional<QByteArray>(const QString& name)>;

    // Missing players are silent ones (the game without a sound device); a missing item source is
    // the game's item store. The clock drives the player's status event.
    SoundBoard(Random& random, Clock& clock, std::unique_ptr<EffectPlayer> effects = {},
               std::unique_ptr<Sequencer> sequencer = {}, ItemSource items = {});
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
    // While the music is switched off nothing plays.
    void startButtonTune(MusicContext context);

    // The update window opening: one of two tunes, depending on whether a newer version waits.
    void updateWindowTune(bool newVersion);

    // A click on a board's music switch, whose tooltip is its state. "Turn On" / "Depart": the
    // music goes on with any of the 14 tunes; "OFF" / "Arret": the music stops. Either language's
    // text is accepted. Returns the switch's new tooltip, in the current language; any other
    // tooltip (none before a start button) is returned unchanged and nothing happens.
    QString musicSwitchClicked(const QString& tooltip, qint16 languageFlag, MusicContext ctx);

    // The music dispatcher: every music request ends here.
    void xMidiJoue();

    // Form2 closing at program end: the player is closed.
    void shutdown();

    // Shared music state (texts compared literally where the game compares them).
    QString TuneWanted;
    QString MusicRequest; // "switch", "midi-error" or empty
    MusicContext Context = MusicContext::None;
    bool MusicPlaying = false;   // a tune is meant to be playing
    QString TuneLoaded;          // the tune open in the player, or empty
    QString MusicSwitchedOff;    // "OFF" once the player switched the music off
    bool NextTuneChosen = false; // the end of a tune picked the next one
    // The player's device type: "Sequencer" once set, empty before.
    QString deviceType() const { return deviceTypeSet_ ? QStringLiteral("Sequencer") : QString(); }

    // Every request made, in order ("effect ZelFrmz", "tune prdrondo1m27s", "tune X failed",
    // "midi-error", "music off", "close"), for tests and the scenario runner. The oldest entries
    // are dropped past kRequestLogSize.
    const QStringList& requests() const { return requests_; }
    static constexpr int kRequestLogSize = 10000;

    // The period of the player's status event, which notices the end of a tune.
    static constexpr int kStatusIntervalMs = 250;

  private:
    void playTune();
    void stopOrNextTune();
    void tuneFailed();
    void statusEvent();
    void closePlayer(bool stopFirst);
    void log(const QString& entry);

    Random& random_;
    std::unique_ptr<EffectPlayer> effects_;
    std::unique_ptr<Sequencer> sequencer_;
    ItemSource items_;
    Timer statusTimer_;
    // The player's device type is set to "Sequencer" by the switch; a failure before that gets one
    // more try with another tune.
    bool deviceTypeSet_ = false;
    QStringList requests_;
};

} // namespace tz
