// The game's model values by name, for tests and scenario scripts: the program-wide state, the
// main window's counters and the sound requests.
#include "app/Form1.h"
#include "app/Game.h"

namespace tz {

namespace {
std::optional<QString> num(qint64 v) { return QString::number(v); }

bool parseInt(const QString& text, qint64& out)
{
    bool ok = false;
    out = text.trimmed().toLongLong(&ok);
    return ok;
}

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

std::function<bool(const QString&)> setText(QString& field)
{
    return [&field](const QString& text) {
        field = text;
        return true;
    };
}
}  // namespace

void Game::defineValues()
{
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
    values_[QStringLiteral("dataFolderWritable")] = {
        [this]() -> std::optional<QString> { return state.dataFolderWritable ? QStringLiteral("true") : QStringLiteral("false"); },
        nullptr};
    // The sound board's texts, once it is open.
    auto sound = [this](const char* name, QString SoundBoard::*field) {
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

std::optional<QString> Game::value(const QString& name) const
{
    auto it = values_.find(name);
    if (it == values_.end() || !it->second.get)
        return std::nullopt;
    return it->second.get();
}

bool Game::setValue(const QString& name, const QString& text)
{
    auto it = values_.find(name);
    if (it == values_.end() || !it->second.set)
        return false;
    return it->second.set(text);
}

QStringList Game::valueNames() const
{
    QStringList out;
    for (const auto& [k, v] : values_)
        out << k;
    return out;
}

}  // namespace tz
