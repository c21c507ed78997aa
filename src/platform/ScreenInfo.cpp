/*
 * Reports the screen size from an override if one is set, else from the primary screen, else as
 * 1024x768. One shared watcher signals each change of that size. It compares against the size it
 * last announced, so a desktop event that leaves the size unchanged emits nothing. It hooks the
 * desktop on a call to watch() once a QGuiApplication exists.
 */
#include "platform/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace tz
{

namespace
{
QSize& overrideSize()
{
    // Default-constructed and therefore empty, which sizePx reads as no override.
    static QSize s;
    return s;
}
} // namespace

void ScreenInfo::setOverride(QSize px)
{
    overrideSize() = px;
    watch().check();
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
    // Example: 1024x768 gives -1 and 800x600 gives 0. 1024x600 is wide but not tall, so it keeps
    // previous.
    if (s.width() > 800 && s.height() > 600)
        return -1;
    if (s.width() <= 800 && s.height() <= 600)
        return 0;
    return previous;
}

ScreenWatch& ScreenInfo::watch()
{
    static ScreenWatch w;
    w.followDesktop();
    return w;
}

ScreenWatch::ScreenWatch() : said_(ScreenInfo::sizePx()) {}

void ScreenWatch::followDesktop()
{
    // The desktop's side, once there is one: its primary screen resized, or another screen
    // becoming the primary one.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || followed_ == app)
        return;
    followed_ = app;
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] {
        followPrimaryScreen();
        check();
    });
    followPrimaryScreen();
}

void ScreenWatch::followPrimaryScreen()
{
    disconnect(screenResized_);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screenResized_ = connect(s, &QScreen::geometryChanged, this, [this] { check(); });
}

void ScreenWatch::check()
{
    const QSize now = ScreenInfo::sizePx();
    if (now == said_)
        return;
    said_ = now;
    emit sizeChanged(now);
}

} // namespace tz
