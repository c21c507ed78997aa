#include "update/core/UpdateSite.h"

#include <QRegularExpression>

namespace tz
{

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

// The characters of a package's version: a version read from the server is only ever put in a path
// when it cannot change which folder the path names or add a query to it.
bool plainVersion(const QString& version)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9.+~-]+$"));
    return plain.match(version).hasMatch();
}

QString withVersion(QString text, const QString& version)
{
    return text.replace(QLatin1String("{version}"), version);
}
} // namespace

QUrl UpdateSite::versionQuery(const QString& playerName, const QString& gameName) const
{
    const QByteArray query =
        "PlyrName=" + QUrl::toPercentEncoding(playerName) + "&GameName=" + QUrl::toPercentEncoding(gameName);
    return onServer(server, versionPath, query);
}

QString UpdateSite::packageFileName(const QString& version) const
{
    const QUrl url = packageUrl(version);
    return url.isValid() ? url.fileName() : QString();
}

QUrl UpdateSite::packageUrl(const QString& version) const
{
    if (!plainVersion(version))
        return {};
    QString path = withVersion(packagePath, version);
    path.replace(QLatin1String("{arch}"), architecture);
    const QString name = path.section(QLatin1Char('/'), -1);
    // The name is what the file is saved under, in the download folder: never a hidden file, a folder
    // or a name with a separator of another system.
    static const QRegularExpression fileName(QStringLiteral("^[A-Za-z0-9_+~-][A-Za-z0-9._+~-]*$"));
    if (!path.startsWith(QLatin1Char('/')) || !fileName.match(name).hasMatch())
        return {};
    return onServer(server, path);
}

QString UpdateSite::releasePageOf(const QString& version) const
{
    return withVersion(releasePage, plainVersion(version) ? version : QString());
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
