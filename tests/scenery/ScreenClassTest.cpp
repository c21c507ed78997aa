// A screen of another class under the open game window: the window is laid out for it as its
// options panel stands, with no refusal and no sound, also with PUZZLE chosen while the panel is
// hidden (where a click on the hide box would be refused with a notice).
#include "PlayedWindows.h"
#include "app/Game.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

class ScreenClass : public ::testing::Test, public PlayedWindows
{
};

TEST_F(ScreenClass, PuzzleChosenWithTheOptionsHiddenIsLaidOutQuietly)
{
    for (const char* line : {"screen 1920 1080", "start", "advance 1500", "random 6 1 2 1 1 4 3",
                             "advance 13500", "click Form1.Option1Agree", "click Form1.LblLtsPlay",
                             "click Form1.ImgHideOptions", "expect Form1.width = 10020"})
        play(QString::fromLatin1(line));
    runner.game()->state.mainWindow.activeGame = ActiveGame::Puzzle;
    const QString notice = read("Form1.LblNoAllow.caption");
    const QString sounds = read("Sounds.value");
    ASSERT_NE(notice, QStringLiteral("not available for Puzzle"));

    play("screen 800 600");
    play("expect Form1.width = 9660");
    play("expect Form1.left = 1170");
    play("expect Form1.PictureTile.width = 9060");
    EXPECT_EQ(read("Form1.LblNoAllow.caption"), notice);
    EXPECT_EQ(read("Sounds.value"), sounds);
    play("expect Form1.enabled = true");
}

} // namespace
} // namespace tz
