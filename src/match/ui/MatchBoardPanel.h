// The board of the match games on the main window: the 144 boxes ImgFlip in FrameBoxes, the game
// buttons, the box list, Begin and End, the options panel's size, touching and picture-set
// choices, the labels of the left panel, and the timers of a level. The rules are MatchSession's;
// this class shows their state and passes the player's clicks to them.
#pragma once

#include "app/WindowPanel.h"
#include "match/core/MatchSession.h"
#include "platform/Clock.h"
#include "platform/ModelValues.h"

#include <QImage>
#include <QObject>
#include <QVector>
#include <array>
#include <map>
#include <memory>

namespace tz
{

class Form1;
class Game;
class Image;
class Label;
class Shape;
class ResultKeeper;

class MatchBoardPanel : public QObject, public WindowPanel
{
    Q_OBJECT
  public:
    MatchBoardPanel(Form1& form, Game& game);
    ~MatchBoardPanel() override;

    // The window's moments
    void applyLanguage(qint16 languageFlag) override;
    void windowUnloading() override;

    MatchSession& session() { return session_; }
    const MatchSession& session() const { return session_; }

    // The board set-up: size and level chosen, boxes reset, captions set; then the layout.
    void SetUpBoard();
    // Places boxes 1..BoxCount for the level being played.
    void LayOutBoxes();
    // Shows every box as the board says (after a script arranged the board).
    void repaintBoxes();
    // Shows the options panel (true) or hides it and narrows the window.
    void showOptions(bool shown);
    // The window laid out again for the screen's class with its options panel as it stands: no
    // sound, no notice, nothing asked of the scenery.
    void layOutForScreen();

    // The picture an unturned box shows. Every face-down box takes it from ImgFlip(0), which holds it.
    static QString backFaceName();

    QVector<Image*> ImgFlip; // 0..144
    Label* LblScore = nullptr;
    Shape* ShapePixOne = nullptr;
    // PAIRS: the two boxes that exchanged their pictures flash as the hint square does.
    std::array<Shape*, 2> ShapeSwap{};

  private:
    // The window's width and the options panel's frame for the panel shown or hidden; true when
    // the width changed.
    bool layOutWindow(bool optionsShown);

    // Handlers
    void gameClicked(MatchGame game);
    void listClicked();
    void beginClicked();
    void quitClicked();
    void boxClicked(int box);
    void boxHovered(int box);
    void sizeClicked(int index);
    void markerClicked();
    void touchingClicked(int index);
    void setClicked(int label);
    void nameLabelClicked();

    // Showing the state
    void showBox(int box);
    QImage boxFace(int box) const;
    void showTexts();
    void applyOutcome(const ClickOutcome& o);
    void levelEnded();
    void readyIfInitiated();
    void placeMarker();
    void markTouching();
    void refuse(const char* en, const char* fr);

    void addValues();
    void setLevelRunning(bool running);

    // Timers
    void hazardTick();
    void hintTick();
    void stopHint();
    void showSwap(const std::array<int, 2>& boxes);
    void swapTick();
    void stopSwap();

    Form1& f_;
    Game& game_;
    std::unique_ptr<ResultKeeper> keeper_;
    MatchSession session_;
    bool firstSetUp_ = true;
    bool easyPickLevel_ = false;
    bool textsShown_ = false;
    int hintBlink_ = 0;
    std::unique_ptr<Timer> timerWait_;
    std::unique_ptr<Timer> timerStrWait_;
    std::unique_ptr<Timer> timerMny_;
    std::unique_ptr<Timer> timerComet_;
    std::unique_ptr<Timer> timerComet2_;
    std::unique_ptr<Timer> timerSwap_;
    int swapBlinks_ = 0;
    QString boltPhase_; // the three-frame cycle of pictures 20 and 21
    std::map<int, QImage> thumbnails_;
    ModelValues::Group values_;
};

// Adds the match board to the main window, and its set-up to the parts the shell calls.
void installMatchBoard(Game& game);

} // namespace tz
