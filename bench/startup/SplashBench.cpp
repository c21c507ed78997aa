// Starts the game as the desktop does and exits as soon as the splash has been painted, so that a
// script can time whole runs from process start to the first picture on screen.
#include "app/Game.h"
#include "media/audio/GameSound.h"
#include "platform/ui/Stage.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

namespace
{
class FirstPaint : public QObject
{
  public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The about panel's first paint: the splash is on its way to the screen.
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

  private:
    bool seen_ = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tz::RealClock clock;
    tz::SeededRandom random;
    tz::DialogAsk ask(nullptr);
    tz::Game game(
        clock, random, ask, [&] { return tz::createGameSoundBoard(random, clock); },
        [](int code) { QCoreApplication::exit(code); });
    tz::installGameParts(game);
    FirstPaint watcher;
    // Watch the about panel as soon as it exists: it is the first child the stage gets.
    struct ChildWatch : QObject {
        QObject* paintWatcher;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ChildAdded)
                static_cast<QChildEvent*>(e)->child()->installEventFilter(paintWatcher);
            return false;
        }
    } childWatch;
    childWatch.paintWatcher = &watcher;
    game.stage().installEventFilter(&childWatch);
    game.start();
    return app.exec();
}
