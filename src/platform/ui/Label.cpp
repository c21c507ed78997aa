#include "platform/ui/Label.h"

#include <QPainter>

namespace tz
{

Label::Label(QWidget* parent, const QString& name, const QString& caption) : Control(parent, name)
{
    setCaption(caption);
}

void Label::setAlign(Align a)
{
    align_ = a;
    update();
}

void Label::setWordWrap(bool on)
{
    wrap_ = on;
    update();
}

void Label::setVCenter(bool on)
{
    vcenter_ = on;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(p);
    paintPicture(p);
    int flags = vcenter_ ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= align_ == Align::Center  ? Qt::AlignHCenter
             : align_ == Align::Right ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (wrap_)
        flags |= Qt::TextWordWrap;
    paintCaption(p, flags);
}

} // namespace tz
