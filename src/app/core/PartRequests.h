// What the shell asks of parts of the game that dress or fill its windows: the tube rotation, the
// scenery, the match board's set-up, and the button-face animation. Each is a small
// interface; until its part is built, a recording stand-in writes the request's text to the
// request log, in order, which tests and scripts read as the model value "Requests". A part that
// arrives installs its own implementation with PartRequests::install, and the compiler shows
// every caller.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tz
{

// Requests made so far, in order ("load frmRotate; scenery: random colours").
class RequestLog
{
  public:
    void record(const QString& what) { entries_ << what; }
    const QStringList& entries() const { return entries_; }
    QString text() const { return entries_.join(QLatin1String("; ")); }

  private:
    QStringList entries_;
};

// The hidden window that turns the tube pictures into bars, loaded at start-up.
class TubeRotation
{
  public:
    virtual ~TubeRotation() = default;
    virtual void loadRotation() = 0;
};

class SceneryRequests
{
  public:
    virtual ~SceneryRequests() = default;
    // A random scenery dresses every window (start-up).
    virtual void chooseRandomScenery() = 0;
    // The backdrop's pictures are placed again (PLAY on a large screen).
    virtual void arrangeBackdrop() = 0;
    // The main window's very first board set-up, while no scenery has dressed its panels yet
    // (LblColorChoice's tag still "DO"): the panel buttons take one of the button schemes, drawn.
    virtual void dressButtonScheme() = 0;
    // The first game after start-up takes the start-up's scenery in full.
    virtual void dressFirstGame() = 0;
    // The board was laid out anew (another box size or level, Begin): the board image and its
    // frame are drawn again round the new boxes, the image keeping what it shows.
    virtual void redrawBoardImage() = 0;
    // The main window was laid out with its options panel shown or hidden: a board that grew gets
    // its back tiled again (shown), and the backdrop is drawn again; a hidden panel leaves the
    // window disabled until then.
    virtual void optionsPanelLaidOut(bool shown, bool widthChanged) = 0;
};

// The match board lays itself out and deals when the main window is ready.
class BoardSetup
{
  public:
    virtual ~BoardSetup() = default;
    virtual void setUpBoard() = 0;
    // The screen's class changed under an open game window: the window is laid out again for it,
    // its options panel shown or hidden as it is, with no sound and no notice.
    virtual void layOutForScreen() = 0;
};

// The animated face of a button under the pointer ("TazzleNow" for Begin, "OpenNow" for PLAY).
class ButtonFaceAnimation
{
  public:
    virtual ~ButtonFaceAnimation() = default;
    virtual void start(const QString& owner) = 0;
    virtual void stop() = 0;
};

// The puzzle board's scenery: its dress when it opens, its back painted before the picture chooser
// opens, and the back of the play surface.
class PuzzleBoardDressing
{
  public:
    virtual ~PuzzleBoardDressing() = default;
    // The board's scenery (its third set-up tick).
    virtual void dressBoard() = 0;
    // Begin: the board's back is painted, then the picture chooser opens.
    virtual void prepareForPicture() = 0;
    // A number of pieces chosen: the idle board's face-down tiles take a new face of the scenery's
    // family, and the play frame's colours follow it.
    virtual void drawTileFace() = 0;
    // The play surface wants its back: `take` gets the board's back tiled over that many pixels
    // as soon as it can be drawn (at once when the play surface's window is loaded).
    virtual void paintPlaySurface(QSize pixels, std::function<void(const QImage&)> take) = 0;

    // The back a play surface deals on when no scenery paints one: the idle play frame's colour.
    static QImage plainBack(QSize pixels);
};

// The parts the shell calls, each a recording stand-in until its part installs itself.
class PartRequests
{
  public:
    explicit PartRequests(RequestLog& log);
    ~PartRequests();

    TubeRotation& rotation() { return *rotation_; }
    SceneryRequests& scenery() { return *scenery_; }
    BoardSetup& board() { return *board_; }
    ButtonFaceAnimation& buttonAnimation() { return *buttonAnimation_; }
    PuzzleBoardDressing& puzzleBoardDressing() { return *puzzleBoardDressing_; }

    void install(std::unique_ptr<TubeRotation> p) { rotation_ = std::move(p); }
    void install(std::unique_ptr<SceneryRequests> p) { scenery_ = std::move(p); }
    void install(std::unique_ptr<BoardSetup> p) { board_ = std::move(p); }
    void install(std::unique_ptr<ButtonFaceAnimation> p) { buttonAnimation_ = std::move(p); }
    void install(std::unique_ptr<PuzzleBoardDressing> p) { puzzleBoardDressing_ = std::move(p); }

  private:
    std::unique_ptr<TubeRotation> rotation_;
    std::unique_ptr<SceneryRequests> scenery_;
    std::unique_ptr<BoardSetup> board_;
    std::unique_ptr<ButtonFaceAnimation> buttonAnimation_;
    std::unique_ptr<PuzzleBoardDressing> puzzleBoardDressing_;
};

} // namespace tz
