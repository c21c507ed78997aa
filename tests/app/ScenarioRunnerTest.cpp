// The scenario runner's pointer goes where a player's would: through the stage's hit test.
#include "ScenarioRunner.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace
{

struct RunnerOutcome {
    int code;
    QString output;
};

RunnerOutcome play(const QStringList& lines)
{
    QString text;
    QTextStream out(&text);
    tz::ScenarioRunner runner(out);
    const int code = runner.run(lines);
    out.flush();
    return {code, text};
}

const QStringList ToPlay = {"screen 1024 768", "start", "advance 15000", "click Form1.Option1Agree"};

} // namespace

TEST(ScenarioRunnerPointer, ACoveredControlGetsNoClick)
{
    // PLAY's face picture lies under its caption: a click there reaches the caption, not the face.
    const RunnerOutcome covered =
        play(ToPlay + QStringList{"click Form1.ImgLtsPlay", "expect TuneWanted.value = "});
    EXPECT_EQ(covered.code, 1);
    EXPECT_TRUE(covered.output.contains("ImgLtsPlay is covered there by Form1.LblLtsPlay"))
        << qPrintable(covered.output);

    const RunnerOutcome onTop = play(ToPlay + QStringList{"random 4", "click Form1.LblLtsPlay",
                                                          "expect TuneWanted.value = prdrondo1m27s"});
    EXPECT_EQ(onTop.code, 0) << qPrintable(onTop.output);
}

TEST(ScenarioRunnerPointer, APointWhereTheControlShowsReachesIt)
{
    // The face shows beside the caption (the caption starts 60 twips in): there it is reached.
    const RunnerOutcome beside = play(ToPlay + QStringList{"hover Form1.ImgLtsPlay 20 230"});
    EXPECT_EQ(beside.code, 0) << qPrintable(beside.output);
    const RunnerOutcome hidden = play({"start", "click Form1.LblLtsPlay"});
    EXPECT_EQ(hidden.code, 1);
    EXPECT_TRUE(hidden.output.contains("not on show")) << qPrintable(hidden.output);
}
