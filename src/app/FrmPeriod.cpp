#include "app/FrmPeriod.h"

#include "app/Game.h"
#include "platform/ScreenInfo.h"

namespace tz {

FrmPeriod::FrmPeriod(Game& game) : Form(game.stage(), QStringLiteral("FrmPeriod")), game_(game)
{
    resizeTw(4800, 3600);
    ImgXoutA = new Image(this, QStringLiteral("ImgXoutA"));
    ImgXoutA->setTwGeometry(120, 120, 165, 165);
    ImgXoutA->setLibraryPicture(QStringLiteral("ImgXoutA"));
    ImgXoutB = new Image(this, QStringLiteral("ImgXoutB"));
    ImgXoutB->setTwGeometry(360, 120, 165, 165);
    ImgXoutB->setLibraryPicture(QStringLiteral("ImgXoutB"));

    // Loading measures the screen: the wider layouts are for screens above 800 x 600.
    game_.state.LargeScreen = ScreenInfo::largeScreen(game_.state.LargeScreen);
    centreOnScreen();
    game_.state.LibraryLoaded = -1;
}

void FrmPeriod::unload()
{
    // The library stays marked loaded when it is released for any reason but the program's end.
    if (game_.state.QuitFlag == QLatin1String("QuitAll"))
        game_.state.LibraryLoaded = 0;
}

}  // namespace tz
