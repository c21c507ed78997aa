// Leaving the game from the main window: the close box starts a five-second count in a small
// panel over the board (FrameQuit) with a Cancel button; at zero every window closes.
#pragma once

#include "app/WindowPanel.h"
#include "app/core/CloseCountdown.h"
#include "platform/ModelValues.h"

namespace tz
{

class Form1;
class Game;
class Image;
class Label;
class Panel;

class ClosingCountdownPanel : public WindowPanel
{
  public:
    ClosingCountdownPanel(Game& game, Form1& window);

    // The close box was clicked.
    void closeClicked();
    bool running() const { return countdown_.running(); }
    int count() const { return countdown_.count(); }
    void windowUnloading() override;

    Panel* FrameQuit;
    Image* ImgCDtime;
    Label* LblCntDwnEnd;
    Image* ImgCancel;
    Label* LblCancel;

  private:
    void cancelClicked();
    void countdownStep(int count);

    Game& game_;
    Form1& window_;
    CloseCountdown countdown_;
    ModelValues::Group values_;
};

} // namespace tz
