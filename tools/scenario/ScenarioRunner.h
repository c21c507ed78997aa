// Plays a scenario script against the real game windows, in-process, on a virtual clock: one
// command a line, stopping at the first failure with its line number and the actual value.
#pragma once

#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/FileWriter.h"
#include "platform/Random.h"
#include "platform/ui/Ask.h"
#include "update/core/ScriptedNetwork.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace tz
{

class Control;

class ScenarioRunner
{
  public:
    explicit ScenarioRunner(QTextStream& out);
    ~ScenarioRunner();

    // Runs the script's lines; 0 when every line passed, 1 at the first failure.
    int run(const QStringList& lines, const QString& scriptName = QStringLiteral("script"));
    // Runs one command; false with a reason when it fails.
    bool execute(const QString& line, QString& error);

    Game* game() const { return game_.get(); }

  private:
    bool needGame(QString& error) const;
    // A control by its name; with part given, a part a control paints ("FormPuzzShapes.Picture1(7)")
    // answers too: its control is returned and part set to the part's name.
    Control* control(const QString& name, QString& error, QString* part = nullptr) const;
    // A control (or part) the pointer can reach: it and its containers are on show.
    Control* shownControl(const QString& name, QString& error, QString* part = nullptr) const;
    // The control the pointer at pos (inside c) really lands on, with pos in its own pixels; null
    // with a reason when another control covers c there (or, for a part, another part of c).
    Control* reach(Control* c, QPoint& pos, QString& error, const QString& part = {}) const;
    // The control a click or hover line ("NAME [X Y]") points at, and the point in its pixels.
    Control* pointed(const QStringList& args, const QString& command, QPoint& pos, QString& error) const;
    bool read(const QString& target, QString& out, QString& error) const;
    void settle();
    bool cmdClick(const QStringList& args, QString& error);
    bool cmdHover(const QStringList& args, QString& error);
    bool cmdDrag(const QStringList& args, QString& error);
    // The pointer moves onto c: the controls it leaves hear it, as a real pointer's would.
    void pointerTo(Control* c);

    QTextStream& out_;
    VirtualClock clock_;
    SeededRandom seeded_{20261213u};
    ScriptedRandom random_{seeded_};
    ScriptedAsk ask_;
    ScriptedNetwork network_{clock_};
    ScriptedFileWriter writer_;
    std::unique_ptr<Game> game_;
    QPointer<Control> pointer_;
    bool ended_ = false;
    int exitCode_ = 0;
};

} // namespace tz
