#include "app/ScoreValues.h"

#include "app/Form1.h"
#include "app/Game.h"
#include "app/LeftPanel.h"

namespace tz
{

namespace
{
QString gameName(MatchGame g)
{
    return g == MatchGame::Tazzle ? QStringLiteral("Tazzle") : QStringLiteral("Pairs");
}
} // namespace

void addScoreValues(Game& game)
{
    ModelValues& values = game.values();
    // The best level points of both games ("TazzleBest(3)"). Setting one offers it as a level end
    // does: a higher value is kept and written at once, with the name the game keeps. Who made
    // each best reads as "TazzleBestName(3)".
    for (const MatchGame g : {MatchGame::Tazzle, MatchGame::Pairs}) {
        values.addIndexed(
            gameName(g) + QStringLiteral("Best"), 1, ScoreBook::Levels,
            [&game, g](int n) -> std::optional<QString> { return QString::number(game.scores().best(g, n)); },
            [&game, g](int n, const QString& t) {
                qint64 v;
                if (!ModelValues::parseInteger(t, v))
                    return false;
                game.scores().offer(g, n, int(v), game.state.PlayerName);
                return true;
            });
        values.addIndexed(
            gameName(g) + QStringLiteral("BestName"), 1, ScoreBook::Levels,
            [&game, g](int n) -> std::optional<QString> { return game.scores().bestName(g, n); });
        // The saved campaign: the level to play next and the score ("4 517").
        values.add(gameName(g) + QStringLiteral("Saved"), [&game, g]() -> std::optional<QString> {
            const CampaignProgress p = game.scores().progress(g);
            return QStringLiteral("%1 %2").arg(p.level).arg(p.score);
        });
    }
    // The Save button's offer: "" or the game, the level to play next and the score ("Tazzle 4 517"),
    // which a passed DIFFICULT level sets; "4 517" offers it for the selected game.
    values.add(
        QStringLiteral("SaveOffer"),
        [&game]() -> std::optional<QString> {
            const SaveButton& button = game.saveButton();
            if (!button.offering())
                return QString();
            const CampaignProgress p = button.offeredProgress();
            return QStringLiteral("%1 %2 %3").arg(gameName(button.offeredGame())).arg(p.level).arg(p.score);
        },
        [&game](const QString& t) {
            QStringList parts = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Form1* board = game.window<Form1>();
            if (!board || parts.isEmpty())
                return false;
            MatchGame g =
                game.state.mainWindow.activeGame == ActiveGame::Pairs ? MatchGame::Pairs : MatchGame::Tazzle;
            if (parts[0] == QLatin1String("Tazzle") || parts[0] == QLatin1String("Pairs"))
                g = parts.takeFirst() == QLatin1String("Pairs") ? MatchGame::Pairs : MatchGame::Tazzle;
            if (parts.size() != 2)
                return false;
            bool okLevel = false, okScore = false;
            const CampaignProgress p{parts[0].toInt(&okLevel), parts[1].toInt(&okScore)};
            if (!okLevel || !okScore || p.level < 1 || p.level > ScoreBook::Levels)
                return false;
            board->leftPanel().offerSave(g, p);
            return true;
        });
}

} // namespace tz
