/*
 * Provides a recording implementation of each part interface, each writing one fixed text per
 * request into the shared RequestLog. The PartRequests constructor creates one of each, so every
 * accessor has an object to call before any part installs its own. Each recorder holds the log by
 * reference, so the log must outlive the PartRequests that uses it.
 */
#include "app/core/PartRequests.h"

namespace tz
{

namespace
{
// The stand-ins: each request is written to the log with the text scripts know it by.
class RecordedRotation : public TubeRotation
{
  public:
    explicit RecordedRotation(RequestLog& log) : log_(log) {}
    void loadRotation() override { log_.record(QStringLiteral("load frmRotate")); }

  private:
    RequestLog& log_;
};

class RecordedScenery : public SceneryRequests
{
  public:
    explicit RecordedScenery(RequestLog& log) : log_(log) {}
    void chooseRandomScenery() override { log_.record(QStringLiteral("scenery: random colours")); }
    void arrangeBackdrop() override { log_.record(QStringLiteral("backdrop: arrange pictures")); }
    void dressButtonScheme() override { log_.record(QStringLiteral("scenery: button scheme")); }
    void dressFirstGame() override { log_.record(QStringLiteral("scenery: dress the first game")); }
    void redrawBoardImage() override { log_.record(QStringLiteral("board image: redraw")); }
    // Three cases: a hidden panel records ImgSqChr, a shown panel whose width changed records
    // ImgSqPnk, and a shown panel of unchanged width records nothing.
    void optionsPanelLaidOut(bool shown, bool widthChanged) override
    {
        if (!shown)
            log_.record(QStringLiteral("drawing job: ImgSqChr"));
        else if (widthChanged)
            log_.record(QStringLiteral("drawing job: ImgSqPnk"));
    }

  private:
    RequestLog& log_;
};

class RecordedBoardSetup : public BoardSetup
{
  public:
    explicit RecordedBoardSetup(RequestLog& log) : log_(log) {}
    void setUpBoard() override { log_.record(QStringLiteral("board: set up")); }
    void layOutForScreen() override { log_.record(QStringLiteral("board: lay out for the screen")); }

  private:
    RequestLog& log_;
};

class RecordedButtonAnimation : public ButtonFaceAnimation
{
  public:
    explicit RecordedButtonAnimation(RequestLog& log) : log_(log) {}
    void start(const QString& owner) override
    {
        // The owner is appended as is, for example "button animation: start TazzleNow".
        log_.record(QStringLiteral("button animation: start ") + owner);
    }
    void stop() override { log_.record(QStringLiteral("button animation: stop")); }

  private:
    RequestLog& log_;
};

class RecordedPuzzleBoardDressing : public PuzzleBoardDressing
{
  public:
    explicit RecordedPuzzleBoardDressing(RequestLog& log) : log_(log) {}
    void dressBoard() override { log_.record(QStringLiteral("puzzle board: scenery")); }
    void prepareForPicture() override { log_.record(QStringLiteral("puzzle board: PuzzvaDessine")); }
    void drawTileFace() override { log_.record(QStringLiteral("puzzle board: new tile face")); }
    // Without sceneries the surface still deals, on a plain back.
    void paintPlaySurface(QSize pixels, std::function<void(const QImage&)> take) override
    {
        log_.record(QStringLiteral("puzzle board: play surface back"));
        // The request is logged even when no receiver is given; only the painting is skipped.
        if (take)
            take(plainBack(pixels));
    }

  private:
    RequestLog& log_;
};

} // namespace

QImage PuzzleBoardDressing::plainBack(QSize pixels)
{
    // A size with no area still yields an image: QSize(0, 50) expands to 1 x 50, so a receiver
    // always gets at least one pixel.
    QImage back(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    back.fill(QColor(0xDD, 0xE3, 0xEE));
    return back;
}

PartRequests::PartRequests(RequestLog& log)
    : rotation_(std::make_unique<RecordedRotation>(log)), scenery_(std::make_unique<RecordedScenery>(log)),
      board_(std::make_unique<RecordedBoardSetup>(log)),
      buttonAnimation_(std::make_unique<RecordedButtonAnimation>(log)),
      puzzleBoardDressing_(std::make_unique<RecordedPuzzleBoardDressing>(log))
{
}

PartRequests::~PartRequests() = default;

} // namespace tz
