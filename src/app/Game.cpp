#include "app/Game.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/FrmPeriod.h"
#include "media/ItemStore.h"
#include "platform/DataFolder.h"
#include "scores/core/ScoreTexts.h"
#include "platform/ui/Stage.h"
#include "scenery/FrmRotate.h"
#include "scenery/MainScenery.h"
#include "update/FrmUpdate.h"
#include "update/net/QtNetwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace tz {

Game::Game(Clock& clock, Random& random, Ask& ask, SoundFactory makeSound, std::function<void(int)> onEnd)
    : clock_(clock), random_(random), ask_(ask), makeSound_(std::move(makeSound)), onEnd_(std::move(onEnd)),
      stage_(std::make_unique<Stage>())
{
    defineValues();
    scenery_ = std::make_unique<MainScenery>(*this);
    Control::libraryPictureLoader = [](const QString& name) { return ItemStore::libraryPicture(name); };
}

Game::~Game()
{
    // Windows go before the stage that hosts them.
    for (Form* f : std::initializer_list<Form*>{rotation_, update_, form1_, form3_, library_, form2_})
        delete f;
}

Form1* Game::form1() const { return form1_; }
Form2* Game::form2() const { return form2_; }
Form3* Game::form3() const { return form3_; }
FrmPeriod* Game::library() const { return library_; }
FrmRotate* Game::rotation() const { return rotation_; }
FrmUpdate* Game::updateWindow() const { return update_; }

Network& Game::network()
{
    if (!network_) {
        ownNetwork_ = std::make_unique<QtNetwork>();
        network_ = ownNetwork_.get();
    }
    return *network_;
}

void Game::start()
{
    running_ = true;
    state.VersionNow = QString::fromLatin1(GameVersion);
    form2_ = new Form2(*this);
    form2_->load();
}

void Game::loadScoreFiles()
{
    scores_ = ScoreBook(DataFolder::path());
    scores_.onUnkept = [this] {
        if (form1_)
            form1_->ShowNotice(NoticeScheme::Red, unkeptNotice(state.LanguageFlag), unkeptInfo(state.LanguageFlag));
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
    while (w && !w->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 5);
    stage_->repaint();
}

Form* Game::window(const QString& name) const
{
    for (Form* f : std::initializer_list<Form*>{form1_, form2_, form3_, library_, rotation_, update_}) {
        if (f && f->name() == name)
            return f;
    }
    return nullptr;
}

void Game::loadLibrary()
{
    if (!library_)
        library_ = new FrmPeriod(*this);
}

void Game::loadMainBoard()
{
    if (form1_)
        return;
    form1_ = new Form1(*this);
    form1_->load();
}

void Game::loadBackdrop()
{
    if (!form3_)
        form3_ = new Form3(*this);
}

void Game::loadRotation()
{
    if (!rotation_)
        rotation_ = new FrmRotate(*this);
}

void Game::release(Form* f)
{
    // The window may be running the very handler that unloads it: it goes once that returns.
    f->hide();
    f->setEnabled(false);
    f->deleteLater();
}

namespace {
// Runs a window's unload handler and lets it go; the slot is emptied first, so that the handler
// already sees the window as unloaded.
template <typename W> void unloadWindow(QPointer<W>& slot, const std::function<void(Form*)>& release)
{
    if (W* f = slot) {
        slot = nullptr;
        f->unload();
        release(f);
    }
}
}  // namespace

void Game::unloadMainBoard() { unloadWindow(form1_, [this](Form* f) { release(f); }); }
void Game::unloadLibrary() { unloadWindow(library_, [this](Form* f) { release(f); }); }
void Game::unloadBackdrop() { unloadWindow(form3_, [this](Form* f) { release(f); }); }
void Game::unloadAbout() { unloadWindow(form2_, [this](Form* f) { release(f); }); }
void Game::unloadRotation() { unloadWindow(rotation_, [this](Form* f) { release(f); }); }
void Game::unloadUpdate()
{
    if (!update_)
        return;
    unloadWindow(update_, [this](Form* f) { release(f); });
    state.UpdateLoaded = 0;
    if (state.QuitFlag == QLatin1String("QuitAll"))
        return;
    // The boards take the mouse again; the banner that pointed to the update window goes.
    if (Form1* board = form1_) {
        board->setEnabled(true);
        board->Labelshowform2->hide();
    }
}

void Game::quitAllWindows()
{
    state.QuitFlag = QStringLiteral("QuitAll");
    if (rotation_)
        unloadRotation();
    // The fixed order: rotation, puzzle shapes, puzzle board, picture chooser, library, update
    // window, main board, backdrop. Windows not built into this game are never loaded.
    if (state.LibraryLoaded == -1)
        unloadLibrary();
    if (state.UpdateLoaded == -1)
        unloadUpdate();
    if (state.MainBoardLoaded == -1)
        unloadMainBoard();
    if (state.BackdropLoaded == -1)
        unloadBackdrop();
    endProgram(0);
}

void Game::endProgram(int exitCode)
{
    if (!running_)
        return;
    running_ = false;
    exitCode_ = exitCode;
    unloadRotation();
    unloadUpdate();
    unloadMainBoard();
    unloadBackdrop();
    unloadLibrary();
    unloadAbout();
    stage_->hide();
    if (onEnd_)
        onEnd_(exitCode);
}

void Game::request(const QString& what) { requests_ << what; }

void Game::defineValue(const QString& name, std::function<std::optional<QString>()> get,
                       std::function<bool(const QString&)> set)
{
    values_[name] = {std::move(get), std::move(set)};
}

}  // namespace tz
