// The panels of the game window answer through their methods on the controls scripts and the
// language pass know by name: each line of the left panel is the label of its name, the name box
// tells a prompt from a name, and the panels' own buttons do what a player's click does.
#include "ScriptRunner.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "platform/Twips.h"
#include "platform/ui/Surface.h"

#include <gtest/gtest.h>

using namespace tz;

namespace
{

struct MainWindowPanels : ::testing::Test, ScriptRunner {
    // The game window after PLAY.
    Form1& board()
    {
        play({"screen 1280 800", "start", "advance 15000", "click Form1.Option1Agree",
              "click Form1.LblLtsPlay"});
        Form1* f = runner.game()->window<Form1>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

// Two pictures agree over the room both cover (on the smaller layout the first board's play area
// reaches one column further, over the edge of the right bar, than the play area the options
// panel sets).
bool sameWhereBothReach(const QImage& a, const QImage& b)
{
    const QRect both = a.rect() & b.rect();
    return !both.isEmpty() && a.copy(both) == b.copy(both);
}

} // namespace

TEST_F(MainWindowPanels, EachLineOfTheLeftPanelIsTheLabelOfItsName)
{
    using Line = LeftPanel::Line;
    const struct {
        Line line;
        const char* control;
    } lines[] = {{Line::GameName, "LblTazzle"},  {Line::GameState, "LblTazzle2"}, {Line::Level, "Lblevel"},
                 {Line::NewPoints, "Lblnewpts"}, {Line::Points, "LblPoints"},     {Line::Misses, "Lblmisses"},
                 {Line::Strikes, "LblStrikes"},  {Line::Hazard, "LblHazard"},     {Line::Grade, "LblGrade"},
                 {Line::Congrats, "LblCongrats"}};
    LeftPanel& left = board().leftPanel();
    for (const auto& l : lines) {
        SCOPED_TRACE(l.control);
        const QString name = QString::fromLatin1(l.control);
        left.show(l.line, "caption of " + name);
        left.setTip(l.line, "tip of " + name);
    }
    // Read back only once all are written: a line that wrote another's label shows here.
    for (const auto& l : lines) {
        const QString name = QString::fromLatin1(l.control);
        play({QStringLiteral("expect Form1.%1.caption = caption of %1").arg(name),
              QStringLiteral("expect Form1.%1.tooltip = tip of %1").arg(name)});
    }
}

TEST_F(MainWindowPanels, TheNameBoxTellsAPromptFromAName)
{
    LeftPanel& left = board().leftPanel();
    const struct {
        const char* typed;
        bool prompt;
    } cases[] = {
        {"", true},     {"   ", true},           {"Put Your Name Here", true}, {"Votre Nom Va Ici", true},
        {"Ann", false}, {"Put Your Name", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        play({QStringLiteral("type Form1.TxtNamePlyr %1").arg(QString::fromUtf8(c.typed))});
        EXPECT_EQ(left.namePromptShown(), c.prompt);
    }
}

TEST_F(MainWindowPanels, ATypedNameGoesToItsLabelAndAPromptKeepsTheBox)
{
    board();
    play({"click Form1.LblNamePlyr", "expect Form1.TxtNamePlyr.visible = true",
          "type Form1.TxtNamePlyr Votre Nom Va Ici", "expect Form1.TxtNamePlyr.visible = true",
          "expect Form1.LblNamePlyr.visible = false", "type Form1.TxtNamePlyr Ann",
          "expect Form1.TxtNamePlyr.visible = false", "expect Form1.LblNamePlyr.visible = true",
          "expect Form1.LblNamePlyr.caption = Ann", "expect PlayerName.value = Ann"});
}

TEST_F(MainWindowPanels, PictureSetButtonsChooseTheSetAndTurnToTheirSecondSideInPairs)
{
    board();
    play({"type Form1.TxtNamePlyr Ann"});
    const struct {
        const char* click;
        int set;
    } tazzle[] = {{"LblPix(2)", 2}, {"LblPix(1)", 1}, {"LblPix(1)", 1}},
      pairs[] = {{"LblPix(1)", 1}, {"LblPix(1)", 3}, {"LblPix(2)", 2}, {"LblPix(2)", 4}, {"LblPix(1)", 1}};
    auto clickAndExpect = [this](const auto& step) {
        SCOPED_TRACE(step.click);
        const bool first = step.set == 1 || step.set == 3;
        play({QStringLiteral("click Form1.%1").arg(QLatin1String(step.click)),
              QStringLiteral("expect ImageSet.value = %1").arg(step.set),
              QStringLiteral("expect Form1.LblPix(1).underline = %1").arg(first ? "true" : "false"),
              QStringLiteral("expect Form1.LblPix(2).underline = %1").arg(first ? "false" : "true"),
              "expect Form1.LblPix(1).enabled = true", "expect Form1.LblPix(2).enabled = true"});
    };
    for (const auto& step : tazzle)
        clickAndExpect(step);
    play({"expect Form1.LblPix(1).tooltip = ", "click Form1.LblPlayPairs",
          "expect Form1.LblPlayPairs.underline = true", "expect Form1.LblPlayTazzle.underline = false",
          "expect Form1.LblPlayPuzz.underline = false", "expect Form1.LblPix(1).tooltip = x2",
          "expect Form1.LblPix(2).tooltip = x2"});
    for (const auto& step : pairs)
        clickAndExpect(step);
}

// EASY / DIFFICULT means nothing to the puzzles and changes only between match levels; a refused
// click says why and leaves the setting as it was.
TEST_F(MainWindowPanels, TheDifficultyChangesOnlyBetweenMatchLevels)
{
    board();
    const QStringList easyKept = {"expect Form1.FrameChxLevel.tag = EASY",
                                  "expect Form1.LblDifficulty(0).bold = true",
                                  "expect Form1.LblDifficulty(1).bold = false"};
    play({"type Form1.TxtNamePlyr Ann", "click Form1.LblPlayPuzz", "click Form1.LblDifficulty(1)",
          "expect Form1.LblNoAllow.caption = not available for Puzzle"});
    play(easyKept);
    play({"click Form1.LblPlayTazzle", "click Form1.LblBegin", "click Form1.LblDifficulty(1)",
          "expect Form1.LblNoAllow.caption = Not available - level not over"});
    play(easyKept);
    play({"click Form1.LblQuit", "click Form1.LblDifficulty(1)",
          "expect Form1.LblNoAllow.caption = DIFFICULT Setting Chosen",
          "expect Form1.FrameChxLevel.tag = DIFFICULT", "expect Form1.LblDifficulty(0).bold = false",
          "expect Form1.LblDifficulty(1).bold = true"});
}

// Hiding the options panel narrows the play area and showing it widens it again: the scenery's
// back must cover the room the panel gives back, as it did before, on either layout. Left
// untiled, that room showed the surface's plain colour round the panel.
TEST(MainWindowPlayArea, TheBackRoundTheOptionsPanelIsWholeAgainWhenItShowsAgain)
{
    for (const char* screen : {"1280 800", "800 600"}) {
        SCOPED_TRACE(screen);
        ScriptRunner s;
        s.play({QStringLiteral("screen %1").arg(QLatin1String(screen)), "start", "advance 15000",
                "click Form1.Option1Agree", "click Form1.LblLtsPlay", "advance 3000"});
        Form1* f = s.runner.game()->window<Form1>();
        ASSERT_NE(f, nullptr);
        const auto* back = dynamic_cast<const Surface*>(f->control(QStringLiteral("PictureTile")));
        Control* area = f->control(QStringLiteral("PictureTazzle"));
        const Control* tube = f->control(QStringLiteral("PicTube2"));
        ASSERT_TRUE(back && area && tube);
        // The side of the play area right of the board as painted: the second tube, the options
        // panel and the back round it.
        auto side = [&] {
            const int left = twipsToPx(tube->twLeft());
            return area->grab(QRect(left, 0, area->width() - left, area->height())).toImage();
        };
        const QImage backBefore = back->pixels().copy();
        const QImage sideBefore = side();

        s.play({"click Form1.ImgHideOptions", "advance 3000", "expect Form1.FrameOptions.visible = false",
                "click Form1.LblShowOptions", "advance 3000", "expect Form1.FrameOptions.visible = true"});
        EXPECT_EQ(back->pixelSize(), QSize(twipsToPx(area->twWidth()), twipsToPx(area->twHeight())));
        EXPECT_TRUE(sameWhereBothReach(back->pixels(), backBefore));
        EXPECT_TRUE(sameWhereBothReach(side(), sideBefore));
    }
}
