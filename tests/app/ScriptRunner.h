// A scenario runner for the tests that play the real windows: each script line must succeed, and
// a line that fails names itself and the runner's error.
#pragma once

#include "ScenarioRunner.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTextStream>

struct ScriptRunner {
    QString output;
    QTextStream out{&output};
    tz::ScenarioRunner runner{out};

    void play(const QStringList& lines)
    {
        for (const QString& line : lines) {
            QString error;
            ASSERT_TRUE(runner.execute(line, error)) << qPrintable(line + ": " + error);
        }
    }
};
