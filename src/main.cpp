// Tazzlepack: starts the game on the desktop.
#include "app/Game.h"
#include "app/core/CommandLine.h"
#include "media/audio/GameSound.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"
#include "platform/ui/Ask.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort; say what is missing instead.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    // --help and --version answer before anything needs a display.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const tz::CommandLineOutcome line = tz::readCommandLine(args);
    std::fputs(qPrintable(line.out), stdout);
    std::fputs(qPrintable(line.err), stderr);
    if (!line.run)
        return line.exitCode;

    if (!displayAvailable()) {
        std::fprintf(stderr, "tazzlepack: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                             "start the game from a desktop session.\n");
        return 2;
    }
    // The sound library would otherwise catch SIGTERM and SIGINT, and a session logout or Ctrl+C
    // would not end the game.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tazzlepack"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tazzlepack"));
    QApplication::setQuitOnLastWindowClosed(false);

    if (!tz::DataFolder::writable())
        std::fprintf(stderr, "tazzlepack: the data folder %s cannot be written; scores will not be kept.\n",
                     qPrintable(tz::DataFolder::path()));

    tz::RealClock clock;
    tz::SeededRandom random;
    // Questions are asked over the game's own window.
    tz::DialogAsk ask(nullptr);
    tz::Game game(
        clock, random, ask, [&] { return tz::createGameSoundBoard(random, clock); },
        [](int code) { QCoreApplication::exit(code); });
    tz::installGameParts(game);
    game.start();
    return app.exec();
}
