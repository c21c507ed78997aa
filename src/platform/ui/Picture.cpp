/*
 * Image and Panel let Control paint first and then draw a border on top, so the picture or
 * background underneath keeps its place and size. Image fills four edge strips that are each a
 * whole number of device pixels thick. Panel strokes a mitred rectangle inset by half its pen
 * width. The setters call update so the next paint shows the change.
 */
#include "platform/ui/Picture.h"

#include "platform/Colors.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace tz
{

Image::Image(QWidget* parent, const QString& name) : Control(parent, name) {}

void Image::setBorderStyle(BorderStyle style)
{
    // An unchanged style returns without a repaint, and the colour setter does the same.
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    update();
}

void Image::setBorderColor(const QColor& color)
{
    if (borderColor_ == color)
        return;
    borderColor_ = color;
    update();
}

void Image::paintEvent(QPaintEvent* e)
{
    Control::paintEvent(e);
    if (borderStyle_ == BorderStyle::None || width() <= 0 || height() <= 0)
        return;
    // Four filled edges of whole device pixels: a stroked rectangle would straddle pixels and blur
    // at fractional scales.
    QPainter p(this);
    // The ratio of the device really painted on (a snapshot may be finer than the screen).
    const QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : this;
    const qreal dpr = device ? device->devicePixelRatioF() : devicePixelRatioF();
    // This is a thickness in logical pixels that covers whole device pixels. At ratio 1.5, round
    // gives 2, so the line is 2/1.5 ≈ 1.33 logical pixels, exactly 2 device pixels. At 0.4, round
    // gives 0, max lifts it to 1, and the line is 2.5 logical pixels, one device pixel.
    const qreal line = std::max(1.0, std::round(dpr)) / dpr;
    const qreal w = width(), h = height();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, w, line), borderColor_);
    p.fillRect(QRectF(0, h - line, w, line), borderColor_);
    p.fillRect(QRectF(0, 0, line, h), borderColor_);
    p.fillRect(QRectF(w - line, 0, line, h), borderColor_);
}

bool Image::readProperty(const QString& prop, QString& out) const
{
    if (prop == QLatin1String("borderstyle"))
        out = borderStyle_ == BorderStyle::Single ? QStringLiteral("single") : QStringLiteral("none");
    else if (prop == QLatin1String("bordercolor"))
        out = bgrText(borderColor_);
    else
        return Control::readProperty(prop, out);
    return true;
}

Panel::Panel(QWidget* parent, const QString& name) : Control(parent, name)
{
    setTransparent(false);
    setStretch(false);
}

void Panel::setBorder(const QColor& color, int widthPx)
{
    borderColor_ = color;
    borderWidth_ = widthPx;
    update();
}

void Panel::paintEvent(QPaintEvent* e)
{
    Control::paintEvent(e);
    if (borderWidth_ <= 0)
        return;
    QPainter p(this);
    QPen pen(borderColor_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // Insetting by half the pen width keeps the stroke inside the panel. A 4-pixel pen on a
    // 100-pixel panel strokes from 2 to 98, so its outer edges fall at 0 and 100.
    const qreal h = borderWidth_ / 2.0;
    p.drawRect(QRectF(rect()).adjusted(h, h, -h, -h));
}

} // namespace tz
