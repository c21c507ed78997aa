// The start window of the main window: the picture and description, the legal notice, the terms
// panel (Frame1: I agree, I disagree, the language switch) and PLAY. It keeps the terms' state and
// the start window's height; the window's stage timer tells it when to show the terms, and PLAY
// hands over to the game window through the window.
#pragma once

#include "app/WindowPanel.h"

#include <QColor>
#include <functional>

namespace tz
{

class Form1;
class Game;
class Image;
class Label;
class OptionButton;
class Panel;
struct MainWindowState;

class StartWindowPanel : public WindowPanel
{
  public:
    // openGameWindow runs when PLAY is clicked.
    StartWindowPanel(Game& game, Form1& window, std::function<void()> openGameWindow);

    // The splash handed over: the terms panel shows for the player to answer.
    void showTerms();
    // A reloaded main window skips the terms: PLAY was pressed before in this run.
    void hideTerms();
    bool termsShowing() const { return termsShowing_; }
    // The start window's height (twips); the bottom bar closes it until the game window opens.
    void setHeight(int heightTw);
    // The board stands ready behind the start window: PLAY's mark empties.
    void boardReady();
    // PLAY opens the game window: the start window's controls give way to it.
    void giveWayToGameWindow();
    // The tags scripts read that follow the window's state ("agreed").
    void showStateInTags(const MainWindowState& state);
    // PLAY's face, which the button animation turns while the pointer is over PLAY.
    Image* playFace() const { return ImgLtsPlay; }

    void windowLoaded() override;
    void applyLanguage(qint16 languageFlag) override;

  private:
    void build();
    void wireHover();
    void agree();
    void disagree();
    void switchLanguage();
    // The text colour of the window's scenery, which the terms options take under the pointer.
    QColor schemeTextColour() const;

    Game& game_;
    Form1& window_;
    std::function<void()> openGameWindow_;
    bool termsShowing_ = false;

    Image* Image1;
    Label* Lbl1Right;
    Label* LblWarning;
    Label* Lbl2Left;
    Label* LblCopyright;
    Panel* Frame1;
    Image* Image2;
    OptionButton* Option1Agree;
    OptionButton* Option2Disagree;
    Label* LblTranslate;
    Image* ImgLtsPlay;
    Label* LblLtsPlay;
    Image* ImgPzzChx;
};

} // namespace tz
