// The panels of the game window answer through their methods on the controls scripts and the
// language pass know by name: each line of the left panel is the label of its name, the name box
// tells a prompt from a name, and the panels' own buttons do what a player's click does.
#include "ScriptRunner.h"
#include "app/Form1.h"
#include "app/LeftPanel.h"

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
