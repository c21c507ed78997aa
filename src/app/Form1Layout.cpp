// Building the main window: every control at its design place (twips), in its design state.
#include "app/Form1.h"

#include "app/Building.h"
#include "app/Game.h"
#include "app/core/Captions.h"
#include "platform/Clock.h"
#include "platform/Colors.h"

#include <QComboBox>

namespace tz
{

using namespace building;

Label* Form1::button(QWidget* parent, const QString& name, const QString& faceName, Image*& face, int l,
                     int t, int w, int h)
{
    // The form's own button helper hands its arguments unchanged to building::button.
    return building::button(parent, name, faceName, face, l, t, w, h);
}

void Form1::buildPlayArea()
{
    // PictureTazzle starts hidden; its surface, tubes and frames are laid out left to right:
    // FrameTazzle 150 to 2650, tube one from 2790, FrameBoxes from 2970, tube two from 8690, and
    // FrameOptions 9070 to 11240, inside the 11300 twip width.
    PictureTazzle = panel(this, QStringLiteral("PictureTazzle"), 300, 300, 11300, 6080, Qt::white);
    PictureTazzle->hide();
    PictureTile = new Surface(PictureTazzle, QStringLiteral("PictureTile"));
    PictureTile->setBackColor(QColor(0xF4, 0xF6, 0xFA));
    PictureTile->setTwGeometry(0, 0, 11300, 6080);
    PicTube1 = panel(PictureTazzle, QStringLiteral("PicTube1"), 2790, 0, 240, 6080, Qt::white);
    ImgTube1 = image(PicTube1, QStringLiteral("ImgTube1"), 0, 0, 240, 6080);
    itemPicture(ImgTube1, QStringLiteral("TUBEWHT1"));
    PicTube2 = panel(PictureTazzle, QStringLiteral("PicTube2"), 8690, 0, 240, 6080, Qt::white);
    ImgTube2 = image(PicTube2, QStringLiteral("ImgTube2"), 0, 0, 240, 6080);
    // The second tube shows the picture already loaded into the first rather than loading TUBEWHT1
    // again.
    ImgTube2->takePicture(*ImgTube1);
    FrameTazzle = panel(PictureTazzle, QStringLiteral("FrameTazzle"), 150, 150, 2500, 5775, Qt::white);
    FrameTazzle->hide();
    FrameBoxes = panel(PictureTazzle, QStringLiteral("FrameBoxes"), 2970, 150, 5775, 5775, Qt::white);
    FrameOptions = panel(PictureTazzle, QStringLiteral("FrameOptions"), 9070, 150, 2170, 5775, Qt::white);
}

} // namespace tz
