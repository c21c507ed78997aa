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
    return building::button(parent, name, faceName, face, l, t, w, h);
}

void Form1::buildPlayArea()
{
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
    ImgTube2->takePicture(*ImgTube1);
    FrameTazzle = panel(PictureTazzle, QStringLiteral("FrameTazzle"), 150, 150, 2500, 5775, Qt::white);
    FrameTazzle->hide();
    FrameBoxes = panel(PictureTazzle, QStringLiteral("FrameBoxes"), 2970, 150, 5775, 5775, Qt::white);
    FrameOptions = panel(PictureTazzle, QStringLiteral("FrameOptions"), 9070, 150, 2170, 5775, Qt::white);
}

void Form1::buildOptionsPanel()
{
    Panel* p = FrameOptions;
    Shape2right = new Shape(p, QStringLiteral("Shape2right"), Shape::Kind::RoundedRectangle);
    Shape2right->setTwGeometry(110, 120, 1980, 5550);
    Shape2right->setBorder(QColor(0xC0, 0xC8, 0xD8), 1);
    Shape2right->setTransparent(false);
    Shape2right->setBackColor(Qt::white);
    LabelBckColor2 = label(p, QStringLiteral("LabelBckColor2"), 180, 240, 1820, 5300);
    ShapeRight = new Shape(p, QStringLiteral("ShapeRight"), Shape::Kind::Rectangle);
    ShapeRight->setTwGeometry(0, 0, 2170, 5775);
    ShapeRight->setBorder(QColor(0x90, 0x9C, 0xB8), 3);
    ImgHideOptions =
        image(p, QStringLiteral("ImgHideOptions"), 1900, 40, 195, 195, QStringLiteral("ImgXoutA"));

    // The game buttons stand on faces of their own, which the scenery dresses with the others.
    LblPlayTazzle = building::button(p, QStringLiteral("LblPlayTazzle"), QStringLiteral("ImgPlayTazzle"),
                                     ImgPlayTazzle, 250, 330, 1700, 280, 10, true);
    LblPlayTazzle->tag = QStringLiteral("Tazzle");
    LblPlayPairs = building::button(p, QStringLiteral("LblPlayPairs"), QStringLiteral("ImgPlayPairs"),
                                    ImgPlayPairs, 250, 650, 1700, 280, 10, true);
    LblPlayPuzz = building::button(p, QStringLiteral("LblPlayPuzz"), QStringLiteral("ImgPlayPuzz"),
                                   ImgPlayPuzz, 250, 970, 1700, 280, 10, true);
    FrameChxLevel = panel(p, QStringLiteral("FrameChxLevel"), 200, 1320, 1800, 320, Qt::white);
    FrameChxLevel->setTransparent(true);
    FrameChxLevel->tag = QStringLiteral("EASY");
    LblDifficulty = {label(FrameChxLevel, QStringLiteral("LblDifficulty(0)"), 50, 20, 800, 280, 9, true),
                     label(FrameChxLevel, QStringLiteral("LblDifficulty(1)"), 900, 20, 850, 280, 9)};
    LblChxLevel = label(p, QStringLiteral("LblChxLevel"), 280, 1760, 1650, 240);
    Combo1 = new ComboBox(p, QStringLiteral("Combo1"));
    Combo1->setTwGeometry(280, 2020, 1650, 315);
    Combo1->box()->setFont(QFont(QStringLiteral("Arial"), 7));
    LabelBxsize = label(p, QStringLiteral("LabelBxsize"), 280, 2400, 1650, 220);
    ImgBxsize = {image(p, QStringLiteral("ImgBxsize(0)"), 1400, 2620, 480, 480, QStringLiteral("ImgSqBlu1")),
                 image(p, QStringLiteral("ImgBxsize(1)"), 840, 2680, 420, 420, QStringLiteral("ImgSqBlu1")),
                 image(p, QStringLiteral("ImgBxsize(2)"), 380, 2740, 360, 360, QStringLiteral("ImgSqBlu1"))};
    LabelBxsizex = label(p, QStringLiteral("LabelBxsizex"), 390, 2740, 150, 220, 9, true);
    LabelBxsizex->hide();
    LblTouch = label(p, QStringLiteral("LblTouch"), 280, 3230, 900, 240);
    LblTouching = {label(p, QStringLiteral("LblTouching(0)"), 1150, 3230, 380, 240, 8.25, true),
                   label(p, QStringLiteral("LblTouching(1)"), 1560, 3230, 380, 240)};
    LblNoAllow = label(p, QStringLiteral("LblNoAllow"), 200, 3530, 1800, 440, 8.25, true);
    LblNoAllow->setAlign(Label::Align::Center);
    LblNoAllow->setForeColor(NoticeBlue);
    LblNoAllow->hide();
    for (Label* c : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz, LblDifficulty[0], LblDifficulty[1],
                     LblChxLevel, LabelBxsize, LabelBxsizex, LblTouch, LblTouching[0], LblTouching[1]}) {
        c->setForeColor(TitleBlue);
        if (c != LabelBxsizex && c != LblTouch && c != LblTouching[0] && c != LblTouching[1])
            c->setAlign(Label::Align::Center);
    }
    LblPlayTazzle->setUnderline(true);

    // The four scenery buttons take the panel's whole width: their captions are the longest.
    LblSetColor = button(p, QStringLiteral("LblSetColor"), QStringLiteral("ImgSetColor"), ImgSetColor, 120,
                         4000, 970, 330);
    LblBoardColor = button(p, QStringLiteral("LblBoardColor"), QStringLiteral("ImgBoardColor"), ImgBoardColor,
                           1110, 4000, 970, 330);
    LblImageBacks = button(p, QStringLiteral("LblImageBacks"), QStringLiteral("ImgBckbtn"), ImgBckbtn, 120,
                           4440, 970, 330);
    LblBoardBorder = button(p, QStringLiteral("LblBoardBorder"), QStringLiteral("ImgBoardBorder"),
                            ImgBoardBorder, 1110, 4440, 970, 330);
    LblPix = {
        button(p, QStringLiteral("LblPix(0)"), QStringLiteral("ImgAboutPix"), ImgAboutPix, 500, 5370, 1200,
               330),
        button(p, QStringLiteral("LblPix(1)"), QStringLiteral("ImgPix1"), ImgPix1, 150, 5000, 900, 330),
        button(p, QStringLiteral("LblPix(2)"), QStringLiteral("ImgPix2"), ImgPix2, 1120, 5000, 900, 330)};
    // The set buttons' captions sit where the window places them, centred over their pictures.
    LblPix[1]->setTwGeometry(260, 5040, 680, 250);
    LblPix[2]->setTwGeometry(1230, 5040, 680, 250);
    LblPix[0]->setTwGeometry(540, 5400, 1120, 250);
    LblPix[1]->setUnderline(true);
}

} // namespace tz
