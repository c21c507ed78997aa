/*
 * Works out the game's data folder and the paths inside it. location() takes the process-wide
 * override, else XDG_DATA_HOME when it is absolute, else ~/.local/share, with tazzlepack appended
 * in both of the last two cases. path() creates the folder, file() joins a cleaned game name under
 * it, and writable() tries to open a temporary file in it.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tz
{

namespace
{
QString& overridePath()
{
    static QString p;
    return p;
}
} // namespace

void DataFolder::setOverride(const QString& dir)
{
    overridePath() = dir;
}

QString DataFolder::location()
{
    QString dir = overridePath();
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        // A relative XDG_DATA_HOME is ignored like an unset one.
        if (base.isEmpty() || !QDir::isAbsolutePath(base))
            base = QDir::homePath() + QStringLiteral("/.local/share");
        dir = base + QStringLiteral("/tazzlepack");
    }
    return QDir::cleanPath(QDir(dir).absolutePath());
}

QString DataFolder::path()
{
    const QString dir = location();
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        return {};
    return dir;
}

QString DataFolder::file(const QString& gameName)
{
    QStringList parts;
    // "\Stats\OVXtazzle.bin" splits into Stats and OVXtazzle.bin, giving
    // <folder>/Stats/OVXtazzle.bin; "..\x" keeps only x.
    for (const QString& p : QString(gameName)
                                .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                .split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".") || p == QLatin1String(".."))
            continue; // names are fixed by the game; nothing may climb out of the folder
        parts << p;
    }
    const QString dir = path();
    if (dir.isEmpty() || parts.isEmpty())
        return {};
    return dir + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

bool DataFolder::writable()
{
    const QString dir = path();
    if (dir.isEmpty())
        return false;
    QTemporaryFile probe(dir + QStringLiteral("/.probe-XXXXXX"));
    // The QTemporaryFile removes its probe file when it goes out of scope.
    return probe.open();
}

} // namespace tz
