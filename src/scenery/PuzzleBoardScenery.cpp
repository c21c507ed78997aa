#include "scenery/PuzzleBoardScenery.h"

#include "app/Building.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/Texts.h"
#include "platform/Tiling.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Surface.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/FormPuzzShapes.h"
#include "puzzle/core/PuzzleBoardRules.h"
#include "scenery/core/ButtonFaces.h"

#include <QEvent>

namespace tz
{

using namespace scenery;

namespace
{
constexpr const char* BoardName = "FormPuzzBoard";
constexpr const char* PlaySurfaceName = "FormPuzzShapes";
constexpr const char* ChooserName = "Frm2PuzzPix";
constexpr int InfoLineFromFoot = 380;
constexpr int TitleStripHeight = 300;

// Calls back whenever one of the watched controls moves, changes size, shows or hides.
class Follower : public QObject
{
  public:
    explicit Follower(std::function<void(QObject*, QEvent::Type)> changed) : changed_(std::move(changed)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            changed_(watched, e->type());
            break;
        default:
            break;
        }
        return false;
    }

  private:
    std::function<void(QObject*, QEvent::Type)> changed_;
};

} // namespace

PuzzleBoardScenery::PuzzleBoardScenery(Game& game)
    : BoardScenery(game, ExtractionBoard::Puzz, QStringLiteral("TimerPuzzTiling"))
{
}

PuzzleBoardScenery::~PuzzleBoardScenery() = default;

PuzzleBoardScenery& PuzzleBoardScenery::of(Game& game)
{
    return dynamic_cast<PuzzleBoardScenery&>(game.parts().puzzleBoardDressing());
}

FormPuzzBoard* PuzzleBoardScenery::puzzleBoard() const
{
    return qobject_cast<FormPuzzBoard*>(game_.window(QString::fromLatin1(BoardName)));
}

// ---- The scenery's controls on the board ---------------------------------------------------

void PuzzleBoardScenery::buildControls(FormPuzzBoard& b)
{
    Panel* frame = b.FrameBoxes;
    makeSurfaces(b, frame);
    windowBack_ = new Surface(&b, QStringLiteral("PictureBack"));
    windowBack_->hide();
    board_.ImgBckPic = new Image(frame, QStringLiteral("ImgBckPic"));
    board_.ImgBckPic->hide();
    // Behind the tiles and the hint picture: the tiled back, and the board picture over it.
    board_.ImgBckPic->lower();
    board_.PictureTile->lower();

    // What the dressing keeps: the button picture and family, the colours, the face of idle tiles.
    auto* choice = new Image(&b, QStringLiteral("ImgBtnChoice"));
    choice->hide();
    auto* colours = new Label(&b, QStringLiteral("LblColorChoice"));
    colours->hide();
    board_.ImgFlip0 = new Image(frame, QStringLiteral("ImgFlip(0)"));
    board_.ImgFlip0->setTwGeometry(0, 0, 480, 480);
    board_.ImgFlip0->hide();

    // The tubes beside the play frame and the bars at the window's sides.
    for (const char* n : {"1", "2"}) {
        auto* box = new Panel(&b, QStringLiteral("PicTube") + QLatin1String(n));
        box->setBackColor(Qt::white);
        box->hide();
        auto* tube = new Image(box, QStringLiteral("ImgTube") + QLatin1String(n));
        tube->setTwGeometry(0, 0, 240, 5775);
    }
    for (const char* n : {"ImgLeft", "ImgRight"}) {
        auto* bar = new Image(&b, QString::fromLatin1(n));
        bar->hide();
    }

    // "Scenes" at the foot of the options panel, waiting for the first dressing to end.
    Image* face = nullptr;
    Label* scenes = building::button(b.FrameOptions, QStringLiteral("LblSetColor"),
                                     QStringLiteral("ImgSetColor"), face, 450, 5200, 2000, 400, 7.5, true);
    scenes->setCaption(pick(game_.state.LanguageFlag, "Scenes", "Décors"));
    scenes->setEnabled(false);
    scenes->onClick = [this] { sceneriesClicked(); };

    // Begin's face plays under the pointer and rests again around it.
    building::alsoOnMove(b.LblBegin, [this] { hoverBegin(); });
    for (Control* around : std::initializer_list<Control*>{b.FrameTazzle, b.LblCongrats, frame})
        building::alsoOnMove(around, [this] { hoverAround(); });

    follower_ = std::make_unique<Follower>([this](QObject* changed, QEvent::Type type) {
        if (board_.window && changed == &ctl("FrameBoxes") && type == QEvent::Resize)
            fitBackToFrame();
        placeTubesAndBars();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{&b, frame, b.FrameTazzle})
        w->installEventFilter(follower_.get());
    fitBackToFrame();
    placeTubesAndBars();
}

void PuzzleBoardScenery::placeWindowBack()
{
    Form* b = window();
    if (!b || !windowBack_)
        return;
    const QSize before = windowBack_->pixelSize();
    windowBack_->setTwGeometry(0, TitleStripHeight, b->twWidth(),
                               std::max(0, b->twHeight() - InfoLineFromFoot - TitleStripHeight));
    // Only behind the laid-out board, not behind the small opening window.
    windowBack_->setVisible(ctl("FrameTazzle").shown());
    windowBack_->lower();
    if (windowBack_->pixelSize() != before)
        tileWindowBack();
}

void PuzzleBoardScenery::tileWindowBack()
{
    if (!windowBack_ || !board_.picSource || board_.picSource->pixels().isNull())
        return;
    windowBack_->tileFrom(*board_.picSource);
    windowBack_->update();
}

void PuzzleBoardScenery::tileBack()
{
    BoardScenery::tileBack();
    tileWindowBack();
}

void PuzzleBoardScenery::placeTubesAndBars()
{
    Form* b = window();
    if (!b)
        return;
    placeWindowBack();
    const Control& frame = ctl("FrameBoxes");
    const Control& left = ctl("FrameTazzle");
    const bool laidOut = frame.shown() && left.shown();
    // The tubes stand in the gaps either side of the play frame, as wide as the gap allows.
    const int leftGap = frame.twLeft() - (left.twLeft() + left.twWidth());
    const int width = qBound(90, leftGap - 40, 270);
    const bool xtiled = ctl("ImgTube2").tag == QLatin1String("Xtiled");
    const int top = frame.twTop();
    int height = !xtiled && tubesPrepared() && b->twHeight() >= 6600 ? b->twHeight() - 600 : frame.twHeight();
    // They end above the information line under the play frame (380 twips above the window's foot
    // in every layout), whose text they would cover.
    height = std::max(0, std::min(height, b->twHeight() - InfoLineFromFoot - top));
    Control& tube1 = ctl("PicTube1");
    Control& tube2 = ctl("PicTube2");
    tube1.setTwGeometry(frame.twLeft() - (leftGap + width) / 2, top, width, height);
    tube2.setTwGeometry(frame.twLeft() + frame.twWidth() + 20, top, width, height);
    for (Control* t : {&tube1, &tube2})
        t->setVisible(laidOut);
    ctl("ImgTube1").setTwGeometry(0, 0, width, height);
    ctl("ImgTube2").setTwGeometry(0, 0, width, height);

    // The side bars run down both edges between the title strip and the bottom bar.
    const int barTop = left.twTop();
    const int barHeight = b->twHeight() - barTop - 120;
    ctl("ImgLeft").setTwGeometry(15, barTop, 105, barHeight);
    ctl("ImgRight").setTwGeometry(b->twWidth() - 120, barTop, 105, barHeight);
    ctl("ImgLeft").setVisible(laidOut);
    ctl("ImgRight").setVisible(laidOut);
}

void PuzzleBoardScenery::fitBackToFrame()
{
    const Control& frame = ctl("FrameBoxes");
    const QSize size(frame.twWidth(), frame.twHeight());
    if (!board_.PictureTile || !board_.ImgBckPic || !board_.picSource || !board_.OPBsource)
        return;
    board_.PictureTile->setTwGeometry(0, 0, size.width(), size.height());
    board_.ImgBckPic->setTwGeometry(0, 0, size.width(), size.height());
    // A new layout takes the back and tube again at its size, with nothing drawn anew at random.
    if (!board_.picSource->pixels().isNull())
        tileBack();
    const QString shown = board_.ImgBckPic->tag;
    if (shown == QLatin1String("NPBtile") && !board_.OPBsource->pixels().isNull())
        tileTube();
    else if (shown == QLatin1String("PictureTile"))
        board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), board_.PictureTile->pixels());
}

// ---- The dressing --------------------------------------------------------------------------

void PuzzleBoardScenery::dressBoard()
{
    FormPuzzBoard* b = puzzleBoard();
    if (!b)
        return;
    if (board_.window != b)
        buildControls(*b);
    firstDressing_ = true;
    applyScenery();
}

void PuzzleBoardScenery::sceneriesClicked()
{
    FormPuzzBoard* b = puzzleBoard();
    if (!b)
        return;
    if (b->puzzleRunning()) {
        b->ShowNotice(NoticeScheme::Black, puzzleNotOverNotice(game_.state.LanguageFlag));
        return;
    }
    game_.sound().playEffect(QStringLiteral("ZelOOR2"));
    ctl("LblSetColor").setEnabled(false);
    changeSetColor_ = true;
    applyScenery();
}

void PuzzleBoardScenery::applyScenery()
{
    FormPuzzBoard* b = puzzleBoard();
    if (!b)
        return;
    Random& r = game_.random();
    family = drawFamily(r, FamilyDraw::Sceneries);
    variants = drawVariants(r, family, game_.state.mainWindow.playPressedThisRun);
    saveDraws();
    ctl("LblColorChoice").tag = familyName(family);
    ctl("ImgBtnChoice").tag = familyName(family);

    // The round mark of the face is kept by the music button's tag on this board.
    dressFromTables("ImgMusic");
    colourPlayFrame();
    layTubes(ctl("FrameBoxes").twTop(), ctl("FrameBoxes").twHeight());
    placeTubesAndBars();

    dressColours();
    // The idle board's face-down tiles take the new face; a puzzle's pieces are left alone.
    if (!b->puzzleRunning())
        refaceUnturnedBoxes();
    ctl("ImgTop").takePicture(ctl("ImgBottom"));
    setTitleColour(titleColour(dress, variants.button, true));
    ctl("ImgIcoTtl").takePicture(ctl("ImgBtnChoice"));
    dressPanels();
    dressSideBars();
    if (FrmPeriod* lib = library()) {
        ctl("ImgCloseWndw").takePicture(*lib->ImgXoutA);
        ctl("ImgHideOptions").takePicture(*lib->ImgXoutA);
    }

    chooseButtonFaces();
    if (!tubesPrepared()) {
        board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), board_.PictureTile->pixels());
        board_.ImgBckPic->tag = QStringLiteral("PictureTile");
        board_.ImgBckPic->show();
        backgroundChoice = QStringLiteral("Back");
    }
    lastBack_ = dress.backName;
    loadBack(dress.backName);
    jobs_->post(DrawingJobs::Slot::SceneryRetile);
    runJobs();
    // A play surface still on show (over a finished puzzle) takes the new scenery too.
    if (auto* surface = qobject_cast<FormPuzzShapes*>(game_.window(QString::fromLatin1(PlaySurfaceName))))
        surface->takeBoardScenery();
}

void PuzzleBoardScenery::colourPlayFrame()
{
    ctl("FrameBoxes").setBackColor(dress.roundFace ? QColor(Qt::white) : dress.textColour);
}

void PuzzleBoardScenery::drawTileFace()
{
    FormPuzzBoard* b = puzzleBoard();
    // Not before the board's first dressing, nor over a puzzle's pieces.
    if (!b || board_.window != b || b->puzzleRunning())
        return;
    const BoxFace face = boxFaceFor(family, game_.random().draw(boxFaceCount(family)));
    takeFace(face);
    ctl("ImgMusic").tag = face.round ? QStringLiteral("round") : QString();
    colourPlayFrame();
    refaceUnturnedBoxes();
}

void PuzzleBoardScenery::chooseButtonFaces()
{
    Form* b = window();
    FrmPeriod* lib = library();
    if (!b || !lib)
        return;
    const Family fam = familyFromName(ctl("ImgBtnChoice").tag).value_or(family);
    const FaceChoice faces = chooseFaces(game_.random(), fam);
    if (Image* rest = lib->buttonFace(faces.restingFace))
        ctl("ImgBegin").takePicture(*rest);
    lib->faces[b->name()] = {faces.restingFace, faces.animation};

    // The end of a dressing chain: the back is tiled, "Scenes" works again.
    if (jobs_->tilingDone && (firstDressing_ || changeSetColor_)) {
        firstDressing_ = false;
        changeSetColor_ = false;
        ctl("LblSetColor").setEnabled(true);
    }
    jobs_->tilingDone = false;
}

void PuzzleBoardScenery::hoverBegin()
{
    if (FrmPeriod* lib = library())
        lib->startAnimation(QString::fromLatin1(BoardName), QStringLiteral("JiggyNow"));
}

void PuzzleBoardScenery::hoverAround()
{
    if (FrmPeriod* lib = library())
        lib->stopAnimation(QString::fromLatin1(BoardName));
}

// ---- The drawing jobs ----------------------------------------------------------------------

void PuzzleBoardScenery::prepareForPicture()
{
    if (!puzzleBoard())
        return;
    jobs_->post(DrawingJobs::Slot::PuzzlePreparation);
    runJobs();
}

void PuzzleBoardScenery::paintPlaySurface(QSize pixels, std::function<void(const QImage&)> take)
{
    if (pixels.isEmpty() || !take)
        return;
    surfacePixels_ = pixels;
    takeSurfaceBack_ = std::move(take);
    jobs_->post(DrawingJobs::Slot::PlaySurface, QStringLiteral("ImgSqGrn"));
    runJobs();
}

bool PuzzleBoardScenery::retryWindowLoaded() const
{
    return game_.isLoaded(QStringLiteral("Form3"));
}

bool PuzzleBoardScenery::puzzleReady() const
{
    return window() && ctl("LblGrade").tag == QLatin1String("ready");
}

QString PuzzleBoardScenery::storedBackName()
{
    if (lastBack_.isEmpty())
        lastBack_ = QStringLiteral("BCKSLVR5");
    return lastBack_;
}

void PuzzleBoardScenery::sizeTileToBoard()
{
    fitBackToFrame();
}

bool PuzzleBoardScenery::backdropExists() const
{
    return game_.isLoaded(QStringLiteral("Form3"));
}

void PuzzleBoardScenery::openPictureChooser()
{
    // The back is painted: the chooser opens over the play frame, showing the back behind it.
    board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), board_.PictureTile->pixels());
    board_.ImgBckPic->tag = QStringLiteral("PictureTile");
    board_.ImgBckPic->show();
    backgroundChoice = QStringLiteral("Back");
    Form* chooser = game_.load(QString::fromLatin1(ChooserName));
    // The chooser keeps the last back a scenery chose for the board, where the update window's
    // dressing reads it.
    if (chooser && !chooser->control(QStringLiteral("Label34")))
        (new Label(chooser, QStringLiteral("Label34")))->hide();
    if (Control* back = chooser ? chooser->control(QStringLiteral("Label34")) : nullptr)
        back->tag = lastBack_;
}

bool PuzzleBoardScenery::playSurfaceLoaded() const
{
    return takeSurfaceBack_ && game_.isLoaded(QString::fromLatin1(PlaySurfaceName));
}

void PuzzleBoardScenery::tilePlaySurface()
{
    QImage back(surfacePixels_, QImage::Format_RGB32);
    back.fill(Qt::white);
    const bool xtiled = ctl("ImgTube2").tag == QLatin1String("Xtiled");
    const QImage& source = xtiled && !board_.OPBsource->pixels().isNull() ? board_.OPBsource->pixels()
                                                                          : board_.picSource->pixels();
    if (!source.isNull())
        tile(back, source);
    auto take = std::move(takeSurfaceBack_);
    takeSurfaceBack_ = nullptr;
    take(back);
}

bool PuzzleBoardScenery::tubeTakesBoardPicture() const
{
    // Not over a finished puzzle's picture, nor over a photograph.
    return ctl("ShapePzzChx").tag != QLatin1String("complete") &&
           board_.ImgBckPic->tag != QLatin1String("Puzz2Pix");
}

void PuzzleBoardScenery::tubeTiled()
{
    if (!tubeTakesBoardPicture())
        return;
    board_.ImgBckPic->tag = QStringLiteral("NPBtile");
    board_.ImgBckPic->show();
}

BackdropInputs PuzzleBoardScenery::backdropInputs() const
{
    BackdropInputs in;
    // The puzzle board draws from all the thumbnails, and its backdrop square differs from its
    // own face.
    in.thumbnailCount = 84;
    in.ownFaceSquare = board_.ImgFlip0 ? board_.ImgFlip0->pictureName() : QString();
    return in;
}

void PuzzleBoardScenery::windowFollowsScreen()
{
    FormPuzzBoard* b = puzzleBoard();
    if (!b || board_.window != b)
        return;
    // The strip beside the play surface keeps to the screen's left edge; the board stands in the
    // middle of the screen, the small opening window a little above it, as the main window does.
    if (b->narrowed() && b->FrameTazzle->shown())
        return;
    b->centreOnScreen(b->FrameTazzle->shown() ? 0.0 : 0.21);
}

void PuzzleBoardScenery::windowsToFront()
{
    // The board's options panel, opened over a finished puzzle, stays in front of the play surface.
    const FormPuzzBoard* b = puzzleBoard();
    const bool optionsOnTop = b && b->FrameOptions->shown();
    for (const char* name : {PlaySurfaceName, ChooserName, "frmUpdate"}) {
        if (optionsOnTop && name == PlaySurfaceName)
            continue;
        if (Form* w = game_.window(QString::fromLatin1(name)); w && w->shown())
            w->raise();
    }
}

} // namespace tz
