// The game's command line: --help and --version answer and end the program; anything else that is
// not an option of the game is refused. The game itself takes no arguments.
#pragma once

#include <QString>
#include <QStringList>

namespace tz
{

struct CommandLineOutcome {
    bool run = true; // false: the program ends at once with exitCode
    int exitCode = 0;
    QString out; // what goes to standard output
    QString err; // what goes to standard error
};

// args as the program received them, the program's name first.
CommandLineOutcome readCommandLine(const QStringList& args);

} // namespace tz
