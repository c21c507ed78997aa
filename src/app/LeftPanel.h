// The left panel of the game window: the game's title, the level and the score lines, the player's
// name, Begin, the congratulations line and the six small buttons (Save, Learn, End, Options,
// Music, Scores), with the scheme holders the scenery dresses the buttons from. It owns the Music,
// Scores, Learn and Save buttons (LeftPanelScores), the buttons' pointer feedback and the name box;
// the games write its lines and drive Begin, End and Options through the methods below.
#pragma once

#include "app/WindowPanel.h"
#include "scores/core/ScoreBook.h"

#include <QColor>
#include <QVector>
#include <functional>
#include <initializer_list>

namespace tz
{

class Form1;
class Game;
class Image;
class Label;
class Panel;
class Shape;
class TextBox;
struct MainWindowState;

// The name box's prompt, in either language ("Put Your Name Here").
bool isNamePrompt(const QString& text);

class LeftPanel : public WindowPanel
{
  public:
    // Builds the panel's controls into host (the window's FrameTazzle).
    LeftPanel(Game& game, Form1& window, Panel* host);

    // The lines the games write to.
    enum class Line {
        GameName,  // LblTazzle: "TAZZLE"
        GameState, // LblTazzle2: "Match Game"
        Level,     // Lblevel
        NewPoints, // Lblnewpts
        Points,    // LblPoints
        Misses,    // Lblmisses
        Strikes,   // LblStrikes
        Hazard,    // LblHazard
        Grade,     // LblGrade
        Congrats,  // LblCongrats
    };
    void show(Line line, const QString& caption);
    void setTip(Line line, const QString& tip);
    void showCongrats(bool visible);
    // The hazard count and the grade share one line: the grade keeps to the right, the count takes
    // the room left of it and steps its type down when even that is short.
    void fitHazardRow();
    // The colour of the score figures (the match board's own score takes it).
    QColor pointsColour() const;
    // The congratulations line's tag follows whether a level runs ("done" when none does).
    void showLevelRunning(bool running);

    // The player's name: the box while it is typed, the label once it is.
    QString typedName() const;
    // The box is empty or still shows the prompt.
    bool namePromptShown() const;
    // The box is shown, takes the keys and has its text selected.
    void askForName();
    // Name box and label where the game window has them.
    void placeName();

    // Begin (its face plays under the pointer) and the buttons the games drive.
    Label& beginButton() { return *LblBegin; }
    Image& beginFace() { return *ImgBegin; }
    void onQuit(std::function<void()> clicked);
    void onShowOptions(std::function<void()> clicked);
    void onNameLabel(std::function<void()> clicked);
    void setQuitTip(const QString& tip);
    // End in bold: the player must end the level first.
    void pointAtQuit();
    void plainQuit();
    // The six small buttons plain, but for those given.
    void plainButtons(std::initializer_list<Label*> except = {});

    // The Save button: a passed DIFFICULT level offers to keep the campaign at `next`; Begin, PLAY
    // and the game buttons withdraw the offer; PUZZLE shows the plain button.
    void offerSave(MatchGame game, CampaignProgress next);
    void withdrawSaveOffer();
    void showPlainSave();

    // The music switch's tooltip tells the switch's state.
    void showMusicSwitch();

    // The scheme holders the scenery dresses: the button face and the text colour of the window.
    const Image& schemeFace() const { return *ImgBtnChoice; }
    QColor schemeTextColour() const;
    QColor schemeHintColour() const;
    // No scenery has dressed the buttons yet.
    bool schemeUndressed() const;

    void applyLanguage(qint16 languageFlag) override;

  private:
    void build(Panel* p);
    void wireHover();
    // Scores, Learn and Save (LeftPanelScores)
    void wireScores();
    void saveClicked();
    void showSaveCaption();
    void musicClicked();
    void nameChanged();
    void nameLeft();
    Label* line(Line l) const;
    MainWindowState& state();

    Game& game_;
    Form1& window_;

    Shape* Shape2left;
    Label* LabelBckColor;
    Shape* ShapeLeft;
    Label* LblTazzle;
    Label* LblTazzle2;
    Label* Lblevel;
    Label* Lblnewpts;
    Label* LblPoints;
    Label* Lblmisses;
    Label* LblStrikes;
    Label* LblHazard;
    QVector<Label*> Label2;
    Label* LblGrade;
    Image* ImgBegin;
    Label* LblBegin;
    Label* LblCongrats;
    TextBox* TxtNamePlyr;
    Label* LblNamePlyr;
    Image* ImgMusic;
    Label* LblMusic;
    Image* ImgInstruct;
    Label* LblInstruct;
    Image* ImgQuit;
    Label* LblQuit;
    Image* ImgShowOptions;
    Label* LblShowOptions;
    Image* ImgHighScores;
    Label* LblHighScores;
    Image* ImgSaver;
    Label* LblSaver;
    Label* LblColorChoice;
    Image* ImgBtnChoice;
};

} // namespace tz
