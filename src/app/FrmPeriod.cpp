#include "app/FrmPeriod.h"

#include "app/Game.h"
#include "platform/ScreenInfo.h"

namespace tz {

FrmPeriod::FrmPeriod(Game& game) : Form(game.stage(), QStringLiteral("FrmPeriod"))
{
    resizeTw(4800, 3600);
    ImgXoutA = new Image(this, QStringLiteral("ImgXoutA"));
    ImgXoutA->setTwGeometry(120, 120, 165, 165);
    ImgXoutA->setLibraryPicture(QStringLiteral("ImgXoutA"));
    ImgXoutB = new Image(this, QStringLiteral("ImgXoutB"));
    ImgXoutB->setTwGeometry(360, 120, 165, 165);
    ImgXoutB->setLibraryPicture(QStringLiteral("ImgXoutB"));

    // Loading measures the screen: the wider layouts are for screens above 800 x 600.
    game.state.LargeScreen = ScreenInfo::largeScreen(game.state.LargeScreen);
    centreOnScreen();
}

}  // namespace tz
