// Leaving the game from the main window: the close box starts a five-second count in a small
// panel over the board (FrameQuit) with a Cancel button; at zero every window closes. The seconds
// of the count are the same on both boards (closingCountdownSteps).
#pragma once

#include "app/WindowPanel.h"
#include "app/core/CloseCountdown.h"
#include "platform/ModelValues.h"

#include <QRect>
#include <functional>

namespace tz
{

class Form;
class Form1;
class Game;
class Image;
class Label;
class Panel;

// The seconds of a board's close countdown: the digit reads the count from 6 and shows from 5
// on, each of 5..1 ticks ("ZelZoomCrd", after eachTick has run), and at zero the window takes no
// more clicks and ends as that board does (atZero).
void closingCountdownSteps(Game& game, Form& window, CloseCountdown& countdown, Label* digit,
                           std::function<void()> atZero, std::function<void()> eachTick = {});

class ClosingCountdownPanel : public WindowPanel
{
  public:
    ClosingCountdownPanel(Game& game, Form1& window);

    // The close box was clicked.
    void closeClicked();
    // The player changed their mind (Cancel, or PLAY pressed while the count ran on the start
    // window): the count stops and the panel and its farewell line go.
    void cancel();
    bool running() const { return countdown_.running(); }
    int count() const { return countdown_.count(); }
    void applyLanguage(qint16 languageFlag) override;
    void windowUnloading() override;

    Panel* FrameQuit;
    Image* ImgCDtime;
    Label* LblCntDwnEnd;
    Image* ImgCancel;
    Label* LblCancel;

  private:
    // The farewell line (the window's long notice line): under the board on the game window, under
    // the dial on the start window; put back under the board when the count ends.
    void showFarewell();
    void putFarewellBack();

    Game& game_;
    Form1& window_;
    CloseCountdown countdown_;
    int farewellDraw_ = 1;
    bool farewellOnStartWindow_ = false;
    QRect gameWindowLine_;
    ModelValues::Group values_;
};

} // namespace tz
