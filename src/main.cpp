// Tazzlepack: starts the game on the desktop.
#include "app/Game.h"
#include "app/core/CommandLine.h"
#include "media/audio/GameSound.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DisplayCheck.h"
#include "platform/Random.h"
#include "platform/ui/Ask.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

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

    // Qt would abort without a display it can reach; say what is wrong instead.
    if (const QString problem = tz::displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "tazzlepack: %s\n", qPrintable(problem));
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
                     qPrintable(tz::DataFolder::location()));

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
