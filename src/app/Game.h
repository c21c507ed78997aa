// The running program: its shared state, its services (clock, random source, sound), the requests
// it makes of parts not built yet, its model values, and its windows, which it loads and unloads as
// the game goes. The game itself and the scenario runner both drive one Game.
//
// Windows are registered, not built in: each part registers its windows (a name, a factory, a
// loaded flag and a place in the quit-all order) and its model values when the game is put
// together (installGameParts), so a new window needs no change here.
#pragma once

#include "app/WindowPanel.h"
#include "app/core/PartRequests.h"
#include "app/core/ProgramState.h"
#include "media/SoundBoard.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/ModelValues.h"
#include "platform/Random.h"
#include "platform/ui/Ask.h"
#include "scores/core/SaveButton.h"
#include "scores/core/ScoreBook.h"
#include "update/core/UpdateCheck.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tz
{

class Form;
class Network;
class Files;
class Stage;

// A kind of window the game can load.
struct WindowKind {
    // Not closed by quit-all: the window stays until the program's very end (the about panel,
    // which owns the sound).
    static constexpr int NotInQuitOrder = -1;

    QString name;       // "Form1": the name scripts and other windows know it by
    QString loadedFlag; // "MainBoardLoaded": -1 while loaded, 0 otherwise; empty for none
    // Quit-all closes loaded windows from the lowest place up (rotation 10, puzzle shapes 20,
    // puzzle board 30, picture chooser 40, library 50, update window 60, main board 70,
    // backdrop 80).
    int quitOrder = NotInQuitOrder;
    std::function<Form*(class Game&)> make;
};

class Game : public QObject
{
    Q_OBJECT
  public:
    // The sound board is made by makeSound once the splash is on screen (opening the sound device
    // and loading the soundfont take a while). onEnd is called once when the program ends, with its
    // exit code.
    using SoundFactory = std::function<std::unique_ptr<SoundBoard>()>;
    Game(Clock& clock, Random& random, Ask& ask, SoundFactory makeSound, std::function<void(int)> onEnd);
    ~Game() override;

    // Starts the program as a player does: the first window ("Form2", the about panel) loads and
    // shows as a splash.
    void start();
    // Lets the splash reach the screen before the heavy loading goes on.
    void showSplashNow();
    // Opens the sound side (once).
    void openSound();

    ProgramState state;
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Ask& ask() { return ask_; }
    SoundBoard& sound() { return *sound_; }
    bool soundOpen() const { return sound_ != nullptr; }
    Stage& stage() { return *stage_; }
    InstanceLock& instanceLock() { return lock_; }
    // The best level points and the saved campaigns, read from the data folder once per run.
    ScoreBook& scores() { return scores_; }
    // The Save button's offer after a passed DIFFICULT level.
    SaveButton& saveButton() { return saveButton_; }
    // Reads the score files (the first language pass of a run); a result that later cannot be written
    // is said once on the main window's notice line.
    void loadScoreFiles();

    // The window registry. A name registered twice is refused (false); the first stays.
    bool registerWindow(WindowKind kind);
    bool isRegistered(const QString& name) const;
    // Loads a window by name: made and its load handler run, unless it is loaded already. Null
    // for a name no part registered.
    Form* load(const QString& name);
    // Runs the window's unload handler and releases it once the current event is over; the
    // window counts as unloaded from the moment its handler starts.
    void unload(const QString& name);
    bool isLoaded(const QString& name) const { return window(name) != nullptr; }
    // A loaded window by its name ("Form1"), or null.
    Form* window(const QString& name) const;
    // A loaded window by its type; each window class names itself with a WindowName constant.
    template <typename W> W* window() const
    {
        return qobject_cast<W*>(window(QString::fromLatin1(W::WindowName)));
    }

    // Panels that parts add to a window they do not own ("Form1": the match board). The window
    // makes them, in the order they were registered, when it is made.
    using PanelFactory = std::function<std::unique_ptr<WindowPanel>(Game&, Form&)>;
    void registerPanel(const QString& windowName, PanelFactory make);
    std::vector<std::unique_ptr<WindowPanel>> makePanels(Form& window);

    // What the version check remembers for the rest of the run.
    UpdateMemory update;
    // The network: the game's own on Qt Network unless another was set (tests, scenario scripts).
    Network& network();
    void setNetwork(Network* network) { network_ = network; }
    // The player's own files (the picture chooser's file view): the real file system unless
    // another was set (tests).
    Files& files();
    void setFiles(Files* files) { files_ = files; }
    // Every write of the player's data (scores, progress, settings, the saved picture, the
    // download): the real file system unless another was set (tests, scenario scripts).
    FileWriter& writer() { return writer_ ? *writer_ : systemFileWriter(); }
    void setWriter(FileWriter* writer) { writer_ = writer; }

    // Closes every loaded window in the quit-all order and ends the program.
    void quitAllWindows();
    // Ends the program at once with the given code (no countdown, nothing saved).
    void endProgram(int exitCode);
    bool running() const { return running_; }
    int exitCode() const { return exitCode_; }

    // What the windows ask of parts that dress or fill them; recorded until those parts arrive.
    PartRequests& parts() { return parts_; }
    // Records a request to a part not built yet, in order.
    void request(const QString& what) { requests_.record(what); }
    const QStringList& requests() const { return requests_.entries(); }

    // The model values every part registers by name (see ModelValues).
    ModelValues& values() { return values_; }
    std::optional<QString> value(const QString& name) const { return values_.get(name); }
    bool setValue(const QString& name, const QString& text) { return values_.set(name, text); }
    QStringList valueNames() const { return values_.names(); }

  private:
    void addProgramValues();
    void release(Form* f);
    // The registered kinds in quit-all order, the windows outside it last.
    std::vector<const WindowKind*> closingOrder() const;

    Clock& clock_;
    Random& random_;
    Ask& ask_;
    SoundFactory makeSound_;
    std::unique_ptr<SoundBoard> sound_;
    std::function<void(int)> onEnd_;
    std::unique_ptr<Stage> stage_;
    InstanceLock lock_;
    std::map<QString, WindowKind> kinds_;
    std::map<QString, QPointer<Form>> loaded_;
    std::multimap<QString, PanelFactory> panelKinds_;
    ModelValues values_;
    RequestLog requests_;
    PartRequests parts_{requests_};
    ScoreBook scores_{QString()};
    SaveButton saveButton_;
    Network* network_ = nullptr;
    std::unique_ptr<Network> ownNetwork_;
    Files* files_ = nullptr;
    std::unique_ptr<Files> ownFiles_;
    FileWriter* writer_ = nullptr;
    bool running_ = false;
    int exitCode_ = 0;
};

// Puts the game together: every part registers its windows, panels and model values. Defined by
// the program's parts list (src/parts/), which links every part.
void installGameParts(Game& game);

} // namespace tz
