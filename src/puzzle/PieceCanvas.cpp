#include "puzzle/PieceCanvas.h"

#include "platform/Twips.h"
#include "platform/ui/Form.h"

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
    QImage out = slice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull())
        return out;
    const QImage m = mask.size() == out.size()
                         ? mask
                         : mask.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uchar* ml = m.constScanLine(y);
        for (int x = 0; x < out.width(); ++x) {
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (Form* f = form())
        f->registerPartHost(this);
}

void PieceCanvas::setPuzzle(Setup setup)
{
    setup_ = std::move(setup);
    model_ = std::make_unique<PuzzleCanvas>(setup_.rules);
    for (const PieceSpec& p : setup_.pieces)
        model_->add(p.start, p.size, setup_.origin + p.home, p.mask);
    finished_ = false;
    renderedDpr_ = 0;
    update();
}

void PieceCanvas::setBack(QImage back)
{
    setup_.back = std::move(back);
    renderedDpr_ = 0;
    update();
}

void PieceCanvas::raisePiece(int index)
{
    if (model_)
        model_->raise(index);
    update();
}

void PieceCanvas::clear()
{
    model_.reset();
    setup_ = Setup{};
    sprites_.clear();
    back_ = QPixmap();
    whole_ = QPixmap();
    renderedDpr_ = 0;
    finished_ = false;
    update();
}

void PieceCanvas::finish()
{
    finished_ = true;
    update();
}

QPoint PieceCanvas::deviceAt(QPoint units, qreal dpr) const
{
    const double scale = dpr / setup_.unitsPerPixel;
    const QPoint o = setup_.origin;
    return {int(std::lround(o.x() * scale)) + int(std::lround((units.x() - o.x()) * scale)),
            int(std::lround(o.y() * scale)) + int(std::lround((units.y() - o.y()) * scale))};
}

QRect PieceCanvas::sliceDevice(int index, qreal dpr) const
{
    const double scale = dpr / setup_.unitsPerPixel;
    const PieceSpec& p = setup_.pieces[size_t(index)];
    const int l = int(std::lround(p.home.x() * scale)), t = int(std::lround(p.home.y() * scale));
    const int r = int(std::lround((p.home.x() + p.size.width()) * scale));
    const int b = int(std::lround((p.home.y() + p.size.height()) * scale));
    return {l, t, std::max(1, r - l), std::max(1, b - t)};
}

void PieceCanvas::render(qreal dpr)
{
    renderedDpr_ = dpr;
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (!setup_.back.isNull())
        back_ =
            QPixmap::fromImage(setup_.back.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else {
        back_ = QPixmap(device);
        back_.fill(backColor());
    }
    sprites_.clear();
    whole_ = QPixmap();
    if (!model_ || setup_.picture.isNull())
        return;
    // The picture at the screen's resolution, once; every piece is its slice of it.
    const double scale = dpr / setup_.unitsPerPixel;
    const QSize pictureDevice(int(std::lround(setup_.pictureUnits.width() * scale)),
                              int(std::lround(setup_.pictureUnits.height() * scale)));
    const QImage picture =
        (setup_.picture.size() == pictureDevice
             ? setup_.picture
             : setup_.picture.scaled(pictureDevice, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            .convertToFormat(QImage::Format_RGB32);
    whole_ = QPixmap::fromImage(picture);
    sprites_.reserve(setup_.pieces.size());
    for (size_t i = 0; i < setup_.pieces.size(); ++i)
        sprites_.push_back(
            QPixmap::fromImage(shapedSprite(picture.copy(sliceDevice(int(i), dpr)), setup_.pieces[i].mask)));
}

QSize PieceCanvas::pixmapSize(int index) const
{
    return index >= 0 && size_t(index) < sprites_.size() ? sprites_[size_t(index)].size() : QSize();
}

void PieceCanvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    if (dpr != renderedDpr_ || back_.size() != (QSizeF(size()) * dpr).toSize())
        render(dpr);
    // Everything is drawn in device pixels, one to one.
    p.scale(1 / dpr, 1 / dpr);
    const QRect dirty = QRectF(QRectF(e->rect()).topLeft() * dpr, QSizeF(e->rect().size()) * dpr)
                            .toAlignedRect()
                            .intersected(QRect(QPoint(0, 0), back_.size()));
    p.drawPixmap(dirty.topLeft(), back_, dirty);
    if (!setup_.border.isEmpty()) {
        const QRect b = QRectF(QPointF(setup_.border.topLeft()) * dpr, QSizeF(setup_.border.size()) * dpr)
                            .toAlignedRect();
        QPen pen(setup_.borderColour, std::max(1, int(std::lround(dpr))));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const int h = pen.width() / 2;
        p.drawRect(b.adjusted(h, h, -h - 1 + pen.width() % 2, -h - 1 + pen.width() % 2));
    }
    if (!model_)
        return;
    for (int index : model_->stacking()) {
        const QPixmap& sprite = sprites_[size_t(index)];
        const QRect r(deviceAt(model_->piece(index).position, dpr), sprite.size());
        if (r.intersects(dirty))
            p.drawPixmap(r.topLeft(), sprite);
    }
    if (finished_ && !whole_.isNull())
        p.drawPixmap(deviceAt(setup_.origin, dpr), whole_);
}

QPoint PieceCanvas::toUnits(QPointF px) const
{
    return {int(std::lround(px.x() * setup_.unitsPerPixel)), int(std::lround(px.y() * setup_.unitsPerPixel))};
}

QRect PieceCanvas::unitsToPx(const QRect& units) const
{
    if (units.isEmpty())
        return {};
    const double u = setup_.unitsPerPixel;
    const int l = int(std::floor(units.left() / u)), t = int(std::floor(units.top() / u));
    const int r = int(std::ceil((units.right() + 1) / u)), b = int(std::ceil((units.bottom() + 1) / u));
    return QRect(QPoint(l, t), QPoint(r, b)).adjusted(-1, -1, 1, 1);
}

QRect PieceCanvas::pieceRectPx(int index) const
{
    return model_ ? unitsToPx(model_->piece(index).rect()) : QRect();
}

void PieceCanvas::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (!model_ || finished_)
        return;
    const int hit = model_->press(toUnits(e->position()));
    if (hit >= 0)
        update(pieceRectPx(hit));
}

void PieceCanvas::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!model_ || finished_)
        return;
    const QRect moved = model_->move(toUnits(e->position()), e->buttons() & Qt::LeftButton);
    if (!moved.isEmpty())
        update(unitsToPx(moved));
}

void PieceCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!model_ || finished_ || model_->grabbed() < 0)
        return;
    const QRect before = pieceRectPx(model_->grabbed());
    const PuzzleCanvas::Drop drop = model_->release();
    update(before | pieceRectPx(drop.piece));
    QPointer<PieceCanvas> self(this);
    auto dropped = onDrop;
    if (dropped)
        dropped(drop);
}

bool PieceCanvas::parsePart(const QString& part, int& index, bool& mask) const
{
    static const QRegularExpression re(QStringLiteral("^(Picture1|ImgMask)\\((\\d+)\\)$"));
    const auto m = re.match(part);
    if (!m.hasMatch() || !model_)
        return false;
    mask = m.captured(1) == QLatin1String("ImgMask");
    const int k = m.captured(2).toInt();
    index = k - 1;
    if (mask)
        return setup_.rules == DragRules::JigSaw && k >= 1 && k <= model_->count();
    return k >= 0 && k <= model_->count();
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
    if (!parsePart(part, index, mask) || mask)
        return false;
    // Picture1(0) is the finished picture; the pieces show until it covers them.
    return index < 0 ? finished_ : !finished_;
}

QString PieceCanvas::partAt(QPoint px) const
{
    if (!model_)
        return {};
    if (finished_)
        return QRect(unitsToPx(QRect(setup_.origin, setup_.pictureUnits))).contains(px)
                   ? QStringLiteral("Picture1(0)")
                   : QString();
    const int hit = model_->pieceAt(toUnits(px));
    return hit < 0 ? QString() : QStringLiteral("Picture1(%1)").arg(hit + 1);
}

QPoint PieceCanvas::partPoint(const QString& part) const
{
    int index;
    bool mask;
    if (!parsePart(part, index, mask) || mask)
        return {};
    if (index < 0)
        return unitsToPx(QRect(setup_.origin, setup_.pictureUnits)).center();
    // Where a player would press: the point of the piece showing on top nearest its middle, on
    // the canvas (a piece may hang over its edge).
    const QRect r = unitsToPx(model_->piece(index).rect()) & rect();
    const QPoint middle = r.center();
    QPoint best = middle;
    int bestDistance = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int d = (x - middle.x()) * (x - middle.x()) + (y - middle.y()) * (y - middle.y());
            if (bestDistance >= 0 && d >= bestDistance)
                continue;
            if (model_->pieceAt(toUnits(QPointF(x, y))) == index)
                best = QPoint(x, y), bestDistance = d;
        }
    return best;
}

bool PieceCanvas::readPartProperty(const QString& part, const QString& prop, QString& out) const
{
    int index;
    bool mask;
    if (!parsePart(part, index, mask))
        return false;
    const int tw = TwipsPerPixel / setup_.unitsPerPixel; // units to twips
    QRect units;
    if (index < 0)
        units = QRect(setup_.origin, setup_.pictureUnits);
    else if (mask)
        units = QRect(QPoint(0, 0), setup_.pieces[size_t(index)].size);
    else
        units = model_->piece(index).rect();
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
    return true;
}

} // namespace tz
