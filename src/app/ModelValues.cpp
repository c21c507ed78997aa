// The game's model values by name, for tests and scenario scripts: the program-wide state, the
// main window's counters and the sound requests.
#include "app/Form1.h"
#include "app/Game.h"
#include "update/FrmUpdate.h"

namespace tz {

namespace {
// Every getter hands back its number as decimal text; the optional lets the same getter type
// report an absent source as nullopt.
std::optional<QString> num(qint64 v) { return QString::number(v); }

// Surrounding whitespace is ignored: " 42 " parses, while "4x" or an empty text fails, and callers
// only use out on success.
bool parseInt(const QString& text, qint64& out)
{
    bool ok = false;
    out = text.trimmed().toLongLong(&ok);
    return ok;
}

// The setter holds the field by reference, so each write lands straight in it. The parsed 64-bit
// value is cast to T as it is, so for a qint16 field "70000" is accepted and stored as 4464 on the
// usual two's-complement targets.
template <typename T> std::function<bool(const QString&)> setInt(T& field)
{
    return [&field](const QString& text) {
        qint64 v;
        if (!parseInt(text, v))
            return false;
        field = static_cast<T>(v);
        return true;
    };
}

// Text setters accept any string and never report failure.
std::function<bool(const QString&)> setText(QString& field)
{
    return [&field](const QString& text) {
        field = text;
        return true;
    };
}
}  // namespace

// Each name maps to a getter and setter pair. A null setter makes the value read-only, so setValue
// returns false for it, and a getter that returns nullopt means the value's source is not there at
// the moment. Assigning through values_[name] means a name registered twice keeps only its last
// pair.
void Game::defineValues()
{
    // The lambdas hold references to the fields, so a read always sees the field's current value
    // and a write changes the field itself.
    auto integer = [this](const char* name, qint16& field) {
        values_[QString::fromLatin1(name)] = {[&field] { return num(field); }, setInt(field)};
    };
    auto text = [this](const char* name, QString& field) {
        values_[QString::fromLatin1(name)] = {[&field]() -> std::optional<QString> { return field; }, setText(field)};
    };
    integer("LanguageFlag", state.LanguageFlag);
    integer("LargeScreen", state.LargeScreen);
    integer("MainBoardLoaded", state.MainBoardLoaded);
    integer("LibraryLoaded", state.LibraryLoaded);
    integer("BackdropLoaded", state.BackdropLoaded);
    text("QuitFlag", state.QuitFlag);
    text("VersionNow", state.VersionNow);
    text("PlayerName", state.PlayerName);
    integer("UpdateLoaded", state.UpdateLoaded);
    // The version check's memory, and the check step of the update window while it is open.
    text("SiteVersion", update.SiteVersion);
    text("ConnectionState", update.ConnectionState);
    text("VersionKnown", update.VersionKnown);
    text("AboutGameName", update.AboutGameName);
    // CheckStep is read-only and reads as absent unless update_ is set.
    values_[QStringLiteral("CheckStep")] = {[this]() -> std::optional<QString> {
                                                if (!update_)
                                                    return std::nullopt;
                                                return num(update_->model().checkStep());
                                            },
                                            nullptr};
    // The sound board's texts, once it is open.
    auto sound = [this](const char* name, QString SoundBoard::*field) {
        // The pointer to member lets one lambda serve all three SoundBoard texts. Both getter and
        // setter test sound_ on every call, so the names stay registered while the board is
        // closed: reads give nullopt and writes return false.
        values_[QString::fromLatin1(name)] = {[this, field]() -> std::optional<QString> {
                                                  if (!sound_)
                                                      return std::nullopt;
                                                  return (*sound_).*field;
                                              },
                                              [this, field](const QString& t) {
                                                  if (!sound_)
                                                      return false;
                                                  (*sound_).*field = t;
                                                  return true;
                                              }};
    };
    sound("SoundName", &SoundBoard::SoundName);
    sound("TuneWanted", &SoundBoard::TuneWanted);
    sound("MusicRequest", &SoundBoard::MusicRequest);
    values_[QStringLiteral("MusicContext")] = {[this]() -> std::optional<QString> {
                                                   if (!sound_)
                                                       return std::nullopt;
                                                   return musicContextText(sound_->Context);
                                               },
                                               nullptr};

    // The main window's values exist while it is loaded.
    auto board = [this](const char* name, std::function<qint64(Form1&)> get, std::function<void(Form1&, qint64)> set) {
        // Board values call get on form1_ at each read. A write fails when form1_ is null, when no
        // set was given, or when the text does not parse.
        values_[QString::fromLatin1(name)] = {
            [this, get]() -> std::optional<QString> {
                if (!form1_)
                    return std::nullopt;
                return num(get(*form1_));
            },
            [this, set](const QString& t) {
                qint64 v;
                if (!form1_ || !set || !parseInt(t, v))
                    return false;
                set(*form1_, v);
                return true;
            }};
    };
    // SetupTick and HoverBox are stored through quint8, so writing 300 keeps 44.
    board("SetupTick", [](Form1& f) { return f.SetupTick; }, [](Form1& f, qint64 v) { f.SetupTick = quint8(v); });
    board("ScreenWidthPx", [](Form1& f) { return f.ScreenWidthPx; }, [](Form1& f, qint64 v) { f.ScreenWidthPx = int(v); });
    board("ScreenHeightPx", [](Form1& f) { return f.ScreenHeightPx; }, [](Form1& f, qint64 v) { f.ScreenHeightPx = int(v); });
    board("HoverBox", [](Form1& f) { return f.HoverBox; }, [](Form1& f, qint64 v) { f.HoverBox = quint8(v); });
    board("NoticeLevel", [](Form1& f) { return f.notice().level(); }, nullptr);
    board("NoticePattern", [](Form1& f) { return f.notice().pattern(); }, nullptr);
    board("NoticeCycles", [](Form1& f) { return f.notice().cycles(); }, nullptr);
    board("EndCountdown", [](Form1& f) { return f.countdown().count(); }, nullptr);
    values_[QStringLiteral("ActiveGameTag")] = {[this]() -> std::optional<QString> {
                                                    if (!form1_)
                                                        return std::nullopt;
                                                    return form1_->ActiveGameTag();
                                                },
                                                nullptr};
    // The best level points of both games, from the score book. Setting one offers it as a level end
    // does: a higher value is kept and written at once.
    for (int n = 1; n <= ScoreBook::Levels; ++n) {
        for (const MatchGame g : {MatchGame::Tazzle, MatchGame::Pairs}) {
            const QString name = QStringLiteral("%1Best(%2)").arg(g == MatchGame::Tazzle ? "Tazzle" : "Pairs").arg(n);
            values_[name] = {[this, g, n] { return num(scores_.best(g, n)); },
                             [this, g, n](const QString& t) {
                                 qint64 v;
                                 if (!parseInt(t, v))
                                     return false;
                                 scores_.offer(g, n, int(v));
                                 return true;
                             }};
        }
    }
    // The saved campaigns: the level to play next and the score ("4 517").
    for (const MatchGame g : {MatchGame::Tazzle, MatchGame::Pairs}) {
        // Read-only: the level and the score joined by one space.
        values_[g == MatchGame::Tazzle ? QStringLiteral("TazzleSaved") : QStringLiteral("PairsSaved")] = {
            [this, g]() -> std::optional<QString> {
                const CampaignProgress p = scores_.progress(g);
                return QStringLiteral("%1 %2").arg(p.level).arg(p.score);
            },
            nullptr};
    }
    // The Save button's offer: "" or the game, the level to play next and the score ("Tazzle 4 517"),
    // which a passed DIFFICULT level sets; "4 517" offers it for the selected game.
    values_[QStringLiteral("SaveOffer")] = {
        [this]() -> std::optional<QString> {
            if (!saveButton_.offering())
                return QString();
            const CampaignProgress p = saveButton_.offeredProgress();
            return QStringLiteral("%1 %2 %3")
                .arg(saveButton_.offeredGame() == MatchGame::Tazzle ? QLatin1String("Tazzle") : QLatin1String("Pairs"))
                .arg(p.level)
                .arg(p.score);
        },
        [this](const QString& t) {
            // Trace: "Pairs 4 517" gives Pairs, level 4, score 517. For "4 517" the game comes
            // from the window's tag, which means Pairs only when that tag is "Paires". After the
            // optional game name, exactly two parts must remain. The level must lie within
            // 1..ScoreBook::Levels, and both parts must parse as whole numbers.
            QStringList parts = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!form1_ || parts.isEmpty())
                return false;
            MatchGame g = form1_->ActiveGameTag() == QLatin1String("Paires") ? MatchGame::Pairs : MatchGame::Tazzle;
            if (parts[0] == QLatin1String("Tazzle") || parts[0] == QLatin1String("Pairs"))
                g = parts.takeFirst() == QLatin1String("Pairs") ? MatchGame::Pairs : MatchGame::Tazzle;
            bool okLevel = false, okScore = false;
            if (parts.size() != 2)
                return false;
            const CampaignProgress p{parts[0].toInt(&okLevel), parts[1].toInt(&okScore)};
            if (!okLevel || !okScore || p.level < 1 || p.level > ScoreBook::Levels)
                return false;
            form1_->offerSave(g, p);
            return true;
        }};
    // Requests can always be read; Sounds reads as absent while the sound board is closed.
    values_[QStringLiteral("Requests")] = {[this]() -> std::optional<QString> { return requests_.join(QLatin1String("; ")); },
                                           nullptr};
    values_[QStringLiteral("Sounds")] = {
        [this]() -> std::optional<QString> {
            if (!sound_)
                return std::nullopt;
            return sound_->requests().join(QLatin1String("; "));
        },
        nullptr};
}

// An unknown name, an entry without a getter and a source that is currently missing all read as
// nullopt.
std::optional<QString> Game::value(const QString& name) const
{
    auto it = values_.find(name);
    if (it == values_.end() || !it->second.get)
        return std::nullopt;
    return it->second.get();
}

// Returns false for an unknown name or a read-only entry, and otherwise passes on the setter's own
// answer.
bool Game::setValue(const QString& name, const QString& text)
{
    auto it = values_.find(name);
    if (it == values_.end() || !it->second.set)
        return false;
    return it->second.set(text);
}

// Every registered name is listed, including those whose source is missing at the moment.
QStringList Game::valueNames() const
{
    QStringList out;
    for (const auto& [k, v] : values_)
        out << k;
    return out;
}

}  // namespace tz
