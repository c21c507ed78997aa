#include "platform/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace tz
{

namespace
{

// Opens and closes one connection to the X server named by DISPLAY. The X client library is
// loaded at run time: Qt's own X support brings it, and the check needs nothing else of it.
bool xServerAnswers(const QByteArray& display)
{
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true; // let Qt say what it thinks
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool ok = true;
    if (connect && hasError && disconnect) {
        void* c = connect(display.constData(), nullptr);
        ok = c && hasError(c) == 0;
        if (c)
            disconnect(c);
    }
    dlclose(xcb);
    return ok;
}

bool waylandAnswers(const QByteArray& name)
{
    QString socket = QString::fromLocal8Bit(name);
    if (!QDir::isAbsolutePath(socket))
        socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + socket;
    return QFileInfo(socket).exists();
}

} // namespace

QString displayProblem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool wantsX = platform.isEmpty() || platform.startsWith("xcb");
    const bool wantsWayland = platform.isEmpty() || platform.startsWith("wayland");
    if (!wantsX && !wantsWayland)
        return {}; // offscreen, vnc ...: nothing to reach
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if ((!wantsX || x.isEmpty()) && (!wantsWayland || wayland.isEmpty()))
        return QStringLiteral("no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                              "start the game from a desktop session.");
    if (wantsWayland && !wayland.isEmpty() && waylandAnswers(wayland))
        return {};
    if (wantsX && !x.isEmpty() && xServerAnswers(x))
        return {};
    const QString named = wantsX && !x.isEmpty()
                              ? QStringLiteral("the display %1").arg(QString::fromLocal8Bit(x))
                              : QStringLiteral("the Wayland display %1").arg(QString::fromLocal8Bit(wayland));
    return QStringLiteral("%1 cannot be reached (no display server answers there, or it refuses this user); "
                          "start the game from a desktop session.")
        .arg(named);
}

} // namespace tz
