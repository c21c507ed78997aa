// The match board's model values by name, for tests and scenario scripts: the boxes (BoxKind(k),
// BoxImage(k)), the strike and hazard boxes, the board's choices and every counter of a level.
// Setting BoxKind or BoxImage after Begin arranges the board that is then played.
#include "match/ui/MatchValues.h"

#include "app/Form1.h"
#include "app/Game.h"
#include "match/ui/MatchBoardPanel.h"

namespace tz
{

namespace
{

std::optional<QString> num(qint64 v)
{
    return QString::number(v);
}

bool parse(const QString& text, int& out)
{
    bool ok = false;
    out = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

void defineMatchValues(Game& game)
{
    // A value of the board's session, while the main window is loaded.
    auto value = [&game](const QString& name, std::function<int(MatchBoardPanel&)> get,
                         std::function<void(MatchBoardPanel&, int)> set) {
        game.defineValue(
            name,
            [&game, get]() -> std::optional<QString> {
                Form1* f = game.form1();
                if (!f || !f->matchBoard())
                    return std::nullopt;
                return num(get(*f->matchBoard()));
            },
            [&game, set](const QString& text) {
                Form1* f = game.form1();
                int v = 0;
                if (!f || !f->matchBoard() || !set || !parse(text, v))
                    return false;
                set(*f->matchBoard(), v);
                return true;
            });
    };
    auto counter = [&value](const char* name, int MatchCounters::*field) {
        value(
            QString::fromLatin1(name), [field](MatchBoardPanel& p) { return p.session().state.c.*field; },
            [field](MatchBoardPanel& p, int v) { p.session().state.c.*field = v; });
    };
    counter("LevelPoints", &MatchCounters::LevelPoints);
    counter("NeededPoints", &MatchCounters::NeededPoints);
    counter("Score", &MatchCounters::Score);
    counter("Misses", &MatchCounters::Misses);
    counter("MissRun", &MatchCounters::MissRun);
    counter("MissesToStrike", &MatchCounters::MissesToStrike);
    counter("Strikes", &MatchCounters::Strikes);
    counter("Hazards", &MatchCounters::Hazards);
    counter("Streak", &MatchCounters::Streak);
    counter("LastKind", &MatchCounters::LastKind);
    counter("BoxesTurned", &MatchCounters::BoxesTurned);
    counter("MismatchesToStrike", &MatchCounters::MismatchesToStrike);
    counter("MatchesToBonus", &MatchCounters::MatchesToBonus);
    counter("PointsLost", &MatchCounters::PointsLost);

    auto session = [&value](const char* name, int MatchSession::*field) {
        value(
            QString::fromLatin1(name), [field](MatchBoardPanel& p) { return p.session().*field; },
            [field](MatchBoardPanel& p, int v) { p.session().*field = v; });
    };
    session("BoardLevel", &MatchSession::BoardLevel);
    session("CurrentLevel", &MatchSession::CurrentLevel);
    session("BoxSize", &MatchSession::BoxSize);
    session("ImageSet", &MatchSession::ImageSet);
    value(
        QStringLiteral("TouchingOff"), [](MatchBoardPanel& p) { return p.session().spaced ? -1 : 0; },
        [](MatchBoardPanel& p, int v) { p.session().spaced = v != 0; });
    value(
        QStringLiteral("BoxCount"), [](MatchBoardPanel& p) { return p.session().state.board.boxCount; },
        nullptr);
    value(
        QStringLiteral("PairCount"), [](MatchBoardPanel& p) { return p.session().state.board.pairCount; },
        nullptr);
    value(
        QStringLiteral("BonusBox"), [](MatchBoardPanel& p) { return p.session().state.bonusBox; },
        [](MatchBoardPanel& p, int v) { p.session().state.bonusBox = v; });
    value(
        QStringLiteral("HiddenPairFirst"),
        [](MatchBoardPanel& p) { return p.session().state.HiddenPairFirst; }, nullptr);
    value(
        QStringLiteral("HiddenPairSecond"),
        [](MatchBoardPanel& p) { return p.session().state.HiddenPairSecond; }, nullptr);

    for (int k = 1; k <= MatchMaxBoxes; ++k) {
        value(
            QStringLiteral("BoxKind(%1)").arg(k),
            [k](MatchBoardPanel& p) { return p.session().state.board.kind[k]; },
            [k](MatchBoardPanel& p, int v) {
                p.session().state.board.kind[k] = v;
                p.repaintBoxes();
            });
        value(
            QStringLiteral("BoxImage(%1)").arg(k),
            [k](MatchBoardPanel& p) { return p.session().state.board.image[k]; },
            [k](MatchBoardPanel& p, int v) {
                p.session().state.board.image[k] = v;
                p.repaintBoxes();
            });
    }
    for (int n = 1; n <= 10; ++n) {
        value(
            QStringLiteral("StrikeBoxes(%1)").arg(n),
            [n](MatchBoardPanel& p) { return p.session().state.board.strikeBoxes[n]; },
            [n](MatchBoardPanel& p, int v) { p.session().state.board.strikeBoxes[n] = v; });
        value(
            QStringLiteral("HazardBoxes(%1)").arg(n),
            [n](MatchBoardPanel& p) { return p.session().state.board.hazardBoxes[n]; },
            [n](MatchBoardPanel& p, int v) { p.session().state.board.hazardBoxes[n] = v; });
    }
}

} // namespace tz
