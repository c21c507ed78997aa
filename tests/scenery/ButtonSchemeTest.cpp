// The button scheme of the main window's very first board set-up: while no scenery has dressed the
// panels (LblColorChoice's tag still "DO"), the set-up draws one of the 20 schemes, the options
// buttons take its picture and their captions its text colour; the set-ups after it draw none.
#include "PlayedWindows.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "platform/Colors.h"
#include "platform/ui/Shape.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

struct SchemeCase {
    int draw;
    const char* picture;
    const char* colour; // as the forms store it
};

class ButtonScheme : public ::testing::TestWithParam<SchemeCase>, public PlayedWindows
{
  protected:
    void setUpBoard() { runner.game()->parts().board().setUpBoard(); }
    QString shapeCenterBorder()
    {
        auto* shape =
            qobject_cast<Shape*>(runner.game()->window<Form1>()->control(QStringLiteral("ShapeCenter")));
        return shape ? bgrText(shape->borderColor()) : QStringLiteral("(no ShapeCenter)");
    }
    void expectScheme(const QString& picture, const QString& colour)
    {
        for (const char* image : {"ImgBtnChoice", "ImgBoardColor", "ImgBoardBorder", "ImgBckbtn",
                                  "ImgAboutPix", "ImgPix1", "ImgPix2", "ImgSetColor"})
            play(QStringLiteral("expect Form1.%1.picture = %2").arg(QLatin1String(image), picture));
        for (const char* label : {"LblColorChoice", "LblBoardColor", "LblBoardBorder", "LblImageBacks",
                                  "LblPix(0)", "LblPix(1)", "LblPix(2)", "LblSetColor"})
            play(QStringLiteral("expect Form1.%1.forecolor = %2").arg(QLatin1String(label), colour));
        EXPECT_EQ(shapeCenterBorder(), colour);
    }
};

TEST_P(ButtonScheme, TheFirstSetUpDressesTheOptionsButtonsOnceAndLaterSetUpsDrawNothing)
{
    const SchemeCase c = GetParam();
    play("screen 1024 768");
    play("start");
    // The window is loaded; no scenery has dressed it yet.
    play("expect Form1.LblColorChoice.tag = DO");
    // The scheme, then the box size (2: 720) and the level (1 of 5).
    play(QStringLiteral("random %1 2 1").arg(c.draw));
    setUpBoard();
    play("expect BoxSize.value = 720");
    play("expect BoardLevel.value = 1");
    play("expect Form1.LblColorChoice.tag = ");
    expectScheme(QLatin1String(c.picture), QLatin1String(c.colour) + QLatin1Char('&'));

    // The board set up again (another box size, say): no scheme is drawn, the first one stays.
    play("set BoxSize 480");
    play("random 6");
    setUpBoard();
    expectScheme(QLatin1String(c.picture), QLatin1String(c.colour) + QLatin1Char('&'));
    play("expect BoxSize.value = 480");
    // The scripted 6 is still waiting: the next draw of the game takes it.
    EXPECT_EQ(runner.game()->random().draw(20), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonScheme,
    ::testing::Values(SchemeCase{1, "ImgBlubig1", "&H00FFFFC0"}, SchemeCase{7, "ImgSlvrbig", "&H00808080"},
                      SchemeCase{8, "ImgOrngbig1", "&H00C0FFFF"}, SchemeCase{16, "ImgPplbig2", "&H00FFC0FF"},
                      SchemeCase{19, "ImgGrnbig2", "&H00008000"}, SchemeCase{20, "ImgWhtbig", "&H00808080"}),
    [](const auto& info) { return "Draw" + std::to_string(info.param.draw); });

} // namespace
} // namespace tz
