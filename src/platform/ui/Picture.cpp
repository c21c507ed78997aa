#include "platform/ui/Picture.h"

#include <QPainter>

namespace tz
{

Image::Image(QWidget* parent, const QString& name) : Control(parent, name) {}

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
    const qreal h = borderWidth_ / 2.0;
    p.drawRect(QRectF(rect()).adjusted(h, h, -h, -h));
}

} // namespace tz
