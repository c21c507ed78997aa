// The press catcher: while armed, a press on one of its windows (on any control, a disabled one
// too) runs its action and goes no further; presses elsewhere, and every press once it is
// disarmed, reach their controls.
#include "platform/ui/PressCatcher.h"
#include "Click.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

using namespace tz;

namespace
{
using tz::test::click;

struct TwoWindows : ::testing::Test {
    Stage stage;
    Form splash{stage, "Form2"};
    Form board{stage, "Form1"};
    Label* title = new Label(&splash, "Label30");
    Label* begin = new Label(&board, "LblBegin");
    int hurried = 0;
    int begun = 0;
    PressCatcher catcher{[this] { ++hurried; }};

    TwoWindows()
    {
        splash.setTwGeometry(0, 0, 3000, 3000);
        board.setTwGeometry(3000, 0, 3000, 3000);
        title->setTwGeometry(0, 0, 3000, 300);
        begin->setTwGeometry(0, 0, 3000, 300);
        begin->onClick = [this] { ++begun; };
        splash.show();
        board.show();
    }
};
} // namespace

TEST_F(TwoWindows, APressOnAnArmedWindowRunsTheActionEvenOnADisabledControl)
{
    catcher.arm({&splash});
    splash.setEnabled(false);
    click(title);
    EXPECT_EQ(hurried, 1);
    // The other window's controls take their clicks.
    click(begin);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(hurried, 1);
}

TEST_F(TwoWindows, ThePressGoesNoFurtherWhileArmedAndReachesTheControlOnceDisarmed)
{
    catcher.arm({&splash, &board});
    click(begin);
    EXPECT_EQ(hurried, 1);
    EXPECT_EQ(begun, 0);
    catcher.disarm();
    click(begin);
    EXPECT_EQ(hurried, 1);
    EXPECT_EQ(begun, 1);
}

TEST_F(TwoWindows, TheActionMayDisarmItsOwnCatcher)
{
    // As a board's last opening stage does: the hurry ends the catching, the next press is a click.
    PressCatcher* self = nullptr;
    PressCatcher once{[&] {
        ++hurried;
        self->disarm();
    }};
    self = &once;
    once.arm({&board});
    click(begin);
    EXPECT_EQ(hurried, 1);
    EXPECT_FALSE(once.armed());
    click(begin);
    EXPECT_EQ(hurried, 1);
    EXPECT_EQ(begun, 1);
}
