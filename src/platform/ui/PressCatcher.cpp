#include "platform/ui/PressCatcher.h"

#include <QCoreApplication>
#include <QEvent>

namespace tz
{

PressCatcher::PressCatcher(std::function<void()> onPress) : onPress_(std::move(onPress)) {}

PressCatcher::~PressCatcher()
{
    disarm();
}

void PressCatcher::arm(std::initializer_list<QWidget*> windows)
{
    windows_.clear();
    for (QWidget* w : windows) {
        if (w)
            windows_.emplace_back(w);
    }
    // Every press reaches the application's filters first, even one on a disabled control.
    if (armed())
        QCoreApplication::instance()->installEventFilter(this);
}

void PressCatcher::disarm()
{
    windows_.clear();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool PressCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* pressed = static_cast<QWidget*>(watched);
    for (const QPointer<QWidget>& window : windows_) {
        if (window && (window == pressed || window->isAncestorOf(pressed))) {
            // The action may disarm the catcher, or release it with its window.
            const std::function<void()> action = onPress_;
            action();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tz
