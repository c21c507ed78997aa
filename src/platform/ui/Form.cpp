/*
 * Keeps each game window registered with its stage and tells the stage to lay the windows out
 * again whenever a window's place, size or visibility changes. A window looks up its controls and
 * timers by name in hashes that the controls and timers fill themselves. Part hosts are searched
 * in the order they registered.
 */
#include "platform/ui/Form.h"

#include "platform/Clock.h"
#include "platform/ScreenInfo.h"
#include "platform/Twips.h"
#include "platform/ui/Stage.h"

#include <QPainter>

namespace tz
{

// Each window starts hidden and opaque, with a light grey ground and an unstretched picture. It
// joins the stage's windows at once, and its destructor takes it out again.
Form::Form(Stage& stage, const QString& name) : Control(&stage, name), stage_(stage)
{
    setTransparent(false);
    setStretch(false);
    setBackColor(QColor(0xF0, 0xF0, 0xF0));
    QWidget::setVisible(false);
    stage_.addForm(this);
}

Form::~Form()
{
    stage_.removeForm(this);
}

void Form::setTwGeometry(int left, int top, int width, int height)
{
    Control::setTwGeometry(left, top, width, height);
    stage_.relayout();
}

void Form::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    stage_.relayout();
}

void Form::centreOnScreen(double raiseBy)
{
    const QSize screen = ScreenInfo::sizePx();
    const int sw = pxToTwips(screen.width());
    const int sh = pxToTwips(screen.height());
    // Example: a 15360 × 11520 twip screen and a 4800 twip high window give top 3360; raiseBy 0.21
    // lifts that by 705.6, which rounds to 706, so top becomes 2654.
    const int left = (sw - twWidth()) / 2;
    int top = (sh - twHeight()) / 2;
    if (raiseBy > 0)
        top = top - roundEven(top * raiseBy);
    moveTw(left, top);
}

Control* Form::control(const QString& name) const
{
    // Unknown names give null rather than an error.
    return controls_.value(name, nullptr);
}

Timer* Form::timer(const QString& name) const
{
    return timers_.value(name, nullptr);
}

QStringList Form::controlNames() const
{
    QStringList names = controls_.keys();
    names.sort();
    return names;
}

void Form::registerControl(Control* c)
{
    // A second control with the same name replaces the first in the lookup.
    controls_.insert(c->name(), c);
}

void Form::unregisterControl(Control* c)
{
    auto it = controls_.find(c->name());
    // Erases only when the entry is still this control, so a control that later took the name
    // stays registered.
    if (it != controls_.end() && it.value() == c)
        controls_.erase(it);
}

Control* Form::partHost(const QString& part) const
{
    // QPointer entries become null once their host is destroyed, so dead hosts are skipped rather
    // than asked.
    for (const QPointer<Control>& host : partHosts_)
        if (host && host->hasPart(part))
            return host;
    return nullptr;
}

void Form::registerPartHost(Control* host)
{
    partHosts_.append(host);
}

void Form::registerTimer(Timer* t)
{
    timers_.insert(t->name(), t);
}

bool Form::readProperty(const QString& prop, QString& out) const
{
    return Control::readProperty(prop, out);
}

void Form::paintEvent(QPaintEvent* e)
{
    Control::paintEvent(e);
}

} // namespace tz
