/*
 * Builds the frame's controls straight into the main window, then resizes and repictures them as
 * the window goes from its start layout to its game layout. The game layout is chosen either by a
 * large-screen flag or by exact places the caller hands to fitWindowWidth. Pictures are copied
 * from sibling controls, and from the image library window when it is loaded. Hover over the strip
 * and the edges drives the close box's light and the two optional callbacks.
 */
#include "app/WindowFramePanel.h"

#include "app/AboutPanel.h"
#include "app/Building.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/PlayAreaPanel.h"
#include "scenery/core/TitleContrast.h"

namespace tz
{

using namespace building;

WindowFramePanel::WindowFramePanel(Game& game, Form1& window, std::function<void()> closeClicked)
    : game_(game), window_(window)
{
    // The controls must exist before the click handler and the hover wiring are attached to them,
    // so build runs first.
    build();
    ImgCloseWndw->onClick = std::move(closeClicked);
    wireHover();
}

void WindowFramePanel::build()
{
    titleStrip(&window_, 4830, PicTopBrdr, ImgTop, ImgIcoTtl, LblPeriodTtl, ImgCloseWndw, ImgBottom);
    ImgLeft = image(&window_, QStringLiteral("ImgLeft"), 0, 270, 300, 6120);
    itemPicture(ImgLeft, QStringLiteral("BARWHTMP"));
    ImgLeft->hide();
    ImgRight = image(&window_, QStringLiteral("ImgRight"), 11670, 270, 300, 6120);
    // Copies the picture ImgLeft was just given, so this line must follow the itemPicture call
    // above.
    ImgRight->takePicture(*ImgLeft);
    ImgBolt1 =
        image(&window_, QStringLiteral("ImgBolt1"), 30, 6380, 240, 240, QStringLiteral("Form1.ImgBolt"));
    ImgBolt2 =
        image(&window_, QStringLiteral("ImgBolt2"), 11680, 6380, 240, 240, QStringLiteral("Form1.ImgBolt"));
    Lblinfo = label(&window_, QStringLiteral("Lblinfo"), 380, 6430, 11160, 240, 7.5, false);
    Lblinfo->setWordWrap(false);
    Lblinfo->setAlign(Label::Align::Center);
    Lblinfo->hide();
    // Labelshowform2 sits just above Lblinfo (top 6130 against 6430) and stays hidden until
    // showUpdateBanner shows it.
    Labelshowform2 = label(&window_, QStringLiteral("Labelshowform2"), 380, 6130, 11160, 240);
    Labelshowform2->hide();
}

void WindowFramePanel::setTitle(const QString& title)
{
    LblPeriodTtl->setCaption(title);
}

QString WindowFramePanel::title() const
{
    return LblPeriodTtl->caption();
}

void WindowFramePanel::fitStartWindow()
{
    PicTopBrdr->resizeTw(4830, 300);
    ImgTop->resizeTw(4800, 300);
    ImgBottom->resizeTw(4800, 75);
    stripForStartWindow();
    LblPeriodTtl->setTwWidth(4160);
}

void WindowFramePanel::stripForStartWindow()
{
    ImgTop->setTwWidth(4800);
    ImgCloseWndw->setTwLeft(4600);
}

void WindowFramePanel::closeStartWindowAt(int heightTw)
{
    // Once the play area shows, the bar keeps its game place and heights are ignored; before that,
    // a height of 3000 puts the 75-twip bar at top 2925.
    if (!window_.playArea().shown())
        ImgBottom->setTwGeometry(0, heightTw - 75, ImgBottom->twWidth(), 75);
}

void WindowFramePanel::placeRightSide(bool largeScreen)
{
    // The large layout moves the bar and its bolt 350 twips to the right, and the bolt stays 10
    // twips right of the bar.
    ImgRight->setTwLeft(largeScreen ? 12020 : 11670);
    ImgBolt2->setTwLeft(largeScreen ? 12030 : 11680);
}

// The bar along the bottom of the game window, under the play area.
void WindowFramePanel::placeGameBottomBar(bool largeScreen)
{
    ImgBottom->setTwGeometry(0, 6380, largeScreen ? 12320 : 11980, 300);
}

void WindowFramePanel::frameFirstBoard(bool largeScreen)
{
    PicTopBrdr->setTwWidth(largeScreen ? 12320 : 11980);
    placeGameBottomBar(largeScreen);
}

void WindowFramePanel::openGameWindow(bool largeScreen)
{
    // The start window's height moved the bottom bar when the terms were agreed to.
    placeGameBottomBar(largeScreen);
    PicTopBrdr->raise();
    ImgTop->setTwWidth(largeScreen ? 12320 : 11970);
    ImgCloseWndw->setTwLeft(largeScreen ? 12080 : 11730);
    LblPeriodTtl->setTwWidth(largeScreen ? 11560 : 11230);
    PicTopBrdr->setTwWidth(largeScreen ? 12320 : 11970);

    // With no library window loaded, the close box keeps whatever picture it already had.
    if (FrmPeriod* lib = game_.window<FrmPeriod>())
        ImgCloseWndw->takePicture(*lib->ImgXoutA);
    // ImgTop must take the bottom bar's picture before the title colour is chosen below, since
    // barRowsUnderTitle measures ImgTop's picture.
    ImgTop->takePicture(*ImgBottom);
    ImgLeft->show();
    // The year's colour, kept readable over the bar the title now stands on.
    if (Form2* about = game_.window<Form2>()) {
        LblPeriodTtl->setForeColor(scenery::readableOver(about->about().LblOVXyear->foreColor(),
                                                         scenery::barRowsUnderTitle(ImgTop->picture())));
    }
    ImgIcoTtl->takePicture(window_.leftPanel().schemeFace());
}

void WindowFramePanel::fitWindowWidth(const Places& places)
{
    PicTopBrdr->setTwWidth(places.windowWidth);
    ImgTop->setTwWidth(places.windowWidth);
    ImgBottom->setTwWidth(places.windowWidth);
    ImgRight->setTwLeft(places.rightBarLeft);
    ImgCloseWndw->setTwLeft(places.closeLeft);
    ImgBolt2->setTwLeft(places.boltLeft);
    // The notice line takes the same width as the title.
    LblPeriodTtl->setTwWidth(places.lineWidth);
    Lblinfo->setTwWidth(places.lineWidth);
}

void WindowFramePanel::raiseStrip()
{
    PicTopBrdr->raise();
}

void WindowFramePanel::showUpdateBanner(bool shown)
{
    Labelshowform2->setVisible(shown);
}

void WindowFramePanel::lightCloseBox(bool lit)
{
    // This does nothing while the library window is not loaded.
    if (FrmPeriod* lib = game_.window<FrmPeriod>())
        lib->dressCloseBox(*ImgCloseWndw, lit);
}

void WindowFramePanel::putOutCloseBox()
{
    lightCloseBox(false);
}

void WindowFramePanel::wireHover()
{
    alsoOnMove(ImgCloseWndw, [this] { lightCloseBox(true); });
    alsoOnLeave(ImgCloseWndw, [this] { lightCloseBox(false); });
    // Moving over these controls first puts the close box out, then runs pointerOverStrip if one
    // is set.
    for (Control* c : std::initializer_list<Control*>{ImgTop, ImgRight, LblPeriodTtl}) {
        alsoOnMove(c, [this] {
            lightCloseBox(false);
            if (pointerOverStrip)
                pointerOverStrip();
        });
    }
    for (Control* c : std::initializer_list<Control*>{ImgLeft, Lblinfo, ImgBottom}) {
        alsoOnMove(c, [this] {
            if (pointerOverEdges)
                pointerOverEdges();
        });
    }
}

} // namespace tz
