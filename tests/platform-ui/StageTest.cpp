// The stage is exactly as large as the windows on show, and places each at its screen position.
#include "platform/ui/Stage.h"
#include "platform/ScreenInfo.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace tz;

TEST(Stage, CoversTheWindowsOnShowAndPlacesThemAtTheirScreenPositions)
{
    Stage stage;
    Form a(stage, "A"), b(stage, "B");
    a.setTwGeometry(1500, 3000, 4800, 2775); // 100,200 px; 320 x 185
    b.setTwGeometry(3000, 1500, 3000, 1500); // 200,100 px; 200 x 100
    a.show();
    EXPECT_EQ(stage.geometry(), QRect(100, 200, 320, 185));
    EXPECT_EQ(a.pos(), QPoint(0, 0));
    b.show();
    // a spans 100..420 across and 200..385 down, b 200..400 and 100..200; their union starts at
    // 100,100 and is 320 x 285, so a sits 100 px below the stage top and b 100 px right of its
    // left.
    EXPECT_EQ(stage.geometry(), QRect(100, 100, 320, 285));
    EXPECT_EQ(a.pos(), QPoint(0, 100));
    EXPECT_EQ(b.pos(), QPoint(100, 0));
    a.hide();
    EXPECT_EQ(stage.geometry(), QRect(200, 100, 200, 100));
    b.hide();
    EXPECT_TRUE(stage.isHidden());
}

TEST(Form, KeepsTwipsExactlyAndFindsItsControlsByName)
{
    Stage stage;
    Form f(stage, "Form1");
    f.setTwGeometry(0, 0, 4800, 2775);
    auto* l = new Label(&f, "LblBegin");
    l->setTwGeometry(1880, 2920, 1040, 407); // not a whole number of pixels
    // 407 / 15 is 27.13 pixels: the widget height rounds to 27 while the twip height reads back as
    // set.
    EXPECT_EQ(l->twHeight(), 407);
    EXPECT_EQ(l->height(), 27);
    EXPECT_EQ(f.control("LblBegin"), l);
    EXPECT_EQ(f.control("Nope"), nullptr);
    delete l;
    EXPECT_EQ(f.control("LblBegin"), nullptr);
}

TEST(Form, CentresAndRaisesByAShareOfItsTopOffset)
{
    Stage stage;
    Form f(stage, "Form1");
    f.resizeTw(4800, 2775);
    f.centreOnScreen(0.21);
    const QSize s = ScreenInfo::sizePx();
    // With a 1920 x 1080 screen: top is (16200 - 2775) / 2 = 6712 in integer division, raised by
    // qRound(1409.52) = 1410 to 5302; left is (28800 - 4800) / 2 = 12000.
    const int top = (s.height() * 15 - 2775) / 2;
    EXPECT_EQ(f.twLeft(), (s.width() * 15 - 4800) / 2);
    EXPECT_EQ(f.twTop(), top - qRound(top * 0.21));
}
