/*
 * Builds and lays out the play area in twips: one hidden white surface holding a tiling surface,
 * two tube panels with their images, and three frames. The constructor gives the narrow layout.
 * placeForScreen, frameFirstBoard and showOptionsFrame then move and resize these children, and
 * whenever one of them changes the surface's size the tiling surface is resized to match it. The
 * pointer hooks attach one handler to a frame and to both surfaces behind it.
 */
#include "app/PlayAreaPanel.h"

#include "app/Building.h"
#include "app/Form1.h"
#include "platform/ui/Surface.h"

namespace tz
{

using namespace building;

PlayAreaPanel::PlayAreaPanel(Form1& window)
{
    PictureTazzle = panel(&window, QStringLiteral("PictureTazzle"), 300, 300, 11300, 6080, Qt::white);
    PictureTazzle->hide();
    PictureTile = new Surface(PictureTazzle, QStringLiteral("PictureTile"));
    PictureTile->setBackColor(QColor(0xF4, 0xF6, 0xFA));
    PictureTile->setTwGeometry(0, 0, 11300, 6080);
    PicTube1 = panel(PictureTazzle, QStringLiteral("PicTube1"), 2790, 0, 240, 6080, Qt::white);
    ImgTube1 = image(PicTube1, QStringLiteral("ImgTube1"), 0, 0, 240, 6080);
    itemPicture(ImgTube1, QStringLiteral("TUBEWHT1"));
    PicTube2 = panel(PictureTazzle, QStringLiteral("PicTube2"), 8690, 0, 240, 6080, Qt::white);
    ImgTube2 = image(PicTube2, QStringLiteral("ImgTube2"), 0, 0, 240, 6080);
    // ImgTube2 shows the picture ImgTube1 was just given, so this line must follow the itemPicture
    // call above.
    ImgTube2->takePicture(*ImgTube1);
    FrameTazzle = panel(PictureTazzle, QStringLiteral("FrameTazzle"), 150, 150, 2500, 5775, Qt::white);
    FrameTazzle->hide();
    FrameBoxes = panel(PictureTazzle, QStringLiteral("FrameBoxes"), 2970, 150, 5775, 5775, Qt::white);
    FrameOptions = panel(PictureTazzle, QStringLiteral("FrameOptions"), 9070, 150, 2170, 5775, Qt::white);
}

bool PlayAreaPanel::shown() const
{
    return PictureTazzle->shown();
}

void PlayAreaPanel::open()
{
    PictureTazzle->show();
    PictureTazzle->raise();
}

void PlayAreaPanel::raise()
{
    PictureTazzle->raise();
}

void PlayAreaPanel::placeForScreen(bool largeScreen)
{
    const bool big = largeScreen;
    FrameTazzle->setTwLeft(150);
    FrameBoxes->setTwLeft(big ? 3140 : 2970);
    FrameOptions->setTwLeft(big ? 9410 : 9070);
    // Only each tube's left edge and width change; top and height stay as built. Large screen:
    // tube 1 at 2800 and tube 2 at 8900, both 360 wide. Otherwise 2790 and 8690, both 240 wide.
    PicTube1->setTwGeometry(big ? 2800 : 2790, PicTube1->twTop(), big ? 360 : 240, PicTube1->twHeight());
    PicTube2->setTwGeometry(big ? 8900 : 8690, PicTube2->twTop(), big ? 360 : 240, PicTube2->twHeight());
    // The tube images follow their panels' new widths and keep their own heights.
    ImgTube1->resizeTw(PicTube1->twWidth(), ImgTube1->twHeight());
    ImgTube2->resizeTw(PicTube2->twWidth(), ImgTube2->twHeight());
    // The layout is kept as text in the tag, "True" for the wider one, for whatever reads tags.
    ImgTube1->tag = big ? QStringLiteral("True") : QStringLiteral("False");
}

void PlayAreaPanel::frameFirstBoard(bool largeScreen)
{
    // The surface is 11720 twips wide on a large screen and 11380 otherwise, at the same place and
    // height as built.
    PictureTazzle->setTwGeometry(300, 300, largeScreen ? 11720 : 11380, 6080);
    PictureTazzle->setBackColor(Qt::white);
    PictureTile->resizeTw(PictureTazzle->twWidth(), PictureTazzle->twHeight());
    FrameBoxes->setBackColor(PictureTazzle->backColor());
    // All three frames go back to 150 twips from the top; their left edges are left to
    // placeForScreen.
    for (Control* c : {FrameTazzle, FrameBoxes, FrameOptions})
        c->setTwTop(150);
}

void PlayAreaPanel::showOptionsFrame(bool shown, bool largeScreen)
{
    const bool big = largeScreen;
    FrameOptions->setVisible(shown);
    // Worked widths: options shown on a large screen 11720, shown otherwise 11370, hidden on a
    // large screen 9420, hidden otherwise 9060.
    PictureTazzle->setTwWidth(shown ? (big ? 11720 : 11370) : (big ? 9420 : 9060));
    PictureTile->resizeTw(PictureTazzle->twWidth(), PictureTazzle->twHeight());
}

void PlayAreaPanel::onPointerOverLeftSide(const std::function<void()>& moved)
{
    // The same handler is attached to each of the three controls, so moving over the frame or
    // either surface behind it calls it.
    for (Control* c : std::initializer_list<Control*>{FrameTazzle, PictureTazzle, PictureTile})
        alsoOnMove(c, moved);
}

void PlayAreaPanel::onPointerOverRightSide(const std::function<void()>& moved)
{
    for (Control* c : std::initializer_list<Control*>{FrameOptions, PictureTazzle, PictureTile})
        alsoOnMove(c, moved);
}

} // namespace tz
