#include "update/core/UpdateSite.h"

namespace tz
{

UpdateSite UpdateSite::built()
{
    const QByteArray sum = QByteArray::fromHex(QByteArrayLiteral(TZ_UPDATE_SHA256));
    return {QUrl(QStringLiteral(TZ_UPDATE_SERVER)), QStringLiteral(TZ_UPDATE_VERSION_PATH),
            QStringLiteral(TZ_MAKER_PAGE), sum.size() == 32 ? sum : QByteArray()};
}

namespace
{
QUrl onServer(const QUrl& server, const QString& path, const QByteArray& encodedQuery = {})
{
    QUrl u = server;
    u.setPath(path);
    if (!encodedQuery.isEmpty())
        u.setQuery(QString::fromLatin1(encodedQuery), QUrl::StrictMode);
    return u;
}
} // namespace

QUrl UpdateSite::versionQuery(const QString& playerName, const QString& gameName) const
{
    const QByteArray query =
        "PlyrName=" + QUrl::toPercentEncoding(playerName) + "&GameName=" + QUrl::toPercentEncoding(gameName);
    return onServer(server, versionPath, query);
}

QUrl UpdateSite::downloadUrl() const
{
    return onServer(server, QString::fromLatin1(DownloadPath));
}

QString UpdateSite::siteName() const
{
    return server.host();
}

QString UpdateSite::siteAddress() const
{
    return server.toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
}

} // namespace tz
