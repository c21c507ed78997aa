#include "platform/UserSettings.h"

#include "platform/Texts.h"

#include <QDir>
#include <QSettings>

namespace tz
{

namespace
{
const QString LanguageKey = QStringLiteral("language");
}

QString UserSettings::file()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/tazzlepack/settings.ini"));
}

bool UserSettings::faintPicture()
{
    const QSettings settings(file(), QSettings::IniFormat);
    return settings.value(QStringLiteral("faintPicture")).toString() == QLatin1String("on");
}

bool UserSettings::setFaintPicture(bool shown)
{
    QSettings settings(file(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("faintPicture"), shown ? QStringLiteral("on") : QStringLiteral("off"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

qint16 UserSettings::language()
{
    const QSettings settings(file(), QSettings::IniFormat);
    // Written as a word so that a person reading the file knows it; anything else is English.
    return settings.value(LanguageKey).toString() == QLatin1String("French") ? French : English;
}

bool UserSettings::setLanguage(qint16 languageFlag)
{
    QSettings settings(file(), QSettings::IniFormat);
    settings.setValue(LanguageKey,
                      languageFlag == French ? QStringLiteral("French") : QStringLiteral("English"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace tz
