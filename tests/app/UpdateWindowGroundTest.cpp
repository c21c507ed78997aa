// The update window over a board covers the board's boxes with its panel in the middle; around the
// panel the player sees the board waiting beneath, not a blank white page.
#include "ScriptRunner.h"
#include "app/Game.h"
#include "platform/ui/Form.h"
#include "platform/ui/Stage.h"
#include "update/FrmUpdate.h"

#include <gtest/gtest.h>

using namespace tz;

TEST(UpdateWindowGround, AroundItsPanelTheBoardShowsThrough)
{
    ScriptRunner r;
    r.play({"screen 1280 800", "start", "advance 15000", "click Form1.Option1Agree", "click Form1.LblLtsPlay",
            "click Form1.LblPix(0)", "click Form2.LabelGetVer"});
    Game* game = r.runner.game();
    FrmUpdate* update = game->window<FrmUpdate>();
    ASSERT_NE(update, nullptr);
    Stage& stage = game->stage();
    // The window is larger than its panel over the board's boxes: a strip above the panel.
    const QRect panel(update->FrameUpdate->mapTo(&stage, QPoint(0, 0)), update->FrameUpdate->size());
    const QRect window(update->mapTo(&stage, QPoint(0, 0)), update->size());
    ASSERT_GT(panel.top() - window.top(), 20);
    const QRect strip(window.left() + 10, window.top() + 5, window.width() - 20,
                      panel.top() - window.top() - 10);

    const QImage over = stage.snapshot().copy(strip);
    update->QWidget::setVisible(false);
    const QImage beneath = stage.snapshot().copy(strip);
    update->QWidget::setVisible(true);
    int same = 0;
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x)
            same += over.pixel(x, y) == beneath.pixel(x, y);
    EXPECT_EQ(same, over.width() * over.height()) << "the strip around the panel hides the board";
    // And the board beneath is no white page of its own there.
    int white = 0;
    for (int y = 0; y < beneath.height(); ++y)
        for (int x = 0; x < beneath.width(); ++x)
            white += beneath.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_LT(white * 2, beneath.width() * beneath.height());
}
