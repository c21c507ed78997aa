/*
 * Stage is a frameless top-level window holding the list of forms. In relayout it grows or shrinks
 * itself to the union of the visible forms' rectangles and moves every form to its offset inside
 * that union. controlAt climbs from the widget under a point to the nearest Control. snapshot
 * renders the whole window into an image over black.
 */
#include "platform/ui/Stage.h"

#include "platform/Twips.h"
#include "platform/ui/Form.h"

#include <QPainter>

namespace tz
{

Stage::Stage() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window)
{
    setWindowTitle(QStringLiteral("Tazzlepack"));
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

Stage::~Stage()
{
    // This is set before deleting, so any relayout requested while forms are being deleted returns
    // at once instead of working on a list that is being emptied.
    relayingOut_ = true;
    while (!forms_.isEmpty())
        delete forms_.takeLast();
}

void Stage::addForm(Form* f)
{
    forms_.append(f);
}

Control* Stage::controlAt(QPoint pos) const
{
    QWidget* w = childAt(pos);
    // Parts of a control (the editor of a text box, the list of a drop-down) answer for it.
    while (w && !qobject_cast<Control*>(w))
        w = w->parentWidget();
    return qobject_cast<Control*>(w);
}

void Stage::removeForm(Form* f)
{
    forms_.removeAll(f);
    relayout();
}

void Stage::relayout()
{
    // A relayout requested while one is already running returns at once. This covers calls that
    // the moves and setGeometry below lead back into.
    if (relayingOut_)
        return;
    relayingOut_ = true;
    QRect area;
    for (Form* f : forms_) {
        if (f->isHidden())
            continue;
        const QRect r(twipsToPx(f->twLeft()), twipsToPx(f->twTop()), twipsToPx(f->twWidth()),
                      twipsToPx(f->twHeight()));
        area = area.united(r);
    }
    // With no form on show, the stage hides instead of shrinking to an empty rectangle, and it
    // keeps its last origin.
    if (area.isEmpty()) {
        hide();
        relayingOut_ = false;
        return;
    }
    origin_ = area.topLeft();
    // Every form, hidden ones included, is placed relative to the new origin, so a form shown
    // later already sits at its screen position.
    for (Form* f : forms_)
        f->QWidget::move(twipsToPx(f->twLeft()) - origin_.x(), twipsToPx(f->twTop()) - origin_.y());
    setGeometry(area);
    if (isHidden())
        show();
    relayingOut_ = false;
}

QImage Stage::snapshot()
{
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    render(&p);
    return img;
}

void Stage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

} // namespace tz
