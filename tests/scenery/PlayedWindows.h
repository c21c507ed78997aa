// The real game windows played by the scenario runner, for the tests that also reach into the game:
// each line must succeed, and a line that fails names itself and the runner's error.
#pragma once

#include "ScenarioRunner.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace tz
{

class PlayedWindows
{
  protected:
    QString output;
    QTextStream out{&output};
    ScenarioRunner runner{out};

    void play(const QString& line)
    {
        QString error;
        ASSERT_TRUE(runner.execute(line, error)) << qPrintable(line + ": " + error);
    }
    // The value a script would print for NAME.PROP.
    QString read(const QString& target)
    {
        QString error;
        const QString line = QStringLiteral("print ") + target;
        output.clear();
        EXPECT_TRUE(runner.execute(line, error)) << qPrintable(line + ": " + error);
        out.flush();
        return output.trimmed().section(QStringLiteral(" = "), 1);
    }
};

} // namespace tz
