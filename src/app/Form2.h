// The first window of the program. It shows the about panel (as a splash at start-up, while the
// boards switch, and for five seconds from a board's About label), owns the sound board, and keeps
// a few marks the boards share in the tags of its hidden controls.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"

#include <memory>

namespace tz
{

class Game;
class Timer;
class ScoreBoardPanel;
class RulesPanel;
class AboutPanel;

class Form2 : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "Form2";
    explicit Form2(Game& game);
    ~Form2() override;

    // The load handler: the splash, then the image library and the main board load.
    void load() override;
    void unload() override;

    // Sound requests of every window.
    void SonsHear(const QString& soundName);

    // The about panel's texts in the current language.
    void applyLanguage();
    // Shows the panel as a splash (start-up, board switch): white, centred, raised.
    void showSplash();
    // Hands over from the splash to the board: the panel hides and takes the system colours.
    void endSplash();

    // The board switch, run when either board's window closes: "PuzzlePlaying" in the switch
    // marker brings the puzzle board, "TazzlePlaying" the main board back; the panel shows as a
    // splash while the board to come loads.
    void PuzzAndFlipSwitch();
    QString switchMarker() const;
    void setSwitchMarker(const QString& marker);

    // The about panel (its controls keep their names: FrameAbout, ImgNow, LblOVXyear, ...). Two
    // of its tags hold marks the boards read: ImgFrameAboutBckpic "done" once PLAY was pressed in
    // this run (the main window's state holds it), ImgNow not empty once the main board was loaded
    // again after the puzzle board; the year line's colour is the main window's title colour.
    AboutPanel& about() { return *about_; }
    // The rules panel holder and its picture (tag: the board-switch marker)
    Panel* FrameInstruct;
    Image* ImgFrameInstrBckpic;
    Label* Label34; // tag: the board back name of the scenery

    // The about panel over the main board, from its About label; it hides itself after 5 s.
    void showFromMainBoard();
    // The score board (FrameHighScores) and the rules panel (FrameInstruct), from the main board.
    ScoreBoardPanel& ScoreBoard() { return *scoreBoard_; }
    RulesPanel& Rules() { return *rules_; }
    // Centres the window on the screen, raised by 11 %, then over the main board's boxes where they
    // are larger than the window.
    void placeOverBoard();

    Timer& TimerAbout();

  private:
    // The about panel's five seconds are up (or it was clicked): it hides and the board takes the
    // mouse again.
    void aboutTimeUp();
    void applyFirstTimeLayout();
    void hidePanels();
    void setPanelColours(const QColor& back, const QColor& lines, int lineEndY);
    // A screen of another size: the panel stands again where its last showing placed it.
    void followScreen();

    // How the panel was placed last: centred as the splash, or over the main board.
    enum class Placement { Splash, OverBoard };
    Placement placement_ = Placement::Splash;

    Game& game_;
    std::unique_ptr<Timer> timerAbout_;
    std::unique_ptr<AboutPanel> about_;
    std::unique_ptr<ScoreBoardPanel> scoreBoard_;
    std::unique_ptr<RulesPanel> rules_;
};

} // namespace tz
