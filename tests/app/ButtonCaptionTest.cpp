// Button captions stay readable on every face of every scenery, resting or playing under the
// pointer: the caption's painted pixels stand out from the face beneath them.
#include "ScriptRunner.h"
#include "app/Form1.h"
#include "app/LeftPanel.h"
#include "platform/ui/Label.h"
#include "scenery/core/TitleContrast.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tz;

namespace
{

double luminance(QRgb c)
{
    // The luminance contrastRatio compares, through two plain colours.
    return contrastRatio(QColor(c), Qt::black) - 1.0;
}

// How well a caption reads on its face: of the pixels the caption changed, the contrast that the
// best tenth of them reach against the face under them. Text without contrast scores near 1.
double legibility(Label* caption)
{
    QWidget* window = caption->window();
    const QRect box(caption->mapTo(window, QPoint(0, 0)), caption->size());
    const QImage with = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    caption->hide();
    const QImage without = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    caption->show();
    std::vector<double> contrasts;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (std::abs(luminance(a) - luminance(b)) > 0.01)
                contrasts.push_back(contrastRatio(QColor(a), QColor(b)));
        }
    }
    if (contrasts.empty())
        return 1.0;
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[contrasts.size() * 9 / 10];
}

} // namespace

TEST(ButtonCaptions, BeginReadsOnEveryFaceOfEveryScenery)
{
    ScriptRunner r;
    r.play(
        {"screen 1280 800", "start", "advance 15000", "click Form1.Option1Agree", "click Form1.LblLtsPlay"});
    Form1* board = r.runner.game()->window<Form1>();
    ASSERT_NE(board, nullptr);
    Label* begin = &board->leftPanel().beginButton();
    const Image& beginFace = board->leftPanel().beginFace();
    // Families 1..7 (white, orange, gold, pink, purple, green, blue); the fourth draw picks the
    // face variant, the last one of the six animations.
    for (int family = 1; family <= 7; ++family) {
        for (int face = 1; face <= 6; ++face) {
            SCOPED_TRACE(QStringLiteral("family %1, faces %2").arg(family).arg(face).toStdString());
            r.play({QStringLiteral("random %1 1 1 %2 1 1 %2").arg(family).arg(face),
                    "click Form1.LblSetColor", "hover Form1.LabelBckColor 2050 980"});
            EXPECT_GE(legibility(begin), 3.0) << "resting face " << qPrintable(beginFace.pictureName());
            r.play({"hover Form1.LblBegin"});
            for (int frame = 1; frame <= 4; ++frame) {
                r.play({"advance 80"});
                EXPECT_GE(legibility(begin), 3.0) << qPrintable(beginFace.pictureName());
            }
        }
    }
}

// The game window's title, written over the top bar PLAY gives it, reads in whatever scenery the
// start-up drew: its colour is one that needs no correction over that bar.
TEST(ButtonCaptions, TheGameWindowsTitleReadsOverItsBarAfterPlay)
{
    for (int family = 1; family <= 7; ++family) {
        SCOPED_TRACE(QStringLiteral("first draws %1").arg(family).toStdString());
        ScriptRunner r;
        r.play({"screen 1280 800", QStringLiteral("random %1 %1 %1 %1 %1 %1 %1 %1").arg(family), "start",
                "advance 15000", "click Form1.Option1Agree", "click Form1.LblLtsPlay", "advance 3000"});
        Form1* board = r.runner.game()->window<Form1>();
        ASSERT_NE(board, nullptr);
        const Control* titleLine = board->control(QStringLiteral("LblPeriodTtl"));
        const Control* bar = board->control(QStringLiteral("ImgTop"));
        ASSERT_TRUE(titleLine && bar);
        const QColor title = titleLine->foreColor();
        const QVector<QColor> rows = scenery::barRowsUnderTitle(bar->picture());
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(scenery::readableOver(title, rows).name(), title.name())
            << "title " << qPrintable(title.name()) << " over " << qPrintable(bar->pictureName());
    }
}
