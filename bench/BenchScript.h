// Scenario lines for the benchmarks that play the real windows: a line that fails ends the run at
// once with its error, since a figure measured past a failed step would mean nothing.
#pragma once

#include "ScenarioRunner.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace tz::bench
{

inline void runOrAbort(ScenarioRunner& runner, const QString& line)
{
    QString error;
    if (!runner.execute(line, error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(line), qPrintable(error));
        std::abort();
    }
}

inline void runOrAbort(ScenarioRunner& runner, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        runOrAbort(runner, QString::fromUtf8(line));
}

} // namespace tz::bench
