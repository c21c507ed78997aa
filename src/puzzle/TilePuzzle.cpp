// Board-size puzzles on the board's tiles: cutting into the tiles, dealing, dragging, swapping.
#include "puzzle/TilePuzzle.h"

#include "app/Game.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/PuzzleEnd.h"
#include "puzzle/core/HintPicture.h"
#include "puzzle/core/PuzzleTexts.h"

#include <QPainter>

namespace tz
{

PuzzleTile::PuzzleTile(QWidget* parent, const QString& name) : Image(parent, name) {}

void PuzzleTile::setTwGeometry(int left, int top, int width, int height)
{
    Image::setTwGeometry(left, top, width, height);
    const int l = twipsToPx(left), t = twipsToPx(top);
    // The base keeps the twips; the pixel box is built from the rounded left and right edges
    // rather than a rounded width. Tiles at 0..100 and 100..200 twips both have an edge at
    // twipsToPx(100), so they meet exactly.
    setGeometry(l, t, twipsToPx(left + twWidth()) - l, twipsToPx(top + twHeight()) - t);
}

TilePuzzle::TilePuzzle(Game& game, FormPuzzBoard& board, PuzzleProgram& program)
    : game_(game), board_(board), program_(program)
{
    // All 144 tiles are wired once, whatever the grid; the handlers ignore the mouse while
    // hosting_ is false.
    for (int k = 1; k <= 144; ++k)
        wireTile(k);
}

const PuzzleSession& TilePuzzle::session() const
{
    return program_.session;
}

const PuzzleLayout& TilePuzzle::layout() const
{
    // puzzle() is dereferenced directly, so this is only called once the session has begun a
    // puzzle.
    return session().puzzle()->layout();
}

void TilePuzzle::wireTile(int k)
{
    Control* tile = board_.ImgFlip[k];
    // k is captured by value, so each tile reports its own number.
    tile->onMouseDown = [this, k](const MouseInfo& m) { pressed(k, m); };
    tile->onMouseMove = [this, k](const MouseInfo& m) { moved(k, m); };
    tile->onMouseUp = [this, k](const MouseInfo& m) { released(k, m); };
}

void TilePuzzle::clear()
{
    // Only the host's own state is dropped; the session and the tiles' geometry stay as they were.
    hosting_ = false;
    pieces_.clear();
    selected_.clear();
    faintImage_ = QImage();
    if (faint_)
        faint_->hide();
}

void TilePuzzle::showFaintPicture(bool shown)
{
    const PicturePuzzle* puzzle = session().puzzle();
    // Hidden when switched off, when no puzzle is hosted, or when the puzzle's pieces() is null,
    // so the faint image only shows over a piece canvas.
    if (!shown || !hosting_ || !puzzle || !puzzle->pieces()) {
        if (faint_)
            faint_->hide();
        return;
    }
    if (!faint_) {
        faint_ = new Image(board_.FrameBoxes, QStringLiteral("ImgFaintPix"));
        faint_->setStretch(true);
    }
    const PuzzleLayout& l = layout();
    faint_->setTwGeometry(l.origin.x(), l.origin.y(), l.picture.width(), l.picture.height());
    // Made once per hosted puzzle at the picture's size in device pixels (clear resets it), then
    // reused when the option is toggled.
    if (faintImage_.isNull()) {
        const QSize px(twipsToPx(l.picture.width()), twipsToPx(l.picture.height()));
        faintImage_ =
            faintPicture(program_.chosenPicture, (QSizeF(px) * board_.devicePixelRatioF()).toSize());
    }
    faint_->setPicture(QStringLiteral("FaintPicture"), faintImage_);
    faint_->show();
    // Over the frame's white fill, under every tile.
    faint_->stackUnder(board_.ImgFlip[puzzle->pieces()->stacking().front() + 1]);
}

void TilePuzzle::start()
{
    clear();
    // Without a chosen picture nothing starts and hosting_ stays false, so the tiles ignore the
    // mouse.
    if (program_.chosenPicture.isNull())
        return;
    // A zero or negative dimension is raised to 1, so the grid always has at least one piece.
    const PuzzleGrid grid{std::max(1, program_.PuzzleColumns), std::max(1, program_.PuzzleRows)};
    const QSize frame(board_.FrameBoxes->twWidth(), board_.FrameBoxes->twHeight());
    const bool scrambler = program_.cutKind == CutKind::Scrambler;
    // Any cut kind but Scrambler is laid out as SquarePuzz.
    program_.session.begin(squareLayout(scrambler ? CutKind::Scrambler : CutKind::SquarePuzz,
                                        PuzzleSurface::BoardFrame, program_.fitted.sizePx,
                                        program_.chosenPicture.size(), grid, frame),
                           game_.random(), program_.scramblerCells);
    // Set before showFaintPicture, which shows nothing while this is false.
    hosting_ = true;
    cutPieces(QSize(twipsToPx(layout().cell.width()), twipsToPx(layout().cell.height())));
    if (scrambler)
        startScrambler();
    else
        startMixer();
    showFaintPicture(program_.faintPicture);
    const qint16 lang = game_.state.LanguageFlag;
    board_.LblCongrats->setCaption(
        readyMessage(lang, program_.cutKind, game_.random().draw(10), grid.pieceCount()));
    // Under the board while the puzzle is on: the picture's credit line, or the own file's name.
    board_.showPictureLine();
    game_.sound().playEffect(QStringLiteral("ZelFrmz"));
    board_.setEnabled(true);
    board_.raise();
}

void TilePuzzle::cutPieces(QSize cellPx)
{
    // Each piece is drawn once at the screen's pixel ratio and only moved afterwards.
    const qreal dpr = board_.devicePixelRatioF();
    // At a pixel ratio of 2, a 40 x 30 pixel cell is drawn as an 80 x 60 image.
    const QSize size = (QSizeF(cellPx) * dpr).toSize();
    pieces_.clear();
    selected_.clear();
    for (const LaidPiece& p : layout().pieces) {
        QImage img = squarePieceImage(program_.chosenPicture, p.source, size);
        // The plain image is stored first; painting the border on img afterwards leaves the stored
        // copy untouched, as a shared QImage detaches on write.
        pieces_.push_back(img);
        QPainter paint(&img);
        paint.setPen(QPen(Qt::black, dpr));
        // The one-device-pixel line is inset by half its width so it lies wholly inside the image.
        paint.drawRect(QRectF(dpr / 2, dpr / 2, size.width() - dpr, size.height() - dpr));
        paint.end();
        selected_.push_back(img);
    }
}

void TilePuzzle::startMixer()
{
    const PuzzleLayout& l = layout();
    Shape* b = board_.ShapePuzzBorder;
    if (l.border.shown) {
        b->setTwGeometry(l.border.rect.x(), l.border.rect.y(), l.border.rect.width(), l.border.rect.height());
        b->show();
        // Lowered so the border lies under the tiles.
        b->lower();
    } else {
        b->hide();
    }
    const int n = l.count();
    for (int k = 1; k <= n; ++k) {
        Control* tile = board_.ImgFlip[k];
        // Tile k shows piece k - 1: tile numbers start at 1, piece indices at 0.
        tile->setPicture(QStringLiteral("Piece%1").arg(k), pieces_[size_t(k - 1)]);
        tile->setStretch(true);
        placePiece(k - 1);
        tile->tag.clear();
        tile->setCursor(Qt::OpenHandCursor);
        tile->show();
        tile->raise();
    }
    // The tiles stack as the deal left the pieces (some brought to the front).
    for (const int index : session().puzzle()->pieces()->stacking())
        board_.ImgFlip[index + 1]->raise();
    board_.Lblevel->setCaption(piecesText(n, game_.state.LanguageFlag));
}

void TilePuzzle::startScrambler()
{
    const PuzzleLayout& l = layout();
    board_.ShapePuzzBorder->hide();
    const int n = l.count();
    for (int k = 1; k <= n; ++k) {
        Control* tile = board_.ImgFlip[k];
        const QRect cell = l.cellRect(k);
        // A Scrambler tile never moves: it keeps its cell's rectangle and only its picture
        // changes.
        tile->setTwGeometry(cell.x(), cell.y(), cell.width(), cell.height());
        tile->setStretch(true);
        tile->tag.clear();
        tile->setCursor(Qt::PointingHandCursor);
        showCell(k);
        tile->show();
    }
    const qint16 lang = game_.state.LanguageFlag;
    board_.LblPeriodTtl->setCaption(
        pick(lang, "Orvanto  Puzzle Scrambler Game ", "Orvanto  Jeu Casse-Tête Brouilleur ") +
        QString::number(n) + pick(lang, " Pieces", " Pièces"));
}

void TilePuzzle::showCell(int k)
{
    const ScramblerBoard* cells = session().puzzle()->cells();
    Control* tile = board_.ImgFlip[k];
    // Piece numbers here start at 1, so piece p's images are at p - 1.
    const int piece = cells->pieceIn(k);
    switch (cells->view(k)) {
    case ScramblerBoard::CellView::FaceDown:
        // A face-down cell shows the board's tile back and loses its tag.
        tile->setPicture(board_.tileBackName(), board_.tileBack());
        tile->tag.clear();
        break;
    case ScramblerBoard::CellView::Selected:
        tile->setPicture(QStringLiteral("Piece%1").arg(piece), selected_[size_t(piece - 1)]);
        tile->tag = QStringLiteral("switch");
        break;
    case ScramblerBoard::CellView::Good:
        tile->setPicture(QStringLiteral("Piece%1").arg(piece), pieces_[size_t(piece - 1)]);
        tile->tag = QStringLiteral("good");
        break;
    }
}

void TilePuzzle::placePiece(int index)
{
    const PuzzleCanvas::Piece& p = session().puzzle()->pieces()->piece(index);
    board_.ImgFlip[index + 1]->setTwGeometry(p.position.x(), p.position.y(), p.size.width(), p.size.height());
}

void TilePuzzle::settled(int index)
{
    // A placed tile stays home, marked, and goes under the loose ones so that it never hides a
    // tile still to be placed.
    Control* tile = board_.ImgFlip[index + 1];
    // The tag marks the tile as placed.
    tile->tag = QStringLiteral("111");
    tile->setCursor(Qt::ArrowCursor);
    tile->lower();
    // What lies under the tiles (the board's picture, the border's white fill) stays under them,
    // in its own order.
    const QObjectList children = board_.FrameBoxes->children();
    // Walking the children from last to first and lowering each non-tile widget leaves them in
    // their original order among themselves, all under every tile.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && !qobject_cast<PuzzleTile*>(w))
            w->lower();
    }
}

QPoint TilePuzzle::inFrame(int k, const MouseInfo& m) const
{
    const Control* tile = board_.ImgFlip[k];
    // The tile's own twips position plus the mouse point inside it, whichever tile the mouse went
    // down on.
    return {tile->twLeft() + m.x, tile->twTop() + m.y};
}

void TilePuzzle::pressed(int k, const MouseInfo& m)
{
    if (!hosting_)
        return;
    const PuzzleStep step = program_.session.press(inFrame(k, m), m.button);
    // A press that takes a piece brings its tile to the front, so it drags over the others.
    if (step.piece >= 0)
        board_.ImgFlip[step.piece + 1]->raise();
}

void TilePuzzle::moved(int k, const MouseInfo& m)
{
    if (!hosting_)
        return;
    // Only a move with the left button held can drag a piece.
    const PuzzleStep step = program_.session.move(inFrame(k, m), m.button == Qt::LeftButton);
    if (step.piece >= 0)
        placePiece(step.piece);
}

void TilePuzzle::released(int k, const MouseInfo& m)
{
    if (!hosting_)
        return;
    const PuzzleStep step = program_.session.release(inFrame(k, m), m.button);
    if (step.piece >= 0) {
        placePiece(step.piece);
        // A snapped piece is drawn at its home first, then settled there.
        if (step.snapped)
            settled(step.piece);
    }
    // The cells the release changed are redrawn, in whichever view the session now gives them.
    for (const int cell : step.cells)
        showCell(cell);
    // Last, so the effect plays and any finish runs after the tiles already show this step.
    puzzleStepped(game_, step);
}

} // namespace tz
