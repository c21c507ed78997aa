/*
 * Paints the session's puzzle over a scaled board back, and turns mouse events into session calls
 * in layout units. Each call first checks the session's deal through puzzle(): once the session
 * deals again, nothing is drawn or hit until showPuzzle is called once more. render() caches a
 * back pixmap, the whole and faint pictures, and one shaped sprite per piece. paintEvent rebuilds
 * these whenever the device-pixel ratio, the widget size or the deal they were made for changes,
 * and otherwise only blits them. Scripts reach the pieces through "Picture1(k)" and "ImgMask(k)"
 * names, which parsePart turns into 0-based indices.
 */
#include "puzzle/PieceCanvas.h"

#include "platform/Twips.h"
#include "platform/ui/Form.h"
#include "puzzle/core/HintPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>

namespace tz
{

namespace
{

// The piece with its shape: the mask, scaled to the pixmap's size, becomes the alpha.
QImage shapedSprite(const QImage& slice, const QImage& mask)
{
    // The slice is converted to premultiplied colour. With no mask the piece stays a full opaque
    // rectangle.
    QImage out = slice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull())
        return out;
    // The mask is rescaled only when its size differs from the slice's.
    const QImage m = mask.size() == out.size()
                         ? mask
                         : mask.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uchar* ml = m.constScanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            // Mask 0 keeps the pixel opaque and mask 255 clears it, so the piece is the mask's
            // dark part. Colours are scaled by alpha because the format is premultiplied: mask 64
            // gives alpha 191, and red 200 becomes 200·191/255 = 149.
            const int alpha = 255 - ml[x];
            if (alpha == 255)
                continue;
            const QRgb c = line[x];
            line[x] = qRgba(qRed(c) * alpha / 255, qGreen(c) * alpha / 255, qBlue(c) * alpha / 255, alpha);
        }
    }
    return out;
}

} // namespace

PieceCanvas::PieceCanvas(QWidget* parent, const QString& name) : Control(parent, name)
{
    setTransparent(false);
    setStretch(false);
    // Qt skips erasing the widget before each paint; paintEvent redraws the back over the whole
    // dirty area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (Form* f = form())
        f->registerPartHost(this);
}

void PieceCanvas::showPuzzle(PuzzleSession& session, QImage picture, QImage back, QColor borderColour)
{
    session_ = &session;
    // Recorded so that puzzle() can tell when the session has dealt again since this call.
    generation_ = session.generation();
    picture_ = std::move(picture);
    back_ = std::move(back);
    borderColour_ = borderColour;
    finished_ = false;
    // A zero ratio never matches devicePixelRatioF, so the next paint renders everything afresh.
    renderedDpr_ = 0;
    update();
}

void PieceCanvas::setBack(QImage back)
{
    back_ = std::move(back);
    // Forces a full render, not just a new back, on the next paint.
    renderedDpr_ = 0;
    update();
}

void PieceCanvas::clear()
{
    session_ = nullptr;
    picture_ = QImage();
    back_ = QImage();
    sprites_.clear();
    backPixmap_ = QPixmap();
    whole_ = QPixmap();
    // faintPixmap_ is not dropped here, but the render forced by the zero ratio clears it.
    renderedDpr_ = 0;
    finished_ = false;
    update();
}

void PieceCanvas::setFaintPicture(bool shown)
{
    // An unchanged setting causes no repaint.
    if (faint_ == shown)
        return;
    faint_ = shown;
    update();
}

void PieceCanvas::finish()
{
    // From now on paintEvent draws the whole picture over the pieces, and the mouse handlers
    // return at once.
    finished_ = true;
    update();
}

const PicturePuzzle* PieceCanvas::puzzle() const
{
    // Null when there is no session, or when the session's generation has moved on from the one
    // recorded by showPuzzle.
    return session_ && session_->generation() == generation_ ? session_->puzzle() : nullptr;
}

const PuzzleCanvas* PieceCanvas::model() const
{
    const PicturePuzzle* p = puzzle();
    return p ? p->pieces() : nullptr;
}

int PieceCanvas::unitsPerPixel() const
{
    const PicturePuzzle* p = puzzle();
    // With no puzzle, TwipsPerPixel is used, so the unit conversions still yield numbers.
    return p ? p->layout().unitsPerPixel : TwipsPerPixel;
}

QRect PieceCanvas::pictureUnits() const
{
    const PicturePuzzle* p = puzzle();
    return p ? QRect(p->layout().origin, p->layout().picture) : QRect();
}

void PieceCanvas::render(qreal dpr)
{
    renderedDpr_ = dpr;
    // The widget's size in device pixels: 400×300 at ratio 1.5 is 600×450.
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (!back_.isNull())
        backPixmap_ =
            QPixmap::fromImage(back_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else {
        backPixmap_ = QPixmap(device);
        backPixmap_.fill(backColor());
    }
    sprites_.clear();
    whole_ = QPixmap();
    faintPixmap_ = QPixmap();
    const PicturePuzzle* shown = puzzle();
    // Zero when there is no puzzle, matching the expression paintEvent compares against, so an
    // empty canvas is not rendered again on every paint.
    renderedFor_ = shown ? generation_ : 0;
    if (!shown || picture_.isNull())
        return;
    // The picture at the screen's resolution, once; every piece is its slice of it.
    const DeviceScale scale(shown->layout(), dpr);
    const QSize pictureDevice = scale.picture();
    const QImage picture =
        (picture_.size() == pictureDevice
             ? picture_
             : picture_.scaled(pictureDevice, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            .convertToFormat(QImage::Format_RGB32);
    whole_ = QPixmap::fromImage(picture);
    // A puzzle without pieces, the Scrambler, gets only the whole picture: no faint picture and no
    // sprites.
    if (!shown->pieces())
        return;
    faintPixmap_ = QPixmap::fromImage(tz::faintPicture(picture, pictureDevice));
    sprites_.reserve(shown->layout().pieces.size());
    // Sprites follow the layout's piece order. paintEvent indexes them by the numbers stacking()
    // gives, so both must use the same numbering.
    for (const LaidPiece& piece : shown->layout().pieces)
        sprites_.push_back(QPixmap::fromImage(shapedSprite(picture.copy(scale.slice(piece)), piece.mask)));
}

QSize PieceCanvas::pixmapSize(int index) const
{
    // Empty for an index out of range, or before the first render has made sprites.
    return index >= 0 && size_t(index) < sprites_.size() ? sprites_[size_t(index)].size() : QSize();
}

void PieceCanvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    const PicturePuzzle* shown = puzzle();
    const PuzzleCanvas* pieces = shown ? shown->pieces() : nullptr;
    // A move to a screen with another ratio, a resize, or a new deal each triggers a render.
    if (dpr != renderedDpr_ || backPixmap_.size() != (QSizeF(size()) * dpr).toSize() ||
        renderedFor_ != (shown ? generation_ : 0))
        render(dpr);
    // Everything is drawn in device pixels, one to one.
    p.scale(1 / dpr, 1 / dpr);
    // The logical dirty rect is scaled to device pixels, rounded outward, and clipped to the back:
    // (10,10 20×20) at 1.5 becomes (15,15 30×30). Only that much of the back is redrawn.
    const QRect dirty = QRectF(QRectF(e->rect()).topLeft() * dpr, QSizeF(e->rect().size()) * dpr)
                            .toAlignedRect()
                            .intersected(QRect(QPoint(0, 0), backPixmap_.size()));
    p.drawPixmap(dirty.topLeft(), backPixmap_, dirty);
    if (!shown)
        return;
    const DeviceScale scale(shown->layout(), dpr);
    // Drawn after the back and before the frame and pieces, so the pieces cover it. It is never
    // shown once the puzzle is finished.
    if (faint_ && !finished_ && !faintPixmap_.isNull())
        p.drawPixmap(scale.at(shown->layout().origin), faintPixmap_);
    const QRect borderPx = shown->layout().borderPx();
    if (!borderPx.isEmpty()) {
        const QRect b =
            QRectF(QPointF(borderPx.topLeft()) * dpr, QSizeF(borderPx.size()) * dpr).toAlignedRect();
        // The pen width in device pixels, at least 1; at ratio 2 it is 2.
        const int w = std::max(1, int(std::lround(dpr)));
        // The frame's line in the border colour between two pale ones, so that it shows over every
        // scenery's back, dark or light.
        const auto line = [&p, w](const QRect& r, const QColor& colour) {
            QPen pen(colour, w);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const int h = w / 2;
            // The rect is inset by half the pen width so the stroke stays inside r: for w = 2 it
            // becomes adjusted(1, 1, -2, -2), and for w = 1 it is unchanged.
            p.drawRect(r.adjusted(h, h, -h - 1 + w % 2, -h - 1 + w % 2));
        };
        const QColor pale(255, 255, 255, 190);
        line(b.adjusted(-w, -w, w, w), pale);
        line(b.adjusted(w, w, -w, -w), pale);
        line(b, borderColour_);
    }
    if (pieces)
        for (int index : pieces->stacking()) {
            const QPixmap& sprite = sprites_[size_t(index)];
            const QRect r(scale.at(pieces->piece(index).position), sprite.size());
            if (r.intersects(dirty))
                p.drawPixmap(r.topLeft(), sprite);
        }
    // Drawn last, covering the assembled pieces inside the frame.
    if (finished_ && !whole_.isNull())
        p.drawPixmap(scale.at(shown->layout().origin), whole_);
}

QPoint PieceCanvas::toUnits(QPointF px) const
{
    const int u = unitsPerPixel();
    // Rounded to the nearest unit: 10.4 px at 15 units per pixel is 156.
    return {int(std::lround(px.x() * u)), int(std::lround(px.y() * u))};
}

QRect PieceCanvas::unitsToPx(const QRect& units) const
{
    if (units.isEmpty())
        return {};
    const double u = unitsPerPixel();
    // The left and top edges are floored, and the exclusive right and bottom edges are ceiled, so
    // a partly covered pixel counts. Units 100..249 at 15 per pixel give pixels 6..17, widened by
    // one on each side to 5..18.
    const int l = int(std::floor(units.left() / u)), t = int(std::floor(units.top() / u));
    const int r = int(std::ceil((units.right() + 1) / u)), b = int(std::ceil((units.bottom() + 1) / u));
    return QRect(QPoint(l, t), QPoint(r, b)).adjusted(-1, -1, 1, 1);
}

QRect PieceCanvas::pieceRectPx(int index) const
{
    const PuzzleCanvas* pieces = model();
    return pieces ? unitsToPx(pieces->piece(index).rect()) : QRect();
}

void PieceCanvas::mousePressEvent(QMouseEvent* e)
{
    // The event is accepted even when ignored, so it is not passed on to the parent.
    e->accept();
    if (!model() || finished_)
        return;
    const PuzzleStep step = session_->press(toUnits(e->position()), e->button());
    // Repaints the pressed piece's rect, since a press can raise it to the top of the stack.
    if (step.piece >= 0)
        update(pieceRectPx(step.piece));
}

void PieceCanvas::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!model() || finished_)
        return;
    // Passes whether the left button is held; only the rect reported as changed is repainted.
    const PuzzleStep step = session_->move(toUnits(e->position()), e->buttons() & Qt::LeftButton);
    if (!step.changed.isEmpty())
        update(unitsToPx(step.changed));
}

void PieceCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const PuzzleCanvas* pieces = model();
    // A release with no piece grabbed does nothing, and onDrop is not called.
    if (!pieces || finished_ || pieces->grabbed() < 0)
        return;
    const PuzzleStep step = session_->release(toUnits(e->position()), e->button());
    update(unitsToPx(step.changed));
    // The handler runs on a copy, so it may replace onDrop during the call.
    auto dropped = onDrop;
    if (step.dropped && dropped)
        dropped(step);
}

bool PieceCanvas::parsePart(const QString& part, int& index, bool& mask) const
{
    static const QRegularExpression re(QStringLiteral("^(Picture1|ImgMask)\\((\\d+)\\)$"));
    const auto m = re.match(part);
    const PicturePuzzle* shown = puzzle();
    if (!m.hasMatch() || !shown)
        return false;
    // "Picture1(3)" gives index 2 with mask false. "Picture1(0)" gives index -1, the finished
    // picture, and is accepted even with no pieces.
    mask = m.captured(1) == QLatin1String("ImgMask");
    const int k = m.captured(2).toInt();
    index = k - 1;
    // Zero for a puzzle without pieces, so only Picture1(0) is accepted then.
    const int count = shown->pieces() ? shown->pieces()->count() : 0;
    if (mask)
        return shown->cutKind() == CutKind::JigSaw && k >= 1 && k <= count;
    return k >= 0 && k <= count;
}

bool PieceCanvas::hasPart(const QString& part) const
{
    int index;
    bool mask;
    return parsePart(part, index, mask);
}

bool PieceCanvas::partShown(const QString& part) const
{
    int index;
    bool mask;
    // Masks are never reported as shown.
    if (!parsePart(part, index, mask) || mask)
        return false;
    // Picture1(0) is the finished picture; the pieces show until it covers them.
    return index < 0 ? finished_ : !finished_;
}

QString PieceCanvas::partAt(QPoint px) const
{
    if (!puzzle())
        return {};
    if (finished_)
        return unitsToPx(pictureUnits()).contains(px) ? QStringLiteral("Picture1(0)") : QString();
    const PuzzleCanvas* pieces = model();
    const int hit = pieces ? pieces->pieceAt(toUnits(px)) : -1;
    // The piece on top at that point, named 1-based.
    return hit < 0 ? QString() : QStringLiteral("Picture1(%1)").arg(hit + 1);
}

QPoint PieceCanvas::partPoint(const QString& part) const
{
    int index;
    bool mask;
    if (!parsePart(part, index, mask) || mask)
        return {};
    if (index < 0)
        return unitsToPx(pictureUnits()).center();
    // Where a player would press: the point of the piece showing on top nearest its middle, on
    // the canvas.
    const PuzzleCanvas& pieces = *model();
    const QRect r = unitsToPx(pieces.piece(index).rect()) & rect();
    const QPoint middle = r.center();
    QPoint best = middle;
    int bestDistance = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int d = (x - middle.x()) * (x - middle.x()) + (y - middle.y()) * (y - middle.y());
            // Pixels no nearer to the middle than the best found so far are skipped before the
            // costlier hit test.
            if (bestDistance >= 0 && d >= bestDistance)
                continue;
            if (pieces.pieceAt(toUnits(QPointF(x, y))) == index)
                best = QPoint(x, y), bestDistance = d;
        }
    // When no pixel on the canvas shows the piece on top, the middle of its clipped rect is
    // returned.
    return best;
}

bool PieceCanvas::readPartProperty(const QString& part, const QString& prop, QString& out) const
{
    int index;
    bool mask;
    if (!parsePart(part, index, mask))
        return false;
    // Positions and sizes are reported in twips, as units × twipsPerUnit: left 40 at 15 twips per
    // unit reads "600".
    const PuzzleLayout& layout = puzzle()->layout();
    const int tw = layout.twipsPerUnit();
    QRect units;
    if (index < 0)
        units = pictureUnits();
    else if (mask)
        units = QRect(QPoint(0, 0), layout.pieces[size_t(index)].size);
    else
        units = model()->piece(index).rect();
    if (prop == QLatin1String("visible"))
        out = partShown(part) ? QStringLiteral("true") : QStringLiteral("false");
    else if (prop == QLatin1String("left"))
        out = QString::number(units.left() * tw);
    else if (prop == QLatin1String("top"))
        out = QString::number(units.top() * tw);
    else if (prop == QLatin1String("width"))
        out = QString::number(units.width() * tw);
    else if (prop == QLatin1String("height"))
        out = QString::number(units.height() * tw);
    else
        return false;
    // Any other property name makes the call return false.
    return true;
}

} // namespace tz
