/*
 * Builds the full-screen backdrop window. The window and its PicBackdrop surface are black, and
 * PicBackdrop is kept beneath everything else. A white, self-sizing picture holder is placed over
 * it, along with six hidden texture tiles and 25 hidden star images taken from the library. The
 * constructor ends with coverScreen, which sizes the window to the screen and then centres the
 * holder, so the holder already has its start picture when it is centred.
 */
#include "app/Form3.h"

#include "app/Game.h"
#include "platform/ScreenInfo.h"
#include "platform/Twips.h"

namespace tz
{

Form3::Form3(Game& game) : Form(game.stage(), QStringLiteral("Form3"))
{
    // The screen is measured again: the backdrop is only for screens above 800 x 600.
    game.state.LargeScreen = ScreenInfo::largeScreen(game.state.LargeScreen);
    setBackColor(Qt::black);
    setEnabled(false);
    PicBackdrop = new Surface(this, QStringLiteral("PicBackdrop"));
    PicBackdrop->setBackColor(Qt::black);
    picSource = new Surface(this, QStringLiteral("picSource"));
    picSource->setAutoSize(true);
    picSource->setBackColor(Qt::white);
    if (const QImage start = Control::libraryPictureLoader
                                 ? Control::libraryPictureLoader(QStringLiteral("Form3.picSource"))
                                 : QImage();
        !start.isNull())
        picSource->setPixels(start, QStringLiteral("Form3.picSource"));
    // Slot 0 is left null so that tile i sits at ImgChxBack[i] for i from 1 to 6.
    ImgChxBack.append(nullptr);
    for (int i = 1; i <= 6; ++i) {
        auto* tile = new Image(this, QStringLiteral("ImgChxBack(%1)").arg(i));
        tile->setLibraryPicture(QStringLiteral("ImgChxBack(%1)").arg(i));
        // Each tile takes its own picture's size, converted from pixels to twips.
        tile->setTwGeometry(0, 0, pxToTwips(tile->picture().width()), pxToTwips(tile->picture().height()));
        tile->hide();
        ImgChxBack.append(tile);
    }
    // Stars 0..24 are all made alike, at 480 x 480 twips with the template picture, so newstar[i]
    // is star i.
    for (int i = 0; i <= 24; ++i) {
        auto* star = new Image(this, QStringLiteral("newstar(%1)").arg(i));
        star->setTwGeometry(0, 0, 480, 480);
        star->setLibraryPicture(QStringLiteral("Form3.newstar(0)"));
        star->hide();
        newstar.append(star);
    }
    coverScreen();
    hide();
    // The holder's colour shows wherever its picture leaves room.
    const int r = game.random().draw(9);
    picSource->setBackColor(r % 3 == 1   ? QColor(142, 191, 221)
                            : r % 3 == 2 ? QColor(185, 217, 234)
                                         : QColor(Qt::white));
}

void Form3::coverScreen()
{
    const QSize s = ScreenInfo::sizePx();
    setTwGeometry(0, 0, pxToTwips(s.width()), pxToTwips(s.height()));
    PicBackdrop->setTwGeometry(0, 0, twWidth(), twHeight());
    // Lowered so that the holder, tiles and stars made before it stay above the backdrop.
    PicBackdrop->lower();
    centreHolder();
}

void Form3::centreHolder()
{
    // Integer halves centre the holder; for example, a window 15360 twips wide and a holder 6000
    // wide put the holder's left edge at 4680.
    picSource->moveTw((twWidth() - picSource->twWidth()) / 2, (twHeight() - picSource->twHeight()) / 2);
}

} // namespace tz
