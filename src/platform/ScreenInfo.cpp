#include "platform/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace tz
{

namespace
{
QSize& overrideSize()
{
    static QSize s;
    return s;
}
} // namespace

void ScreenInfo::setOverride(QSize px)
{
    overrideSize() = px;
}

QSize ScreenInfo::sizePx()
{
    if (!overrideSize().isEmpty())
        return overrideSize();
    if (auto* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

qint16 ScreenInfo::largeScreen(qint16 previous)
{
    const QSize s = sizePx();
    if (s.width() > 800 && s.height() > 600)
        return -1;
    if (s.width() <= 800 && s.height() <= 600)
        return 0;
    return previous;
}

} // namespace tz
