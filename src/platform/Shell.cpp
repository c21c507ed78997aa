#include "platform/Shell.h"

#include <QDesktopServices>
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

} // namespace tz
