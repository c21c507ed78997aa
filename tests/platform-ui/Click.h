// A left click in the middle of a widget, as the window system delivers it (press, then release).
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tz::test
{

inline void click(QWidget* w)
{
    const QPointF p = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

} // namespace tz::test
