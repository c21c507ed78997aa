/*
 * Shows a puzzle's play surface in the space right of the board window, which it narrows to a
 * strip and widens back after a finished puzzle. startPuzzle lays out the widgets, then asks the
 * scenery for a painted back. When that back arrives, or the wait timer gives up, DessinePzzBrd
 * cuts the picture, starts the session, titles the surface and calls readyToPlay. Jigsaw pieces
 * report their steps from the canvas; scrambler cells are panels in FrameMasks that pass their
 * clicks to the session. The flags waitingForBack_, backToReplace_ and closed_ and the counter
 * backRequest_ decide whether a late back or timer tick still has any effect.
 */
#include "puzzle/FormPuzzShapes.h"

#include "app/Building.h"
#include "app/Form3.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "media/PictureTitles.h"
#include "platform/Clock.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/PuzzleEnd.h"
#include "puzzle/core/PuzzleCompletion.h"
#include "puzzle/core/PuzzleTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPointer>

namespace tz
{

using building::TitleBlue;

namespace
{
// The title bar over the play area, in twips.
constexpr int SurfaceTitleBar = 300;
// Cutting that takes longer than this shows its progress as it goes.
constexpr int SurfaceProgressAfterMs = 100;
// Colour of the credit line when it lies inside the frame over the scenery's back (see
// colourCredit).
const QColor SurfaceCreditGrey(192, 192, 192);
// Background of the congratulation label shown over the finished picture.
const QColor SurfaceFinishedBack(0xF4, 0xF6, 0xFA);
} // namespace

// Builds every child at fixed twip sizes; PuzzDrawPattern later resizes them to the screen and the
// picture.
FormPuzzShapes::FormPuzzShapes(Game& game, PuzzleProgram& program)
    : Form(game.stage(), QString::fromLatin1(WindowName)), game_(game), program_(program)
{
    setBackColor(Qt::white);
    PicturePzzBrd = new PieceCanvas(this, QStringLiteral("PicturePzzBrd"));
    PicturePzzBrd->setTwGeometry(0, SurfaceTitleBar, 9000, 6000);
    // A piece dropped on the canvas goes through the same step handler as a scrambler cell's
    // release in cellReleased.
    PicturePzzBrd->onDrop = [this](const PuzzleStep& step) { puzzleStepped(game_, step); };
    FrameMasks =
        building::panel(this, QStringLiteral("FrameMasks"), 0, SurfaceTitleBar, 9000, 6000, Qt::white);
    FrameMasks->setStretch(false);
    FrameMasks->hide();
    // Slot 0 holds no cell: every loop over ImgMask starts at 1, so cell k sits at ImgMask[k].
    // layOutCells grows the list as needed.
    ImgMask.resize(1);

    ImgTitleBar = building::image(this, QStringLiteral("ImgTitleBar"), 0, 0, 9000, SurfaceTitleBar,
                                  QStringLiteral("ImgBarWht1"));
    LblPeriodTtl = building::label(this, QStringLiteral("LblPeriodTtl"), 130, 45, 8740, 240, 8.25, true);
    LblPeriodTtl->setWordWrap(false);
    LblPeriodTtl->setAlign(Label::Align::Center);
    LblPeriodTtl->setForeColor(TitleBlue);
    ImgCloseWndw =
        building::image(this, QStringLiteral("ImgCloseWndw"), 8780, 60, 165, 165, QStringLiteral("ImgXoutA"));
    ImgCloseWndw->setCursor(Qt::PointingHandCursor);
    ImgCloseWndw->onClick = [this] { closeClicked(); };

    LblCourtesy = building::label(this, QStringLiteral("LblCourtesy"), 0, 0, 9000, 200, 6.75, false);
    LblCourtesy->setAlign(Label::Align::Center);
    LblCourtesy->setWordWrap(false);
    // The credit line lies over the pieces; the pointer goes through it to them.
    LblCourtesy->setAttribute(Qt::WA_TransparentForMouseEvents);
    LblCourtesy->hide();
    LblPuzzComplete = building::label(this, QStringLiteral("LblPuzzComplete"), 0, 0, 3880, 1080, 9.75, true);
    LblPuzzComplete->setAlign(Label::Align::Center);
    LblPuzzComplete->setVCenter(true);
    LblPuzzComplete->setTransparent(false);
    LblPuzzComplete->hide();

    // If no painted back has arrived when this timer ticks, the pieces are dealt on a plain back
    // instead.
    backWait_ = std::make_unique<Timer>(game_.clock(), QStringLiteral("TimerBackWait"), BackWaitMs);
    registerTimer(backWait_.get());
    backWait_->onTick = [this] { dealOnPlainBack(); };
}

FormPuzzShapes::~FormPuzzShapes() = default;

// The layout must come first: playAreaPx reads the canvas size, which PuzzDrawPattern sets, and
// the back is painted at that size.
void FormPuzzShapes::startPuzzle()
{
    PuzzDrawPattern();
    requestBack();
}

QSize FormPuzzShapes::playAreaPx() const
{
    return {twipsToPx(PicturePzzBrd->twWidth()), twipsToPx(PicturePzzBrd->twHeight())};
}

void FormPuzzShapes::requestBack()
{
    // The scenery's drawing job paints the back, at once or later; the deal follows it.
    waitingForBack_ = true;
    backToReplace_ = false;
    back_ = QImage();
    backWait_->start();
    askForBack();
}

void FormPuzzShapes::askForBack()
{
    // Each request gets a new number, and backArrived drops any reply that is not for the latest
    // one. The QPointer goes null if the form is destroyed before the painting job answers.
    const quint64 request = ++backRequest_;
    QPointer<FormPuzzShapes> self(this);
    game_.parts().puzzleBoardDressing().paintPlaySurface(playAreaPx(), [self, request](const QImage& back) {
        if (self)
            self->backArrived(request, back);
    });
}

// Works in two phases. While waitingForBack_ is set, the reply is the back the pieces are dealt
// on. Afterwards, a reply is used only if backToReplace_ is set, and then it is swapped in under
// the pieces already placed. A null reply after the deal is ignored, so the current back stays.
void FormPuzzShapes::backArrived(quint64 request, const QImage& back)
{
    if (closed_ || request != backRequest_)
        return;
    if (waitingForBack_) {
        if (back.isNull()) {
            // Nothing was painted: no use waiting.
            dealOnPlainBack();
            return;
        }
        waitingForBack_ = false;
        backWait_->stop();
        back_ = back;
        DessinePzzBrd();
        return;
    }
    if (!backToReplace_ || back.isNull())
        return;
    // After the deal: the painted back goes under the pieces as they lie.
    backToReplace_ = false;
    back_ = back;
    PicturePzzBrd->setBack(back_);
    // Only a scrambler puzzle has cells. Its frame shows the back too, so the frame takes the new
    // one as well.
    if (const PicturePuzzle* puzzle = PicturePzzBrd->puzzle(); puzzle && puzzle->cells())
        FrameMasks->setPicture(QStringLiteral("ImgDosPropre"), back_);
}

// Copies the board's title-bar picture, title colour and close image onto the surface. If a puzzle
// is already dealt, it also asks for a new back to replace the current one. It does nothing while
// the first back is still awaited.
void FormPuzzShapes::takeBoardScenery()
{
    FormPuzzBoard* board = game_.window<FormPuzzBoard>();
    if (!board || closed_ || waitingForBack_)
        return;
    ImgTitleBar->takePicture(*board->ImgTop);
    LblPeriodTtl->setForeColor(board->LblPeriodTtl->foreColor());
    ImgCloseWndw->takePicture(*board->ImgCloseWndw);
    if (!PicturePzzBrd->hasPuzzle())
        return;
    backToReplace_ = true;
    askForBack();
}

void FormPuzzShapes::showFaintPicture(bool shown)
{
    PicturePzzBrd->setFaintPicture(shown);
    colourCredit();
}

void FormPuzzShapes::colourCredit()
{
    // Inside the frame the credit line is light grey over the scenery's back, and takes the border
    // colour over the pale faint picture.
    LblCourtesy->setForeColor(creditInFrame_ && !PicturePzzBrd->faintPicture() ? SurfaceCreditGrey
                                                                               : borderColour());
}

// Reached from the timer or from a null reply. Setting backToReplace_ means that a painted back
// from the same request arriving later still passes backArrived's number check and replaces the
// plain one under the pieces.
void FormPuzzShapes::dealOnPlainBack()
{
    backWait_->stop();
    if (closed_ || !waitingForBack_)
        return;
    waitingForBack_ = false;
    backToReplace_ = true;
    back_ = PuzzleBoardDressing::plainBack(playAreaPx());
    DessinePzzBrd();
}

// Resets the play flags, the widgets and the session, narrows the board, then sizes and places the
// surface. It deals nothing; that waits for the back.
void FormPuzzShapes::PuzzDrawPattern()
{
    const qint16 lang = game_.state.LanguageFlag;
    const bool large = game_.state.largeScreen();
    playing_ = complete_ = problem_ = false;
    setEnabled(true);
    ImgCloseWndw->show();
    LblCourtesy->hide();
    LblPuzzComplete->hide();
    FrameMasks->hide();
    PicturePzzBrd->clear();
    PicturePzzBrd->show();
    program_.session.clear();

    // The board narrows to a strip at the screen's left edge; its layout is kept to be put back.
    FormPuzzBoard* board = game_.window<FormPuzzBoard>();
    int boardWidth = large ? 3400 : 3390;
    if (board) {
        // The layout is saved only once. A second puzzle started while the board is already a
        // strip keeps the wide layout, not the strip.
        if (!program_.savedLayout)
            program_.savedLayout = PuzzleProgram::BoardLayout{
                QRect(board->twLeft(), board->twTop(), board->twWidth(), board->twHeight()),
                board->LblPeriodTtl->twWidth(), board->Lblinfo->twWidth(), board->ImgCloseWndw->twLeft(),
                board->FrameBoxes->shown()};
        const int lines = large ? 2660 : 2650;
        board->FrameBoxes->hide();
        board->setTwGeometry(0, board->twTop(), boardWidth, board->twHeight());
        board->PicTopBrdr->setTwWidth(boardWidth);
        board->ImgTop->setTwWidth(boardWidth);
        board->ImgBottom->setTwWidth(boardWidth);
        board->ImgCloseWndw->setTwLeft(large ? 3180 : 3160);
        board->LblPeriodTtl->setTwWidth(lines);
        board->LblPeriodTtl->setCaption(stripBoardTitle(lang, program_.cutKind));
        board->Lblinfo->setTwWidth(lines);
        board->Lblinfo->setTwLeft(std::max(0, (boardWidth - lines) / 2));
        board->Lblinfo->setCaption(QStringLiteral("Orvanto"));
        board->Lblinfo->setForeColor(TitleBlue);
        board->Lblinfo->show();
        board->Lblevel->setCaption(pick(lang, "%1 Pieces", "%1 Pièces").arg(program_.PieceCount));
        // The surface is placed right of the width the board really has after resizing.
        boardWidth = board->twWidth();
    }

    // The surface takes the screen's height and the picture's width, in the space right of the board.
    const QSize screen = ScreenInfo::sizePx() * TwipsPerPixel;
    QSize picturePx = program_.fitted.sizePx;
    if (picturePx.isEmpty())
        picturePx = program_.chosenPicture.size();
    const int space = std::max(0, screen.width() - boardWidth);
    // The width is clamped to the free space, but never below 1500. For example, with a 3400-twip
    // board, a 19200-twip screen and a picture 12000 twips wide: space is 15800, width is 12000,
    // and left is 3400 + 1900 = 5300, so the surface is centred in the free space.
    const int width = std::max(1500, std::min(space, pxToTwips(picturePx.width())));
    const int left = boardWidth + roundEven((space - width) / 2.0);
    setTwGeometry(left, 0, width, screen.height());
    ImgTitleBar->setTwGeometry(0, 0, width, SurfaceTitleBar);
    if (board)
        ImgTitleBar->takePicture(*board->ImgTop);
    ImgCloseWndw->moveTw(width - 220, 60);
    ImgCloseWndw->setToolTip(program_.cutKind == CutKind::JigSaw ? pick(lang, "End JigSaw", "Fin JigSaw")
                                                                 : pick(lang, "cancel", "annuler"));
    LblPeriodTtl->setTwGeometry(130, 45, width - 260, 240);
    LblPeriodTtl->setForeColor(board ? board->LblPeriodTtl->foreColor() : TitleBlue);
    LblPeriodTtl->setCaption({});
    PicturePzzBrd->setTwGeometry(0, SurfaceTitleBar, width, screen.height() - SurfaceTitleBar);
    // The backdrop's decorations would peek out beside the surface.
    if (Form3* backdrop = game_.window<Form3>())
        for (int k = 1; k < backdrop->newstar.size(); ++k)
            backdrop->newstar[k]->hide();
    FrameMasks->setTwGeometry(0, SurfaceTitleBar, width, screen.height() - SurfaceTitleBar);
    show();
    raise();
}

QSize FormPuzzShapes::picturePx() const
{
    return program_.fitted.sizePx.isEmpty() ? program_.chosenPicture.size() : program_.fitted.sizePx;
}

const PuzzleLayout* FormPuzzShapes::layout() const
{
    const PicturePuzzle* puzzle = PicturePzzBrd->puzzle();
    return puzzle ? &puzzle->layout() : nullptr;
}

// Both failure paths set problem_ before unloading, so unload reports the failure through
// playSurfaceClosed.
void FormPuzzShapes::DessinePzzBrd()
{
    if (program_.chosenPicture.isNull()) {
        problem_ = true;
        game_.unload(QString::fromLatin1(WindowName));
        return;
    }
    PuzzleLayout laidOut = layOut();
    if (!laidOut.ok()) {
        problem_ = true;
        game_.unload(QString::fromLatin1(WindowName));
        return;
    }
    // The kind and the count are read before the layout is moved into the session. The canvas is
    // then shown from the session.
    const CutKind kind = laidOut.cutKind;
    const int n = laidOut.count();
    PuzzleSession& session = program_.session;
    session.begin(std::move(laidOut), game_.random());
    PicturePzzBrd->showPuzzle(session, program_.chosenPicture, back_, borderColour());
    PicturePzzBrd->setFaintPicture(program_.faintPicture);
    // A jigsaw titles itself and adds the piece count. A scrambler lays out its cells first,
    // because titleSquares stacks the cells' frame under the credit line, which only works once
    // the frame is shown and raised.
    if (kind == CutKind::JigSaw)
        titleJigsaw();
    else if (kind == CutKind::Scrambler)
        layOutCells();
    if (kind != CutKind::JigSaw)
        titleSquares(kind, n);
    readyToPlay();
}

// Square cuts are laid out from the canvas size in twips. A jigsaw is cut from the picture scaled
// to its shown size, under a wait cursor.
PuzzleLayout FormPuzzShapes::layOut()
{
    const PuzzleGrid grid{program_.PuzzleColumns, program_.PuzzleRows};
    const QSize shown = picturePx();
    if (program_.cutKind != CutKind::JigSaw)
        return squareLayout(program_.cutKind, PuzzleSurface::PlaySurface, shown,
                            program_.chosenPicture.size(), grid,
                            QSize(PicturePzzBrd->twWidth(), PicturePzzBrd->twHeight()));
    const QImage picture =
        program_.chosenPicture.size() == shown
            ? program_.chosenPicture
            : program_.chosenPicture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The progress line shows when cutting takes long enough to be seen.
    const qint16 lang = game_.state.LanguageFlag;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer clock;
    clock.start();
    const int n = grid.pieceCount();
    // The callback sets the progress caption for each k below n and ignores k >= n. It forces a
    // repaint only after 100 ms have passed, so a quick cut never pauses to draw.
    PuzzleLayout laidOut = jigsawLayout(picture, grid, playAreaPx(), [&](int k) {
        if (k >= n)
            return;
        LblPeriodTtl->setCaption(jigsawProgressText(lang, k, n));
        if (clock.elapsed() > SurfaceProgressAfterMs)
            LblPeriodTtl->repaint();
    });
    QApplication::restoreOverrideCursor();
    return laidOut;
}

QColor FormPuzzShapes::borderColour() const
{
    return TitleBlue;
}

QString FormPuzzShapes::pictureTitle() const
{
    // Titles exist only for game pictures numbered 1 to 84. Any other source or number gives an
    // empty string, and the callers fall back to their own text.
    if (program_.ChoiceSource != QLatin1String("game") || program_.PictureNumber < 1 ||
        program_.PictureNumber > 84)
        return {};
    return pictureTitleText(program_.PictureNumber, game_.state.LanguageFlag);
}

QString FormPuzzShapes::pictureCredit() const
{
    if (program_.ChoiceSource != QLatin1String("game") || program_.PictureNumber < 1 ||
        program_.PictureNumber > 84)
        return {};
    return pictureCreditText(program_.PictureNumber, game_.state.LanguageFlag);
}

// The width available is the bar's width less 130 twips on each side, converted to pixels.
void FormPuzzShapes::setTitle(const QString& text, bool addPieces)
{
    // The title line fits the bar: bold with the number of pieces if it fits, then without bold,
    // then the plain title, then in the small credit font.
    const int avail = twipsToPx(twWidth() - 260);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    auto fits = [&](const QString& t, const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(t) <= avail;
    };
    QString shown = text;
    const QString longer = jigsawTitleWithPieces(game_.state.LanguageFlag, text, program_.PieceCount);
    // Each later step runs only if the text still does not fit. If the title is still too wide
    // after the font drops to 6.75 points, it is drawn anyway.
    if (addPieces && fits(longer, f))
        shown = longer;
    if (!fits(shown, f))
        f.setBold(false);
    if (!fits(shown, f))
        shown = text;
    if (!fits(shown, f))
        f.setPointSizeF(6.75);
    LblPeriodTtl->setFont(f);
    LblPeriodTtl->setCaption(shown);
    LblPeriodTtl->setTwGeometry(130, 45, twWidth() - 260, 240);
}

// The label's bottom edge sits 15 twips above the picture's bottom when a border is shown, capped
// at the play area's height; otherwise 15 twips above the area's bottom. The title bar height is
// added because the label belongs to the form, not to the canvas.
void FormPuzzShapes::showCredit(bool borderShown, const QRect& pictureRectPx, QWidget* over)
{
    const QString credit = pictureCredit();
    if (credit.isEmpty()) {
        LblCourtesy->hide();
        return;
    }
    LblCourtesy->setCaption(credit);
    const int height = 200;
    const int areaHeight = PicturePzzBrd->twHeight();
    const int bottom = borderShown ? std::min(areaHeight, pxToTwips(pictureRectPx.bottom() + 1)) : areaHeight;
    creditInFrame_ = borderShown;
    colourCredit();
    LblCourtesy->setTwGeometry(0, SurfaceTitleBar + bottom - height - 15, twWidth(), height);
    LblCourtesy->show();
    LblCourtesy->raise();
    // The widget passed as over, the cells' frame for a scrambler, is put under the credit line so
    // that the line stays visible on top of it.
    if (over)
        over->stackUnder(LblCourtesy);
}

void FormPuzzShapes::titleJigsaw()
{
    const QString title = pictureTitle();
    setTitle(title.isEmpty() ? QStringLiteral("JigSaw") : title, true);
    // Calls layout() without a null check, which relies on being called only after showPuzzle in
    // DessinePzzBrd. Here origin and picture are passed unchanged as pixels, whereas titleSquares
    // converts its origin from twips.
    const PuzzleLayout& l = *layout();
    showCredit(l.border.shown, QRect(l.origin, l.picture), nullptr);
}

void FormPuzzShapes::titleSquares(CutKind kind, int pieceCount)
{
    setTitle(surfaceTitle(game_.state.LanguageFlag, kind, pictureTitle(), pieceCount), false);
    // If the full title had to shrink to the small font and the picture has a title, that title
    // alone is shown instead.
    if (LblPeriodTtl->font().pointSizeF() < 8 && !pictureTitle().isEmpty())
        setTitle(pictureTitle(), false);
    if (kind == CutKind::Scrambler) {
        showCredit(false, {}, FrameMasks);
        return;
    }
    const PuzzleLayout& l = *layout();
    showCredit(l.border.shown, QRect(QPoint(twipsToPx(l.origin.x()), twipsToPx(l.origin.y())), l.picturePx),
               nullptr);
}

// Builds one face-up image per piece and one panel per cell. The face-down image comes from the
// board's second flip image, or else from the item store.
void FormPuzzShapes::layOutCells()
{
    const PuzzleLayout& l = *layout();
    // The whole picture waits under the cells, shown when they are all solved.
    FrameMasks->setPicture(QStringLiteral("ImgDosPropre"), back_);
    FrameMasks->show();
    FrameMasks->raise();
    const FormPuzzBoard* board = game_.window<FormPuzzBoard>();
    const QImage face = board && board->ImgFlip.size() > 1 ? board->ImgFlip[1]->picture() : QImage();
    if (!face.isNull())
        faceDown_ = face;
    else if (const auto bytes = ItemStore::load(QStringLiteral("BCKSLVR5")))
        faceDown_ = QImage::fromData(*bytes);

    // Piece images at the screen's resolution, so that a revealed cell is as crisp as the picture.
    const qreal dpr = devicePixelRatioF();
    // Images are sized in device pixels. For example, a cell 40 pixels wide at a ratio of 2 gets
    // 80-pixel images.
    const QSize cellDevice = (QSizeF(twipsToPx(l.cell.width()), twipsToPx(l.cell.height())) * dpr).toSize();
    cellPictures_.clear();
    for (const LaidPiece& p : l.pieces)
        cellPictures_.push_back(squarePieceImage(program_.chosenPicture, p.source, cellDevice));

    const int n = l.count();
    // Panels are created once and reused: the list grows to n + 1 but never shrinks. Surplus
    // panels stay hidden, and each click handler keeps its own index k.
    while (ImgMask.size() <= n) {
        const int k = int(ImgMask.size());
        Panel* c = building::panel(FrameMasks, QStringLiteral("ImgMask(%1)").arg(k), 0, 0, 15, 15, Qt::white);
        c->setStretch(true);
        c->setCursor(Qt::PointingHandCursor);
        c->onMouseDown = [this, k](const MouseInfo& m) { cellPressed(k, m); };
        c->onMouseUp = [this, k](const MouseInfo& m) { cellReleased(k, m); };
        ImgMask.append(c);
    }
    for (int k = 1; k < ImgMask.size(); ++k)
        ImgMask[k]->hide();
    for (int k = 1; k <= n; ++k) {
        const QRect cell = l.cellRect(k);
        ImgMask[k]->setTwGeometry(cell.x(), cell.y(), cell.width(), cell.height());
        ImgMask[k]->show();
        showCell(k);
    }
}

// Face-down cells share a single image. Pieces are numbered from 1, so piece p's image is
// cellPictures_[p - 1]. A selected cell gets a 1-pixel black border.
void FormPuzzShapes::showCell(int cell)
{
    const PicturePuzzle* puzzle = PicturePzzBrd->puzzle();
    const ScramblerBoard* cells = puzzle ? puzzle->cells() : nullptr;
    if (!cells)
        return;
    Panel* c = ImgMask[cell];
    const ScramblerBoard::CellView view = cells->view(cell);
    if (view == ScramblerBoard::CellView::FaceDown) {
        c->setPicture(QStringLiteral("ImgFlip(0)"), faceDown_);
        c->setBorder(Qt::black, 0);
        return;
    }
    const int piece = cells->pieceIn(cell);
    c->setPicture(QStringLiteral("Picture1(%1)").arg(piece), cellPictures_[size_t(piece - 1)]);
    c->setBorder(Qt::black, view == ScramblerBoard::CellView::Selected ? 1 : 0);
}

void FormPuzzShapes::hideCells()
{
    for (int k = 1; k < ImgMask.size(); ++k) {
        ImgMask[k]->setBorder(Qt::black, 0);
        ImgMask[k]->hide();
    }
    FrameMasks->hide();
}

void FormPuzzShapes::readyToPlay()
{
    const qint16 lang = game_.state.LanguageFlag;
    // The tag is set only for a jigsaw, and cleared for the other cuts.
    tag = program_.cutKind == CutKind::JigSaw ? QStringLiteral("JigSawReady") : QString();
    if (FormPuzzBoard* board = game_.window<FormPuzzBoard>()) {
        board->LblCongrats->setCaption(
            readyMessage(lang, program_.cutKind, game_.random().draw(10), program_.PieceCount));
        board->setEnabled(true);
    }
    game_.sound().playEffect(QStringLiteral("ZelFrmz"));
    setEnabled(true);
    show();
    raise();
    playing_ = true;
}

// A cell's click, a press and a release of the left button on it, is the session's: in the cells'
// frame, which lies over the play area, twips are the surface's units.
void FormPuzzShapes::cellPressed(int cell, const MouseInfo& m)
{
    program_.session.press(QPoint(ImgMask[cell]->twLeft() + m.x, ImgMask[cell]->twTop() + m.y), m.button);
}

void FormPuzzShapes::cellReleased(int cell, const MouseInfo& m)
{
    // Only the cells the step reports are redrawn; then the step goes to the same handler the
    // canvas uses.
    const PuzzleStep step = program_.session.release(
        QPoint(ImgMask[cell]->twLeft() + m.x, ImgMask[cell]->twTop() + m.y), m.button);
    for (const int k : step.cells)
        showCell(k);
    puzzleStepped(game_, step);
}

// Cells and the close image go away and the canvas gets its finish call before the congratulation
// is placed.
void FormPuzzShapes::showFinished(const Congratulation& c)
{
    playing_ = false;
    complete_ = true;
    hideCells();
    ImgCloseWndw->hide();
    PicturePzzBrd->finish();
    // The surface stays over the finished picture, switched off, until the next puzzle or closing.
    setEnabled(false);
    showCongratulation(c);
}

void FormPuzzShapes::showCongratulation(const Congratulation& c)
{
    // In the middle of the finished picture.
    LblPuzzComplete->setCaption(c.text);
    LblPuzzComplete->setForeColor(TitleBlue);
    LblPuzzComplete->setBackColor(SurfaceFinishedBack);
    const PuzzleLayout* l = layout();
    // Without a layout, the label centres in an empty rectangle. For example, if a layout origin
    // of (10, 20) units is scaled by 15 twips per unit, the picture starts at (150, 300); with a
    // 6000-twip-wide picture and a 3000-twip label, the label's left is 150 + 1500.
    const int tw = l ? l->twipsPerUnit() : TwipsPerPixel;
    const QPoint origin = l ? l->origin * tw : QPoint();
    const QSize picture = l ? l->picture * tw : QSize();
    LblPuzzComplete->setTwGeometry(origin.x() + (picture.width() - c.twips.width()) / 2,
                                   SurfaceTitleBar + origin.y() + (picture.height() - c.twips.height()) / 2,
                                   c.twips.width(), c.twips.height());
    LblPuzzComplete->show();
    LblPuzzComplete->raise();
}

void FormPuzzShapes::closeClicked()
{
    game_.sound().playEffect(QStringLiteral("ZelZoomCrd"));
    game_.unload(QString::fromLatin1(WindowName));
}

void FormPuzzShapes::closeQuietly()
{
    // With quiet_ set, unload skips restoring the board and reporting the close.
    quiet_ = true;
    game_.unload(QString::fromLatin1(WindowName));
}

// The flags are cleared first, so any back reply or timer tick that comes in afterwards returns at
// once.
void FormPuzzShapes::unload()
{
    playing_ = false;
    closed_ = true;
    waitingForBack_ = false;
    backWait_->stop();
    FormPuzzBoard* board = game_.window<FormPuzzBoard>();
    // Quitting, going with the board, or making way for a new puzzle: nothing more to do.
    if (game_.state.QuitFlag == QLatin1String("QuitAll") || !board || quiet_) {
        program_.savedLayout.reset();
        return;
    }
    hide();
    QApplication::restoreOverrideCursor();
    board->Lblinfo->hide();
    // The board's wide layout is put back only after a finished puzzle. Whichever way unload ends,
    // the saved layout is dropped.
    if (complete_ && program_.savedLayout) {
        const PuzzleProgram::BoardLayout& l = *program_.savedLayout;
        board->setTwGeometry(l.window.left(), l.window.top(), l.window.width(), l.window.height());
        board->PicTopBrdr->setTwWidth(l.window.width());
        board->ImgTop->setTwWidth(l.window.width());
        // The board's options, opened over the finished puzzle, may have brought its foot up.
        board->ImgBottom->setTwGeometry(0, l.window.height() - 75, l.window.width(), 75);
        board->Lblinfo->setTwTop(l.window.height() - 380);
        board->ImgCloseWndw->setTwLeft(l.closeLeft);
        board->LblPeriodTtl->setTwWidth(l.titleWidth);
        board->Lblinfo->setTwWidth(l.infoWidth);
        board->FrameBoxes->setVisible(l.playFrameShown);
        // Centred across the screen again.
        const int screen = ScreenInfo::sizePx().width() * TwipsPerPixel;
        // For example, on a 19200-twip screen, a 9000-twip board goes to left 5100.
        board->setTwLeft((screen - l.window.width()) / 2);
    }
    program_.savedLayout.reset();
    // A puzzle left unfinished is cancelled by the board (with the ERROR notice when the cut failed).
    playSurfaceClosed(game_, problem_);
}

} // namespace tz
