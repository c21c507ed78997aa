// The match board's model values by name, for tests and scenario scripts: the boxes (BoxKind(k),
// BoxImage(k)), the strike and hazard boxes, the board's choices and every counter of a level.
// Setting BoxKind or BoxImage after Begin arranges the board that is then played. They exist while
// the main window is loaded.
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
    qint64 v = 0;
    if (!ModelValues::parseInteger(text, v) || v < -32768 || v > 32767)
        return false;
    out = int(v);
    return true;
}

} // namespace

void MatchBoardPanel::addValues()
{
    auto value = [this](const QString& name, std::function<int()> get, std::function<void(int)> set) {
        ModelValues::Setter setter;
        if (set)
            setter = [set](const QString& text) {
                int v = 0;
                if (!parse(text, v))
                    return false;
                set(v);
                return true;
            };
        values_.add(
            name, [get] { return num(get()); }, setter);
    };
    MatchState& s = session_.state;
    auto counter = [&](const char* name, int& field) {
        value(
            QString::fromLatin1(name), [&field] { return field; }, [&field](int v) { field = v; });
    };
    counter("LevelPoints", s.c.LevelPoints);
    counter("NeededPoints", s.c.NeededPoints);
    counter("Score", s.c.Score);
    counter("Misses", s.c.Misses);
    counter("MissRun", s.c.MissRun);
    counter("MissesToStrike", s.c.MissesToStrike);
    counter("Strikes", s.c.Strikes);
    counter("Hazards", s.c.Hazards);
    counter("Streak", s.c.Streak);
    counter("LastKind", s.c.LastKind);
    counter("BoxesTurned", s.c.BoxesTurned);
    counter("MismatchesToStrike", s.c.MismatchesToStrike);
    counter("MatchesToBonus", s.c.MatchesToBonus);
    counter("PointsLost", s.c.PointsLost);
    counter("BoardLevel", session_.BoardLevel);
    counter("CurrentLevel", session_.CurrentLevel);
    counter("BoxSize", session_.BoxSize);
    counter("ImageSet", session_.ImageSet);
    counter("BonusBox", s.bonusBox);
    value(
        QStringLiteral("TouchingOff"), [this] { return session_.spaced ? -1 : 0; },
        [this](int v) { session_.spaced = v != 0; });
    value(
        QStringLiteral("BoxCount"), [&s] { return s.board.boxCount; }, nullptr);
    value(
        QStringLiteral("PairCount"), [&s] { return s.board.pairCount; }, nullptr);
    value(
        QStringLiteral("HiddenPairFirst"), [&s] { return s.HiddenPairFirst; }, nullptr);
    value(
        QStringLiteral("HiddenPairSecond"), [&s] { return s.HiddenPairSecond; }, nullptr);

    // Per box and per strike: an arranged box is shown at once as the board says.
    auto indexed = [this](const char* name, int last, std::function<int&(int)> field, bool repaint) {
        values_.addIndexed(
            QString::fromLatin1(name), 1, last, [field](int k) { return num(field(k)); },
            [this, field, repaint](int k, const QString& text) {
                int v = 0;
                if (!parse(text, v))
                    return false;
                field(k) = v;
                if (repaint)
                    repaintBoxes();
                return true;
            });
    };
    indexed(
        "BoxKind", MatchMaxBoxes, [&s](int k) -> int& { return s.board.kind[k]; }, true);
    indexed(
        "BoxImage", MatchMaxBoxes, [&s](int k) -> int& { return s.board.image[k]; }, true);
    indexed(
        "StrikeBoxes", 10, [&s](int k) -> int& { return s.board.strikeBoxes[k]; }, false);
    indexed(
        "HazardBoxes", 10, [&s](int k) -> int& { return s.board.hazardBoxes[k]; }, false);
}

namespace
{

// The shell's call for the board set-up, answered by the board of the loaded main window.
class MatchBoardSetup final : public BoardSetup
{
  public:
    explicit MatchBoardSetup(Game& game) : game_(game) {}
    void setUpBoard() override
    {
        if (Form1* f = game_.window<Form1>())
            if (auto* board = f->windowPanel<MatchBoardPanel>())
                board->SetUpBoard();
    }
    void layOutForScreen() override
    {
        if (Form1* f = game_.window<Form1>())
            if (auto* board = f->windowPanel<MatchBoardPanel>())
                board->layOutForScreen();
    }

  private:
    Game& game_;
};

} // namespace

void installMatchBoard(Game& game)
{
    game.registerPanel(QString::fromLatin1(Form1::WindowName),
                       [](Game& g, Form& window) -> std::unique_ptr<WindowPanel> {
                           return std::make_unique<MatchBoardPanel>(static_cast<Form1&>(window), g);
                       });
    game.parts().install(std::make_unique<MatchBoardSetup>(game));
}

} // namespace tz
