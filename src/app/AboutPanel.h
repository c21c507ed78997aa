// The about panel: the program's name and version, the "Verify Recent Version" link to the update
// window, the link to the maker's web site and the maker's name. The same panel shows as the
// start-up splash and during the board switch (on Form2), and from each board's About label: the
// main board's on Form2, the puzzle board's on the picture chooser's window.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

namespace tz
{

class Ask;
class Form;
class Image;
class Label;
class Timer;
class Line;
class Panel;

class AboutPanel;

// Brings the window holding the about panel to the front, enabled, and starts its 5-second hiding
// timer unless it already runs (a panel opened again keeps its first deadline).
void presentAboutWindow(Form& window, AboutPanel& panel, Timer& hideTimer);

class AboutPanel
{
  public:
    // Builds FrameAbout and its contents into the window at (200, 200). The maker's web-site link
    // opens the page through ask, on the player's desktop.
    AboutPanel(QWidget* window, Ask& ask);

    // The first showing moves the texts, links and pictures 160 twips right and down from their
    // layout places, once per window; doneMark ("done" once applied) is where the window keeps that.
    void applyFirstTimeLayout(QString& doneMark);
    // The panel's back and its two lines, which end at lineEndY (3160 at start-up, 3120 over a
    // board).
    void setColours(const QColor& back, const QColor& lines, int lineEndY);
    // The title bar over a board: the image library's white bar.
    void showWhiteBar();
    // Every text in the language, the version line with the program's version.
    void applyLanguage(qint16 languageFlag, const QString& version);

    // "Verify Recent Version" was clicked (its caption is grey again).
    std::function<void()> onGetVersion;
    // The panel over a board hides when its timer ticks, or at once at a click on it (anywhere
    // but on its two links) or on its window's margin while the timer runs: timeUp hides it. The
    // splash, shown without the timer, does not close so.
    void hideOnTimeOrClick(Form& window, Timer& hideTimer, std::function<void()> timeUp);

    // The panel's 5 seconds are over. While the pointer rests on one of its links the panel stays,
    // so that a player aiming at "Verify Recent Version" does not click where it was: true, and
    // hide runs when the pointer leaves the link (or clicks it). False when hide may run now.
    bool holdWhileAimedAt(std::function<void()> hide);

    Panel* FrameAbout;
    Image* ImgFrameAboutBckpic;
    Image* ImgAbtTop;
    Label* Label30;
    Label* LblVersionQ;
    Image* ImgUpdater;
    Label* LabelGetVer;
    Image* ImgUpdater2;
    Label* LblWebsitehome;
    Label* Label33;
    Label* LblOVXyear; // the year line
    Image* ImgNow;
    Line* Line1_1;
    Line* Line1_2;

  private:
    void hookLink(Label* link);
    // A click on the panel anywhere but on its two links.
    std::function<void()> onPanelClick_;
    // The pointer left the links (or clicked one): they are grey, and a held hide runs.
    void linksLeft();
    std::function<void()> heldHide_;
};

} // namespace tz
