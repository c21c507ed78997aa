#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tz
{

bool openWebPage(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    // Only web pages: the shell must never be handed a local program or file to run.
    if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(u);
}

bool showFolder(const QString& path)
{
    // A folder only: a file handed to the desktop would be opened by its program (a package by the
    // installer), and the game never installs or runs what it downloads.
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isAbsolute() || !folder.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

} // namespace tz
