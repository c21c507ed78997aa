/*
 * Tests of the script-facing controls, each built on its own Stage and Form with the controls
 * parented to the form. Properties read back as the text a script would see, clicks sent as a
 * press then a release reach only controls on an enabled window, option buttons on one form clear
 * each other, and a combo box runs onClick only when an item is picked, not when its prompt is
 * set.
 */
#include "Click.h"
#include "platform/ui/Form.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

using namespace tz;
using tz::test::click;

TEST(Controls, PropertiesReadAsScriptsWriteThem)
{
    Stage stage;
    Form f(stage, "Form1");
    auto* l = new Label(&f, "Lblinfo");
    // The left value reads back below as 380, the number given here.
    l->setTwGeometry(380, 6430, 11160, 240);
    l->setForeColor(QColor(0x23, 0x85, 0xC7));
    l->setBold(true);
    l->hide();
    QString v;
    ASSERT_TRUE(l->readProperty("forecolor", v));
    // Colours read as &H00BBGGRR&, so red 0x23, green 0x85 and blue 0xC7 come out as C7 85 23.
    EXPECT_EQ(v, "&H00C78523&");
    l->readProperty("visible", v);
    EXPECT_EQ(v, "false");
    l->readProperty("bold", v);
    EXPECT_EQ(v, "true");
    l->readProperty("left", v);
    EXPECT_EQ(v, "380");
    EXPECT_FALSE(l->readProperty("nonsense", v));
}

TEST(Controls, ClicksReachEnabledControlsOnlyAndOptionButtonsExcludeEachOther)
{
    Stage stage;
    Form f(stage, "Form1");
    f.setTwGeometry(0, 0, 4800, 3000);
    auto* a = new OptionButton(&f, "Option1Agree");
    auto* b = new OptionButton(&f, "Option2Disagree");
    a->setTwGeometry(0, 0, 3000, 300);
    b->setTwGeometry(0, 400, 3000, 300);
    int clicks = 0;
    a->onClick = [&] { ++clicks; };
    f.show();
    click(a);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(a->value());
    click(b);
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    // This disables the window, not the option button, which is why the button's own enabled
    // property still reads true below.
    f.setEnabled(false); // a disabled window ignores the mouse
    click(a);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(a->value());
    QString v;
    a->readProperty("enabled", v);
    EXPECT_EQ(v, "true"); // the control's own switch is untouched
}

TEST(Controls, ADropDownShowsItsPromptUntilAnItemIsPicked)
{
    Stage stage;
    Form f(stage, "Form1");
    auto* c = new ComboBox(&f, "Combo1");
    int picks = 0;
    c->onClick = [&] { ++picks; };
    for (int i = 1; i <= 3; ++i)
        c->addItem(QString("%1 X %1").arg(i + 2), i);
    c->setText("Number  of  Boxes");
    EXPECT_EQ(c->text(), "Number  of  Boxes");
    EXPECT_EQ(picks, 0);
    c->setListIndex(1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(c->text(), "4 X 4");
    EXPECT_EQ(c->itemData(1), 2);
    // An index past the three items changes neither the text nor the pick count.
    c->setListIndex(7); // no such item: nothing happens
    EXPECT_EQ(picks, 1);
}
