// The options panel of the game window: the three game buttons, EASY / DIFFICULT, the level list,
// the box sizes, touching, the four scenery buttons (dressed by the scenery by name), the picture
// sets and "About Game", and the short text of the notice line. It owns the difficulty choice, the
// About button, the pointer feedback of its captions and its list in the language chosen; the
// games drive the rest through the methods below.
#pragma once

#include "app/WindowPanel.h"
#include "app/core/MainWindowState.h"

#include <QVector>
#include <functional>

namespace tz
{

class ComboBox;
class Form1;
class Game;
class Image;
class Label;
class Panel;
class Shape;

class OptionsPanel : public WindowPanel
{
  public:
    // Builds the panel's controls into host (the window's FrameOptions).
    OptionsPanel(Game& game, Form1& window, Panel* host);

    // The game buttons ("Play  TAZZLE", "Play  PAIRS", "PUZZLE Games"); the chosen one underlined.
    Label& gameButton(ActiveGame game);
    void underlineGame(ActiveGame game);

    // The level list (boxes or pieces) and the caption above it.
    ComboBox& levelList() { return *Combo1; }
    void showListCaption(const QString& caption);
    void setListTip(const QString& tip);
    // The list shows text as its choice, keeps it in its tag and the caption above says it.
    void keepListChoice(const QString& text);

    // The box sizes (0 large, 1 medium, 2 small) and the marker on the size chosen.
    void onBoxSize(std::function<void(int index)> clicked);
    void onSizeMarker(std::function<void()> clicked);
    void placeSizeMarker(int left);
    int sizeMarkerLeft() const;
    // The size pictures back at their resting places.
    void restSizeBoxes();

    // Touching: Yes (0) or No (1), the choice in bold.
    void onTouching(std::function<void(int index)> clicked);
    void markTouching(bool spaced);

    // The picture-set buttons Smilies (1) and Nature (2).
    void onPictureSet(std::function<void(int button)> clicked);
    void underlinePictureSet(int set);
    void enablePictureSets(bool enabled);
    void setPictureSetTips(const QString& tip);
    // For PAIRS each set button turns between its two sides; true when it now shows the second.
    bool turnPictureSetSide(int button);

    // The close box of the panel.
    void onHide(std::function<void()> clicked);
    // The close box dark again (the pointer is elsewhere).
    void putOutHideBox();

    // The short text of the notice line, which the notice line shows and fades.
    Label& noticeText() { return *LblNoAllow; }
    void hideNoticeText();

    // The tags scripts read (LblPlayTazzle the game, FrameChxLevel the difficulty) from the state,
    // and the difficulty chosen in bold.
    void showStateInTags();
    void markDifficulty(Difficulty difficulty);

    void applyLanguage(qint16 languageFlag) override;

  private:
    void build(Panel* p);
    void wireHover();
    void difficultyClicked(int index);
    MainWindowState& state();

    Game& game_;
    Form1& window_;

    Shape* Shape2right;
    Label* LabelBckColor2;
    Shape* ShapeRight;
    Image* ImgHideOptions;
    Image* ImgPlayTazzle;
    Label* LblPlayTazzle;
    Image* ImgPlayPairs;
    Label* LblPlayPairs;
    Image* ImgPlayPuzz;
    Label* LblPlayPuzz;
    Panel* FrameChxLevel;
    QVector<Label*> LblDifficulty;
    Label* LblChxLevel;
    ComboBox* Combo1;
    Label* LblNoAllow;
    Label* LabelBxsize;
    QVector<Image*> ImgBxsize;
    Label* LabelBxsizex;
    Label* LblTouch;
    QVector<Label*> LblTouching;
    Image* ImgSetColor;
    Label* LblSetColor;
    Image* ImgBoardColor;
    Label* LblBoardColor;
    Image* ImgBckbtn;
    Label* LblImageBacks;
    Image* ImgBoardBorder;
    Label* LblBoardBorder;
    Image* ImgAboutPix;
    Image* ImgPix1;
    Image* ImgPix2;
    QVector<Label*> LblPix;
};

} // namespace tz
