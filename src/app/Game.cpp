/*
 * Runs the program's windows and services. load makes a registered kind once and runs its load
 * handler. unload drops the window from the loaded set before its unload handler runs and defers
 * the deletion. closingOrder sorts the kinds by quitOrder with the unordered ones last, and
 * quitAllWindows, endProgram and the destructor all walk that order. The network and files are
 * made on first use unless others were set. start fills the run's state and loads Form2;
 * endProgram acts once and hands the exit code to onEnd.
 */
#include "app/Game.h"

#include "app/Form1.h"

#include "media/ItemStore.h"
#include "media/SoundValues.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/UserSettings.h"
#include "platform/ui/Form.h"
#include "platform/ui/Stage.h"
#include "scores/core/ScoreTexts.h"
#include "update/net/QtNetwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>

namespace tz
{

Game::Game(Clock& clock, Random& random, Ask& ask, SoundFactory makeSound, std::function<void(int)> onEnd)
    : clock_(clock), random_(random), ask_(ask), makeSound_(std::move(makeSound)), onEnd_(std::move(onEnd)),
      stage_(std::make_unique<Stage>())
{
    addProgramValues();
    // From here on, every Control's library picture by name is read from the item store.
    Control::libraryPictureLoader = [](const QString& name) { return ItemStore::libraryPicture(name); };
}

Game::~Game()
{
    // Windows go before the stage that hosts them, the about panel (which owns the sound) last.
    for (const WindowKind* kind : closingOrder()) {
        auto it = loaded_.find(kind->name);
        if (it != loaded_.end())
            delete it->second.data();
    }
}

void Game::addProgramValues()
{
    values_.addInteger(QStringLiteral("LanguageFlag"), state.LanguageFlag);
    values_.addInteger(QStringLiteral("LargeScreen"), state.LargeScreen);
    values_.addText(QStringLiteral("QuitFlag"), state.QuitFlag);
    values_.addText(QStringLiteral("VersionNow"), state.VersionNow);
    values_.addText(QStringLiteral("PlayerName"), state.PlayerName);
    values_.add(QStringLiteral("dataFolderWritable"), [this]() -> std::optional<QString> {
        return state.dataFolderWritable ? QStringLiteral("true") : QStringLiteral("false");
    });
    values_.add(QStringLiteral("Requests"), [this]() -> std::optional<QString> { return requests_.text(); });
    addSoundValues(values_, [this] { return sound_.get(); });
}

bool Game::registerWindow(WindowKind kind)
{
    // Refused: an empty name, no factory, or a name already registered.
    if (kind.name.isEmpty() || !kind.make || kinds_.count(kind.name))
        return false;
    const QString name = kind.name;
    if (!kind.loadedFlag.isEmpty()) {
        // The flag reads "-1" while the window is loaded and "0" otherwise. A flag name already
        // taken refuses the whole kind, before the kind is stored.
        const bool added = values_.add(kind.loadedFlag, [this, name]() -> std::optional<QString> {
            return QString::number(isLoaded(name) ? -1 : 0);
        });
        if (!added)
            return false;
    }
    kinds_.emplace(name, std::move(kind));
    return true;
}

void Game::registerPanel(const QString& windowName, PanelFactory make)
{
    // A null factory is ignored.
    if (make)
        panelKinds_.emplace(windowName, std::move(make));
}

std::vector<std::unique_ptr<WindowPanel>> Game::makePanels(Form& window)
{
    std::vector<std::unique_ptr<WindowPanel>> panels;
    // A multimap keeps equal keys in insertion order, so panels come in registration order; a
    // factory that returns null adds nothing.
    const auto [from, to] = panelKinds_.equal_range(window.name());
    for (auto it = from; it != to; ++it) {
        if (auto p = it->second(*this, window))
            panels.push_back(std::move(p));
    }
    return panels;
}

bool Game::isRegistered(const QString& name) const
{
    return kinds_.count(name) > 0;
}

Form* Game::window(const QString& name) const
{
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

Form* Game::load(const QString& name)
{
    if (Form* f = window(name))
        return f;
    auto kind = kinds_.find(name);
    if (kind == kinds_.end())
        return nullptr;
    Form* f = kind->second.make(*this);
    // Stored before load() runs, so the load handler already finds its own window by name.
    loaded_[name] = f;
    f->load();
    // Returns the lookup rather than f, so if the load handler unloaded its own window, the caller
    // gets null.
    return window(name);
}

void Game::release(Form* f)
{
    // The window may be running the very handler that unloads it: it goes once that returns.
    f->hide();
    f->setEnabled(false);
    f->deleteLater();
}

void Game::unload(const QString& name)
{
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    // The QPointer is null when the Form is already destroyed; such an entry is dropped without
    // calling any handler.
    QPointer<Form> f = it->second;
    // The handler already sees its window as unloaded.
    loaded_.erase(it);
    if (!f)
        return;
    f->unload();
    release(f);
}

std::vector<const WindowKind*> Game::closingOrder() const
{
    std::vector<const WindowKind*> order;
    for (const auto& [name, kind] : kinds_)
        order.push_back(&kind);
    // stable_sort keeps name order among equal places. NotInQuitOrder counts as the int maximum,
    // so places 70, -1 and 10 come out as 10, 70, then the unordered one.
    std::stable_sort(order.begin(), order.end(), [](const WindowKind* a, const WindowKind* b) {
        auto place = [](const WindowKind* k) {
            return k->quitOrder == WindowKind::NotInQuitOrder ? std::numeric_limits<int>::max()
                                                              : k->quitOrder;
        };
        return place(a) < place(b);
    });
    return order;
}

Files& Game::files()
{
    // Made on first use only when no Files was set; one set by setFiles is used instead.
    if (!files_) {
        ownFiles_ = std::make_unique<SystemFiles>();
        files_ = ownFiles_.get();
    }
    return *files_;
}

Network& Game::network()
{
    if (!network_) {
        QtNetwork::Options options;
        // The network writes through the same writer as every other data write.
        options.writer = &writer();
        ownNetwork_ = std::make_unique<QtNetwork>(options);
        network_ = ownNetwork_.get();
    }
    return *network_;
}

void Game::start()
{
    running_ = true;
    state.VersionNow = QString::fromLatin1(GameVersion);
    state.dataFolderWritable = DataFolder::writable();
    // The splash already speaks the language last chosen.
    state.LanguageFlag = UserSettings::language();
    load(QStringLiteral("Form2"));
}

void Game::loadScoreFiles()
{
    // A new score book is made over the data folder. onUnkept is set before load(), and with no
    // Form1 loaded its notice is dropped.
    scores_ = ScoreBook(DataFolder::path(), writer());
    scores_.onUnkept = [this](const WriteResult& why) {
        if (Form1* board = window<Form1>())
            board->ShowNotice(NoticeScheme::Red, unkeptNotice(state.LanguageFlag),
                              unkeptInfo(state.LanguageFlag, why.problem));
    };
    scores_.load();
}

void Game::openSound()
{
    if (!sound_)
        sound_ = makeSound_();
}

void Game::showSplashNow()
{
    stage_->show();
    QWindow* w = stage_->windowHandle();
    QElapsedTimer waited;
    waited.start();
    // Waits at most 200 ms, in waits of up to 5 ms, for the stage to be exposed. User input is
    // left queued meanwhile, and one repaint follows either way.
    while (w && !w->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                        5);
    stage_->repaint();
}

void Game::quitAllWindows()
{
    // Set before any unload, so each unload handler can see that a quit-all is under way.
    state.QuitFlag = QStringLiteral("QuitAll");
    for (const WindowKind* kind : closingOrder()) {
        // Windows outside the quit order, such as the one owning the sound, stay until endProgram.
        if (kind->quitOrder != WindowKind::NotInQuitOrder)
            unload(kind->name);
    }
    endProgram(0);
}

void Game::endProgram(int exitCode)
{
    // A second call does nothing, so onEnd fires at most once per start.
    if (!running_)
        return;
    running_ = false;
    exitCode_ = exitCode;
    // Every kind is walked, the unordered ones last; unload ignores names that are not loaded.
    for (const WindowKind* kind : closingOrder())
        unload(kind->name);
    stage_->hide();
    if (onEnd_)
        onEnd_(exitCode);
}

} // namespace tz
