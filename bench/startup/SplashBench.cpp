// Starts the game as the desktop does and exits as soon as the splash has been painted, so that a
// script can time whole runs from process start to the first picture on screen.
#include "app/Game.h"
#include "media/audio/GameSound.h"
#include "platform/ui/Stage.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Quit once this paint has reached the window.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tz::RealClock clock;
    tz::SeededRandom random;
    tz::DialogAsk ask(nullptr);
    tz::Game game(clock, random, ask, tz::createGameSoundBoard(random, clock), [](int code) { QCoreApplication::exit(code); });
    FirstPaint watcher;
    game.stage().installEventFilter(&watcher);
    game.start();
    return app.exec();
}
