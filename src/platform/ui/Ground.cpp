#include "platform/ui/Ground.h"

#include "platform/ui/Control.h"

#include <QPainter>

namespace tz
{

namespace
{
int hiddenTexts = 0;

// Paints what w shows inside box (the control's place in the coordinates of a, which is w itself or
// w's parent) at its place in the ground.
void paintPart(QWidget& a, QWidget& w, QImage& ground, const QRect& box, bool withChildren)
{
    const QPoint wOrigin = &w == &a ? QPoint(0, 0) : w.pos();
    const QRect area = box.intersected(QRect(wOrigin, w.size()));
    if (area.isEmpty())
        return;
    w.render(&ground, area.topLeft() - box.topLeft(), QRegion(area.translated(-wOrigin)),
             withChildren ? QWidget::DrawChildren : QWidget::RenderFlags());
}
} // namespace

TextsHidden::TextsHidden()
{
    ++hiddenTexts;
}

TextsHidden::~TextsHidden()
{
    --hiddenTexts;
}

bool TextsHidden::active()
{
    return hiddenTexts > 0;
}

QImage groundUnder(const Control& c)
{
    const qreal dpr = c.devicePixelRatioF();
    QImage ground((QSizeF(c.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    ground.setDevicePixelRatio(dpr);
    ground.fill(Qt::black);
    if (ground.isNull())
        return ground;
    const TextsHidden noTexts;
    // From the top window down to the control: each ancestor's own painting, then the children it
    // paints before the next one down, whole, where they overlap the control.
    QList<QWidget*> chain;
    for (QWidget* w = const_cast<Control*>(&c); w; w = w->parentWidget())
        chain.prepend(w);
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* a = chain[i];
        QWidget* next = chain[i + 1];
        const QRect box(c.mapTo(a, QPoint(0, 0)), c.size());
        paintPart(*a, *a, ground, box, false);
        for (QObject* o : a->children()) {
            if (o == next)
                break;
            auto* s = qobject_cast<QWidget*>(o);
            if (s && !s->isHidden() && !s->isWindow())
                paintPart(*a, *s, ground, box, true);
        }
    }
    QPainter p(&ground);
    const_cast<Control&>(c).paintGround(p);
    return ground;
}

} // namespace tz
