/*
 * Checks that the rules panel lays out its two columns of rules and opens and closes over the
 * board. Host owns the stage, the Form2 window, the instruction frame and its background image,
 * and builds the PanelHost whose callbacks write into Host's own fields. The tests read those
 * fields afterwards: effects collects each effect name passed in, and boardEnabled follows each
 * enable or disable call. The panel is built after the host() call and is checked in English (0)
 * and French (-1), before and after its first show().
 */
#include "scores/ui/RulesPanel.h"

#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

using tz::Form;
using tz::Label;
using tz::PanelHost;
using tz::RulesPanel;

namespace
{
struct Host {
    tz::Stage stage;
    Form window{stage, QStringLiteral("Form2")};
    tz::Panel* frame = new tz::Panel(&window, QStringLiteral("FrameInstruct"));
    tz::Image* background = new tz::Image(frame, QStringLiteral("ImgFrameInstrBckpic"));
    bool boardEnabled = true;
    QStringList effects;
    // The lambdas capture this, so a Host must stay where it is while a panel built from its
    // host() is alive. The last three callbacks do nothing in these tests.
    PanelHost host()
    {
        return {window,
                [] { return qint16(0); },
                [this](const QString& e) { effects << e; },
                [this](bool on) { boardEnabled = on; },
                [] {},
                [] {},
                [] {}};
    }
};
} // namespace

// Every rule stays inside the panel, under its title and under the rule before it, in both languages
// and before and after the first opening moves the columns.
TEST(RulesPanel, EveryRuleFitsItsColumnInBothLanguages)
{
    Host h;
    RulesPanel panel(h.host(), h.frame, h.background);
    for (bool opened : {false, true}) {
        if (opened)
            panel.show();
        for (qint16 lang : {qint16(0), qint16(-1)}) {
            panel.applyLanguage(lang);
            for (const auto* column : {&panel.tazzleColumn, &panel.pairsColumn}) {
                // The running bottom starts at the first label of the column, so the first rule
                // checked must begin below it and each later rule below the one before.
                int bottom = column->at(0)->twTop() + column->at(0)->twHeight();
                for (int i = 1; i < column->size(); ++i) {
                    const Label* rule = column->at(i);
                    SCOPED_TRACE(rule->name().toStdString() + (lang ? " fr" : " en") +
                                 (opened ? " opened" : ""));
                    EXPECT_FALSE(rule->caption().isEmpty());
                    EXPECT_GE(rule->twTop(), bottom);
                    bottom = rule->twTop() + rule->twHeight();
                }
                EXPECT_LE(bottom, 5340); // inside the frame drawn round the panel
            }
        }
    }
}

TEST(RulesPanel, OpensOverADisabledBoardAndClosesFromItsBackground)
{
    Host h;
    RulesPanel panel(h.host(), h.frame, h.background);
    panel.show();
    EXPECT_FALSE(h.boardEnabled);
    EXPECT_TRUE(panel.showing());
    EXPECT_EQ(h.window.caption(), "Instructions Tazzle");
    ASSERT_TRUE(h.background->onClick);
    // Calling the background's onClick handler directly stands for the player clicking it, so
    // closing is tested without any event loop.
    h.background->onClick();
    EXPECT_TRUE(h.boardEnabled);
    EXPECT_FALSE(panel.showing());
    // Opening leaves effects empty and closing records exactly these two names, in this order.
    EXPECT_EQ(h.effects, QStringList({"ZelMNU", "ZelZoomCrd"}));
}
