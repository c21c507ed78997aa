/*
 * Turns the main window's state into the texts its tags, scripts and tooltips carry, and reads
 * those texts back. Each tag writer has a reader that maps the same spelling back, and a reader
 * returns nullopt for any text it does not know. The music tooltip names what a click would do, so
 * its reader maps either language's text back to the present switch. A reload resets everything to
 * the design state except the flag that PLAY was pressed in this run.
 */
#include "app/core/MainWindowState.h"

#include "platform/Texts.h"

namespace tz
{

void MainWindowState::windowLoaded()
{
    // Only this flag survives the reset; the screen size, secondCopy and lockStuck go back to
    // their defaults too.
    const bool played = playPressedThisRun;
    *this = MainWindowState{};
    playPressedThisRun = played;
}

QString MainWindowState::difficultyTag() const
{
    return difficulty == Difficulty::Easy ? QStringLiteral("EASY") : QStringLiteral("DIFFICULT");
}

QString MainWindowState::activeGameTag() const
{
    switch (activeGame) {
    case ActiveGame::Tazzle:
        return QStringLiteral("Tazzle");
    case ActiveGame::Pairs:
        // The reader below expects this same spelling, so both must change together.
        return QStringLiteral("Paires");
    case ActiveGame::Puzzle:
        return QStringLiteral("Puzzle");
    }
    return {};
}

std::optional<ActiveGame> MainWindowState::activeGameFromTag(const QString& tag)
{
    if (tag == QLatin1String("Tazzle"))
        return ActiveGame::Tazzle;
    if (tag == QLatin1String("Paires"))
        return ActiveGame::Pairs;
    if (tag == QLatin1String("Puzzle"))
        return ActiveGame::Puzzle;
    return std::nullopt;
}

std::optional<Difficulty> MainWindowState::difficultyFromTag(const QString& tag)
{
    if (tag == QLatin1String("EASY"))
        return Difficulty::Easy;
    if (tag == QLatin1String("DIFFICULT"))
        return Difficulty::Difficult;
    return std::nullopt;
}

QString MainWindowState::musicTooltip(qint16 languageFlag) const
{
    switch (music) {
    case MusicSwitch::Untouched:
        // An untouched switch has an empty tooltip, which musicFromTooltip reads back as
        // Untouched.
        return {};
    case MusicSwitch::On:
        return pick(languageFlag, "OFF", "Arret");
    case MusicSwitch::Off:
        return pick(languageFlag, "Turn On", "Depart");
    }
    return {};
}

MusicSwitch MainWindowState::musicFromTooltip(const QString& tooltip)
{
    if (tooltip == QLatin1String("OFF") || tooltip == QLatin1String("Arret"))
        return MusicSwitch::On;
    if (tooltip == QLatin1String("Turn On") || tooltip == QLatin1String("Depart"))
        return MusicSwitch::Off;
    // Any other text, the empty one included, means Untouched.
    return MusicSwitch::Untouched;
}

} // namespace tz
