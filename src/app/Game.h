// The running program: its shared state, its services (clock, random source, sound) and its
// windows, which it loads and unloads as the game goes. The game itself and the scenario runner
// both drive one Game.
#pragma once

#include "app/core/ProgramState.h"
#include "media/SoundBoard.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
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

namespace tz {

class Form;
class Form1;
class Form2;
class Form3;
class FrmPeriod;
class FrmRotate;
class MainScenery;
class FrmUpdate;
class Network;
class Stage;

class Game : public QObject {
    Q_OBJECT
public:
    // The sound board is made by makeSound once the splash is on screen (opening the sound device
    // and loading the soundfont take a while). onEnd is called once when the program ends, with its
    // exit code.
    using SoundFactory = std::function<std::unique_ptr<SoundBoard>()>;
    Game(Clock& clock, Random& random, Ask& ask, SoundFactory makeSound, std::function<void(int)> onEnd);
    ~Game() override;

    // Starts the program as a player does: the about panel loads first and shows as a splash.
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
    Stage& stage() { return *stage_; }
    InstanceLock& instanceLock() { return lock_; }
    // The best level points and the saved campaigns, read from the data folder once per run.
    ScoreBook& scores() { return scores_; }
    // The Save button's offer after a passed DIFFICULT level.
    SaveButton& saveButton() { return saveButton_; }
    // Reads the score files (the first language pass of a run); a result that later cannot be written
    // is said once on the main window's notice line.
    void loadScoreFiles();

    Form1* form1() const;
    Form2* form2() const;
    Form3* form3() const;
    FrmPeriod* library() const;
    FrmRotate* rotation() const;
    // The sceneries of the main board (colours, faces, drawing jobs, the backdrop).
    MainScenery& scenery() { return *scenery_; }
    FrmUpdate* updateWindow() const;
    // A loaded window by its name ("Form1"), or null.
    Form* window(const QString& name) const;

    void loadLibrary();
    void loadMainBoard();
    void loadBackdrop();
    void loadRotation();
    // Unloading runs the window's unload handler, then releases it once the current event is over.
    void unloadMainBoard();
    void unloadLibrary();
    void unloadBackdrop();
    void unloadAbout();
    void unloadRotation();
    // The update window, from an about panel's "Verify Recent Version": opened over the board, or
    // brought to the front when it is open already. Closing it gives the boards the mouse again.
    void loadUpdate();
    void unloadUpdate();

    // What the version check remembers for the rest of the run.
    UpdateMemory update;
    // The network: the game's own on Qt Network unless another was set (tests, scenario scripts).
    Network& network();
    void setNetwork(Network* network) { network_ = network; }

    // Closes every loaded window in the game's fixed order and ends the program.
    void quitAllWindows();
    // Ends the program at once with the given code (no countdown, nothing saved).
    void endProgram(int exitCode);
    bool running() const { return running_; }
    int exitCode() const { return exitCode_; }

    // Requests made to parts of the game that dress or fill windows later (the scenery, the tube
    // rotation, the board set-up, the button-face animation): each is recorded in order.
    void request(const QString& what);
    const QStringList& requests() const { return requests_; }

    // The game's model values by name ("LanguageFlag", "NoticeCycles", "EndCountdown"), read and set
    // as text: what tests and scenario scripts check. Unknown names give nothing / false.
    std::optional<QString> value(const QString& name) const;
    bool setValue(const QString& name, const QString& text);
    QStringList valueNames() const;
    // Adds a model value of a part of the game (set may be empty: read only).
    void defineValue(const QString& name, std::function<std::optional<QString>()> get,
                     std::function<bool(const QString&)> set = {});

private:
    void release(Form* f);
    void dressUpdateFrom(Form1& board);
    void defineValues();
    struct ModelValue {
        std::function<std::optional<QString>()> get;
        std::function<bool(const QString&)> set;
    };
    std::map<QString, ModelValue> values_;

    Clock& clock_;
    Random& random_;
    Ask& ask_;
    SoundFactory makeSound_;
    std::unique_ptr<SoundBoard> sound_;
    std::function<void(int)> onEnd_;
    std::unique_ptr<Stage> stage_;
    InstanceLock lock_;
    ScoreBook scores_{QString()};
    SaveButton saveButton_;
    QPointer<Form1> form1_;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<FrmPeriod> library_;
    QPointer<FrmRotate> rotation_;
    std::unique_ptr<MainScenery> scenery_;
    QPointer<FrmUpdate> update_;
    Network* network_ = nullptr;
    std::unique_ptr<Network> ownNetwork_;
    bool running_ = false;
    int exitCode_ = 0;
    QStringList requests_;
};

}  // namespace tz
