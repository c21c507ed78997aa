#include "platform/ui/Label.h"

#include "platform/ui/Ground.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

void Label::setFace(const Control* face)
{
    face_ = face;
    update();
}

int Label::paintFlags() const
{
    int flags = vcenter_ ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= align_ == Align::Center  ? Qt::AlignHCenter
             : align_ == Align::Right ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (wrap_)
        flags |= Qt::TextWordWrap;
    return flags;
}

QFont Label::paintFont() const
{
    QFont f = font();
    if (!face_ || caption().isEmpty())
        return f;
    // Measured in bold, so that a caption turning bold under the pointer keeps its size.
    QFont bold = f;
    bold.setBold(true);
    // As the caption's room is read: its painted box inside the label, a margin on each side.
    const double design = f.pointSizeF();
    for (double pt = design; pt >= design * 0.75; pt -= 0.25) {
        bold.setPointSizeF(pt);
        const QRect need = QFontMetrics(bold).boundingRect(rect(), paintFlags(), caption());
        if (need.left() >= ButtonMarginPx && width() - 1 - need.right() >= ButtonMarginPx) {
            f.setPointSizeF(pt);
            return f;
        }
    }
    f.setPointSizeF(design * 0.75);
    return f;
}

QRect Label::textBox() const
{
    return caption().isEmpty() ? QRect()
                               : QFontMetrics(paintFont()).boundingRect(rect(), paintFlags(), caption());
}

void Label::paintEvent(QPaintEvent*)
{
    const QFont type = paintFont();
    const bool withText = !caption().isEmpty() && !TextsHidden::active();
    // Worked out before this control's own painting starts: the ground is painted apart.
    const QColor inkColour = withText ? ink() : QColor();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(p);
    paintPicture(p);
    paintVeil(p);
    if (!withText)
        return;
    p.setFont(type);
    p.setPen(inkColour);
    p.drawText(rect(), paintFlags(), caption());
}

bool Label::readProperty(const QString& prop, QString& out) const
{
    if (prop != QLatin1String("room"))
        return Control::readProperty(prop, out);
    // Measured as painted: the same type, wrapping and alignment.
    const QRect need = QFontMetrics(paintFont()).boundingRect(rect(), paintFlags(), caption());
    const int left = need.left(), right = width() - 1 - need.right();
    int room = std::min(left, right);
    if (align_ == Align::Left)
        room = right;
    else if (align_ == Align::Right)
        room = left;
    out = QString::number(caption().isEmpty() ? width() : room);
    return true;
}

} // namespace tz
