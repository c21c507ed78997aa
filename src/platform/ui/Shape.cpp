/*
 * Shape and Line paint outlines straight onto their widgets and are made transparent to the mouse
 * at construction, so presses reach what lies beneath. Shape insets its rectangle by half the
 * border width, picks its pen from the border width and its brush from the control's transparency,
 * then draws the outline its kind names. Line keeps its ends in twips, sizes its widget to their
 * bounding box in setEnds, and paints them relative to that box's top-left corner.
 */
#include "platform/ui/Shape.h"

#include "platform/Colors.h"
#include "platform/Twips.h"

#include <QPainter>
#include <algorithm>

namespace tz
{

Shape::Shape(QWidget* parent, const QString& name, Kind kind) : Control(parent, name), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind k)
{
    kind_ = k;
    update();
}

void Shape::setBorder(const QColor& color, int widthPx)
{
    border_ = color;
    borderWidth_ = widthPx;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = borderWidth_ / 2.0;
    const QRectF r = QRectF(rect()).adjusted(h, h, -h, -h);
    // A border width of zero or less draws no outline at all, only the fill.
    p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(transparent() ? QBrush(Qt::NoBrush) : QBrush(backColor()));
    switch (kind_) {
    case Kind::Rectangle:
        p.drawRect(r);
        break;
    case Kind::RoundedRectangle: {
        // The corner radius is a sixth of the shorter side of the inset rectangle. A 120 x 60
        // rectangle gets a radius of 10.
        const qreal radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Kind::Oval:
        p.drawEllipse(r);
        break;
    }
}

bool Shape::readProperty(const QString& prop, QString& out) const
{
    if (prop == QLatin1String("bordercolor"))
        out = bgrText(border_);
    else
        return Control::readProperty(prop, out);
    return true;
}

Line::Line(QWidget* parent, const QString& name) : Control(parent, name)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The widget covers the line's box, one pixel wider so a straight line has room.
    const int l = std::min(x1, x2), t = std::min(y1, y2);
    // The extra pixel's worth of twips keeps a horizontal or vertical line from getting a widget
    // of zero width or height. A line from (0, 300) to (1500, 300) gets a box 1500 + TwipsPerPixel
    // wide and TwipsPerPixel high.
    setTwGeometry(l, t, std::abs(x2 - x1) + TwipsPerPixel, std::abs(y2 - y1) + TwipsPerPixel);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(foreColor(), 1));
    const int l = std::min(x1_, x2_), t = std::min(y1_, y2_);
    // The ends are shifted by the same top-left corner that setEnds placed the widget at, so they
    // land in the widget's own pixels.
    p.drawLine(twipsToPx(x1_ - l), twipsToPx(y1_ - t), twipsToPx(x2_ - l), twipsToPx(y2_ - t));
}

bool Line::readProperty(const QString& prop, QString& out) const
{
    if (prop == QLatin1String("x1"))
        out = QString::number(x1_);
    else if (prop == QLatin1String("y1"))
        out = QString::number(y1_);
    else if (prop == QLatin1String("x2"))
        out = QString::number(x2_);
    else if (prop == QLatin1String("y2"))
        out = QString::number(y2_);
    else
        return Control::readProperty(prop, out);
    return true;
}

} // namespace tz
