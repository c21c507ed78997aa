// The command line of the game, read with Qt's parser so that --help, --version and the refusals
// look as users expect of any Qt program.
#include "app/core/CommandLine.h"

#include "app/core/ProgramState.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tz
{

CommandLineOutcome readCommandLine(const QStringList& args)
{
    const QString program =
        args.isEmpty() ? QStringLiteral("tazzlepack") : QFileInfo(args.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tazzlepack %1: a casual game pack in English and French, played with the mouse.\n"
                       "TAZZLE and PAIRS on boards of face-down boxes, and three picture puzzles\n"
                       "(Puzzle Mixer, Puzzle Scrambler, JigSaw).")
            .arg(QLatin1String(GameVersion)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the game's version and ends."));
    parser.addOption(help);
    parser.addOption(version);

    CommandLineOutcome outcome;
    if (!parser.parse(args)) {
        outcome.run = false;
        outcome.exitCode = 2;
        outcome.err = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.errorText());
        return outcome;
    }
    if (!parser.positionalArguments().isEmpty()) {
        outcome.run = false;
        outcome.exitCode = 2;
        outcome.err = QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.positionalArguments().first());
        return outcome;
    }
    if (parser.isSet(help)) {
        outcome.run = false;
        // Without an application object (there is none yet: no display is needed for --help) the
        // parser cannot know the program's name.
        outcome.out = parser.helpText().replace(QStringLiteral("<executable_name>"), program) +
                      QStringLiteral("\nScores and downloads are kept in $XDG_DATA_HOME/tazzlepack.\n");
        return outcome;
    }
    if (parser.isSet(version)) {
        outcome.run = false;
        outcome.out = QStringLiteral("tazzlepack %1\n").arg(QLatin1String(GameVersion));
        return outcome;
    }
    return outcome;
}

} // namespace tz
