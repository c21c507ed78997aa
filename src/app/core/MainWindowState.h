// The main window's state as the game means it: the difficulty setting, the selected game, whether
// a level runs, whether the terms were agreed to, whether PLAY was pressed in this run, the music
// switch, and the screen it was measured on. Each rule the windows apply to it is written once,
// here. The window's tags that scripts and other windows still read follow this state.
#pragma once

#include <QString>
#include <optional>

namespace tz
{

enum class Difficulty { Easy, Difficult };
enum class ActiveGame { Tazzle, Pairs, Puzzle };
// The music switch of the left panel: untouched before PLAY (a click does nothing), then on or off.
enum class MusicSwitch { Untouched, On, Off };

struct MainWindowState {
    Difficulty difficulty = Difficulty::Easy;
    ActiveGame activeGame = ActiveGame::Tazzle;
    bool levelRunning = false;
    // Set by PLAY: from then on the closing count can be cancelled.
    bool termsAgreed = false;
    // Outlives the window: once PLAY was pressed, a reloaded main window skips the terms panel.
    bool playPressedThisRun = false;
    MusicSwitch music = MusicSwitch::Untouched;
    // The screen as the main window measured it on loading, in pixels.
    int screenWidthPx = 0;
    int screenHeightPx = 0;
    // The main window found another copy of the game running: it ends at its first tick.
    bool secondCopy = false;
    // The one-copy lock can never be taken (a folder or a pipe under its name ...): the copy ends with
    // code 1.
    bool lockStuck = false;

    // A freshly loaded main window starts from its design state; what outlives it stays.
    void windowLoaded();

    // The game needs a screen at least 800 pixels wide.
    bool screenWideEnough() const { return screenWidthPx >= 800; }
    // Before PLAY the closing count cannot be cancelled: the window is disabled while it runs.
    bool closeCanBeCancelled() const { return termsAgreed; }
    // EASY / DIFFICULT means nothing to the puzzles, and changes only between levels.
    bool difficultyApplies() const { return activeGame != ActiveGame::Puzzle; }
    bool difficultyCanChange() const { return !levelRunning; }

    // The texts the window's tags keep: "EASY" / "DIFFICULT", "Tazzle" / "Paires" / "Puzzle".
    QString difficultyTag() const;
    QString activeGameTag() const;
    static std::optional<ActiveGame> activeGameFromTag(const QString& tag);
    static std::optional<Difficulty> difficultyFromTag(const QString& tag);
    // The music switch's tooltip says what a click does: "OFF" while on, "Turn On" while off.
    QString musicTooltip(qint16 languageFlag) const;
    static MusicSwitch musicFromTooltip(const QString& tooltip);
};

} // namespace tz
