// Board-size puzzles on the board's tiles: cutting into the tiles, dealing, dragging, swapping.
#include "puzzle/TilePuzzle.h"

#include "app/Game.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/PuzzleEnd.h"
#include "puzzle/core/PuzzleTexts.h"

#include <QPainter>

namespace tz
{

PuzzleTile::PuzzleTile(QWidget* parent, const QString& name) : Image(parent, name) {}

void PuzzleTile::setTwGeometry(int left, int top, int width, int height)
{
    Image::setTwGeometry(left, top, width, height);
    const int l = twipsToPx(left), t = twipsToPx(top);
    setGeometry(l, t, twipsToPx(left + twWidth()) - l, twipsToPx(top + twHeight()) - t);
}

TilePuzzle::TilePuzzle(Game& game, FormPuzzBoard& board, PuzzleProgram& program)
    : game_(game), board_(board), program_(program)
{
    for (int k = 1; k <= 144; ++k)
        wireTile(k);
}

TilePuzzle::~TilePuzzle()
{
    program_.pieceRecord = nullptr;
}

void TilePuzzle::wireTile(int k)
{
    Control* tile = board_.ImgFlip[k];
    tile->onMouseDown = [this, k](const MouseInfo& m) {
        if (mode_ == Mode::Mixer)
            mixerDown(k, m);
    };
    tile->onMouseMove = [this, k](const MouseInfo& m) {
        if (mode_ == Mode::Mixer)
            mixerMove(k, m);
    };
    tile->onMouseUp = [this, k](const MouseInfo&) {
        if (mode_ == Mode::Mixer)
            mixerUp(k);
    };
    tile->onClick = [this, k] {
        if (mode_ == Mode::Scrambler)
            scramblerClick(k);
    };
}

bool TilePuzzle::accepting() const
{
    // The tiles stop reacting once the message line is marked "done" (finished or cancelled).
    return program_.board.running && board_.LblCongrats->tag != QLatin1String("done");
}

void TilePuzzle::clear()
{
    mode_ = Mode::None;
    canvas_.reset();
    scrambler_.reset();
    pieces_.clear();
    selected_.clear();
    program_.pieceRecord = nullptr;
}

void TilePuzzle::start()
{
    clear();
    if (program_.chosenPicture.isNull())
        return;
    const PuzzleGrid grid{std::max(1, program_.PuzzleColumns), std::max(1, program_.PuzzleRows)};
    const QSize displayTw = program_.fitted.sizePx * TwipsPerPixel;
    cut_ = cutSquares(displayTw, program_.chosenPicture.size(), grid);
    cutPieces(QSize(twipsToPx(cut_.cellTwips.width()), twipsToPx(cut_.cellTwips.height())));
    program_.pieceRecord = [this](int k) -> std::optional<QString> {
        if (k < 1 || k > int(cut_.pieces.size()))
            return std::nullopt;
        const SquarePiece& p = cut_.pieces[size_t(k - 1)];
        return QStringLiteral("homex=%1 homey=%2 width=%3 height=%4 frozen=%5")
            .arg(p.homeTwips.x())
            .arg(p.homeTwips.y())
            .arg(cut_.cellTwips.width())
            .arg(cut_.cellTwips.height())
            .arg(placed(k) ? QStringLiteral("true") : QStringLiteral("false"));
    };
    if (program_.cutKind == CutKind::Scrambler)
        startScrambler();
    else
        startMixer();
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
    const QSize size = (QSizeF(cellPx) * dpr).toSize();
    pieces_.clear();
    selected_.clear();
    for (const SquarePiece& p : cut_.pieces) {
        QImage img = squarePieceImage(program_.chosenPicture, p, size);
        pieces_.push_back(img);
        QPainter paint(&img);
        paint.setPen(QPen(Qt::black, dpr));
        paint.drawRect(QRectF(dpr / 2, dpr / 2, size.width() - dpr, size.height() - dpr));
        paint.end();
        selected_.push_back(img);
    }
}

void TilePuzzle::startMixer()
{
    mode_ = Mode::Mixer;
    const QSize frame(board_.FrameBoxes->twWidth(), board_.FrameBoxes->twHeight());
    const QSize displayTw = program_.fitted.sizePx * TwipsPerPixel;
    border_ = squareBorder(frame, displayTw);
    Shape* b = board_.ShapePuzzBorder;
    if (border_.shown) {
        b->setTwGeometry(border_.rect.x(), border_.rect.y(), border_.rect.width(), border_.rect.height());
        b->show();
        b->lower();
    } else {
        b->hide();
    }
    const int n = int(cut_.pieces.size());
    canvas_ = std::make_unique<PuzzleCanvas>(DragRules::Mixer);
    const std::vector<QSize> sizes(size_t(n), cut_.cellTwips);
    const std::vector<QPoint> dealt = dealPieces(sizes, frame, game_.random());
    for (int k = 1; k <= n; ++k) {
        Control* tile = board_.ImgFlip[k];
        const SquarePiece& p = cut_.pieces[size_t(k - 1)];
        tile->setPicture(QStringLiteral("Piece%1").arg(k), pieces_[size_t(k - 1)]);
        tile->setStretch(true);
        tile->setTwGeometry(dealt[size_t(k - 1)].x(), dealt[size_t(k - 1)].y(), cut_.cellTwips.width(),
                            cut_.cellTwips.height());
        tile->tag.clear();
        tile->setCursor(Qt::OpenHandCursor);
        tile->show();
        tile->raise();
        canvas_->add(dealt[size_t(k - 1)], cut_.cellTwips, p.homeTwips + border_.offset);
    }
    for (const int k : frontDraws(program_.PuzzleRows * 2, n, game_.random())) {
        board_.ImgFlip[k]->raise();
        canvas_->raise(k - 1);
    }
    const qint16 lang = game_.state.LanguageFlag;
    board_.Lblevel->setCaption(piecesText(n, lang));
}

void TilePuzzle::startScrambler()
{
    mode_ = Mode::Scrambler;
    const int n = int(cut_.pieces.size());
    std::vector<int> cells = program_.scramblerCells;
    if (int(cells.size()) != n)
        cells = scramblerArrangement(n, game_.random());
    scrambler_ = std::make_unique<ScramblerBoard>(cells);
    program_.MoveCount = 0;
    // The cells are laid from the picture's place, centred in the frame, moved 40 twips right.
    const QSize frame(board_.FrameBoxes->twWidth(), board_.FrameBoxes->twHeight());
    const QSize displayTw = program_.fitted.sizePx * TwipsPerPixel;
    border_ = {};
    border_.rect = QRect(QPoint(roundEven((frame.width() - displayTw.width()) / 2.0),
                                roundEven((frame.height() - displayTw.height()) / 2.0)),
                         displayTw);
    board_.ShapePuzzBorder->hide();
    cellOrigin_ = border_.rect.topLeft() + QPoint(40, 0);
    const int rows = std::max(1, program_.PuzzleRows);
    for (int k = 1; k <= n; ++k) {
        Control* tile = board_.ImgFlip[k];
        const int c = (k - 1) / rows, r = (k - 1) % rows;
        tile->setTwGeometry(cellOrigin_.x() + c * cut_.cellTwips.width(),
                            cellOrigin_.y() + r * cut_.cellTwips.height(), cut_.cellTwips.width(),
                            cut_.cellTwips.height());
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
    Control* tile = board_.ImgFlip[k];
    const int piece = scrambler_->pieceIn(k);
    switch (scrambler_->view(k)) {
    case ScramblerBoard::CellView::FaceDown:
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

QPoint TilePuzzle::target(int k) const
{
    if (mode_ == Mode::Mixer && canvas_ && k >= 1 && k <= canvas_->count())
        return canvas_->piece(k - 1).target;
    if (k < 1 || k > int(cut_.pieces.size()))
        return {};
    return cut_.pieces[size_t(k - 1)].homeTwips + cellOrigin_;
}

QPoint TilePuzzle::position(int k) const
{
    if (mode_ == Mode::Mixer && canvas_ && k >= 1 && k <= canvas_->count())
        return canvas_->piece(k - 1).position;
    const Control* tile = board_.ImgFlip[std::clamp(k, 1, 144)];
    return {tile->twLeft(), tile->twTop()};
}

bool TilePuzzle::placed(int k) const
{
    if (mode_ == Mode::Mixer && canvas_ && k >= 1 && k <= canvas_->count())
        return canvas_->piece(k - 1).frozen;
    if (mode_ == Mode::Scrambler && scrambler_ && k >= 1 && k <= scrambler_->cells())
        return scrambler_->view(k) == ScramblerBoard::CellView::Good;
    return false;
}

int TilePuzzle::pieceInCell(int k) const
{
    return scrambler_ && k >= 1 && k <= scrambler_->cells() ? scrambler_->pieceIn(k) : 0;
}

void TilePuzzle::mixerDown(int k, const MouseInfo& m)
{
    if (!accepting() || !canvas_ || k > canvas_->count())
        return;
    const QPoint at = canvas_->piece(k - 1).position + QPoint(m.x, m.y);
    if (canvas_->press(at) != k - 1)
        return; // a placed tile ignores the mouse
    board_.ImgFlip[k]->raise();
}

void TilePuzzle::mixerMove(int k, const MouseInfo& m)
{
    if (!canvas_ || canvas_->grabbed() != k - 1)
        return;
    const QPoint at = canvas_->piece(k - 1).position + QPoint(m.x, m.y);
    if (canvas_->move(at, m.button == Qt::LeftButton).isEmpty())
        return;
    const QPoint p = canvas_->piece(k - 1).position;
    board_.ImgFlip[k]->moveTw(p.x(), p.y());
}

void TilePuzzle::mixerUp(int k)
{
    if (!canvas_ || canvas_->grabbed() != k - 1)
        return;
    const PuzzleCanvas::Drop drop = canvas_->release();
    Control* tile = board_.ImgFlip[k];
    const QPoint p = canvas_->piece(k - 1).position;
    tile->moveTw(p.x(), p.y());
    if (drop.snapped) {
        // A placed tile stays home, marked, and goes under the loose ones so that it never hides
        // a tile still to be placed.
        tile->tag = QStringLiteral("111");
        tile->setCursor(Qt::ArrowCursor);
        tile->lower();
        canvas_->lower(k - 1);
        // What lies under the tiles (the board's picture, the border's white fill) stays under them,
        // in its own order.
        const QObjectList children = board_.FrameBoxes->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (w && !qobject_cast<PuzzleTile*>(w))
                w->lower();
        }
    }
    if (drop.completed) {
        mode_ = Mode::None;
        finishPuzzle(game_, 0);
    }
}

void TilePuzzle::scramblerClick(int k)
{
    if (!accepting() || !scrambler_ || k > scrambler_->cells())
        return;
    const std::optional<int> before = scrambler_->selection();
    const ScramblerBoard::Click click = scrambler_->click(k);
    if (click.ignored)
        return;
    program_.MoveCount = scrambler_->moveCount();
    showCell(k);
    if (before && *before != k)
        showCell(*before);
    if (click.completed) {
        mode_ = Mode::None;
        program_.MoveCount = 0;
        finishPuzzle(game_, click.moves);
    }
}

} // namespace tz
