// The frame of the main window: the title strip along its top (bar, icon, title, close box), the
// bar along its bottom, the bars down its sides with their bolts, and the two lines under the
// board (the long notice line Lblinfo, the update window's banner Labelshowform2). It follows the
// window from the small start window to the game window and back as the options panel shows and
// hides.
#pragma once

#include "app/WindowPanel.h"

#include <QString>
#include <functional>

namespace tz
{

class Form1;
class Game;
class Image;
class Label;
class Panel;

class WindowFramePanel : public WindowPanel
{
  public:
    // closeClicked runs when the close box is clicked.
    WindowFramePanel(Game& game, Form1& window, std::function<void()> closeClicked);

    void setTitle(const QString& title);
    QString title() const;

    // The strip, the bars and the close box as the start window has them when it loads.
    void fitStartWindow();
    // The start window stands ready: its bar and close box at the start window's width again.
    void stripForStartWindow();
    // The bottom bar closes the start window whatever its height, until the game window opens.
    void closeStartWindowAt(int heightTw);
    // The right-hand bar and bolt for the screen measured (the wider layout above 800 x 600).
    void placeRightSide(bool largeScreen);
    // The game window's frame as the first board set-up leaves it, behind the start window.
    void frameFirstBoard(bool largeScreen);
    // PLAY opened the game window (already at its size): the strip spans it, takes the bottom bar's
    // picture, the library's close box and the scenery's icon; the title keeps a colour that reads
    // over the bar.
    void openGameWindow(bool largeScreen);
    // The options panel shows or hides: the strip, the bars and both lines follow the window's
    // width (twips).
    struct Places {
        int windowWidth;
        int rightBarLeft;
        int closeLeft;
        int boltLeft;
        int lineWidth;
    };
    void fitWindowWidth(const Places& places);
    // The strip stays over the play area.
    void raiseStrip();

    // The long notice line under the board, shared by the notices and the closing count's farewell.
    Label* infoLine() const { return Lblinfo; }
    // The banner under the board while the update window is open.
    void showUpdateBanner(bool shown);

    // The close box lights under the pointer and goes out as it leaves; what is over the play area
    // puts it out too.
    void putOutCloseBox();
    // The pointer over the strip's bars and title (after the close box went out), and over the
    // side and bottom bars or the notice line: the rooms of the window make their captions plain.
    std::function<void()> pointerOverStrip;
    std::function<void()> pointerOverEdges;

  private:
    void build();
    void wireHover();
    void placeGameBottomBar(bool largeScreen);
    void lightCloseBox(bool lit);

    Game& game_;
    Form1& window_;

    Panel* PicTopBrdr;
    Image* ImgTop;
    Image* ImgIcoTtl;
    Label* LblPeriodTtl;
    Image* ImgCloseWndw;
    Image* ImgBottom;
    Image* ImgLeft;
    Image* ImgRight;
    Image* ImgBolt1;
    Image* ImgBolt2;
    Label* Lblinfo;
    Label* Labelshowform2;
};

} // namespace tz
