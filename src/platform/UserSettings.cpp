#include "platform/UserSettings.h"

#include "platform/DataFileRead.h"
#include "platform/Texts.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace tz
{

namespace
{
const QByteArray LanguageKey = "language";
const QByteArray FaintPictureKey = "faintPicture";
const QByteArray Section = "[General]";
// A settings file is a few lines; anything longer is not read further.
constexpr qint64 LargestSettings = 64 * 1024;

// Whether a line (trimmed) sets the key.
bool setsKey(const QByteArray& line, const QByteArray& key)
{
    return line.startsWith(key) && line.mid(key.size()).trimmed().startsWith('=');
}

// The value of the key's line of the [General] section (or of the lines before any section).
QByteArray settingValue(const QByteArray& key)
{
    const DataFileRead read = readDataFile(UserSettings::file(), LargestSettings);
    reportOddDataFile(UserSettings::file(), read);
    bool general = true;
    for (QByteArray line : read.bytes.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('['))
            general = line == Section;
        else if (general && setsKey(line, key))
            return line.mid(line.indexOf('=') + 1).trimmed();
    }
    return {};
}

// Writes "key=value": lines of the file the game does not know are kept; the key's line takes the
// place of the old one, or opens the file. When the file cannot be written the old one stays.
WriteResult setSetting(const QByteArray& key, const QByteArray& value, FileWriter& writer)
{
    const QString path = UserSettings::file();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return writeFailure(QFileInfo(QFileInfo(path).path()).exists() ? ENOTDIR : EACCES);
    const DataFileRead old = readDataFile(path, LargestSettings);
    const QByteArray line = key + '=' + value;
    QByteArrayList lines;
    bool general = true, placed = false;
    if (old.state == DataFileRead::State::Read && !old.longer) {
        for (const QByteArray& l : old.bytes.split('\n')) {
            const QByteArray t = l.trimmed();
            if (t.startsWith('['))
                general = t == Section;
            else if (general && setsKey(t, key)) {
                if (!placed)
                    lines << line;
                placed = true;
                continue;
            }
            lines << l;
        }
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
    }
    if (!placed) {
        const qsizetype at = lines.indexOf(Section);
        if (at >= 0)
            lines.insert(at + 1, line);
        else
            lines = QByteArrayList{Section, line} +
                    (lines.isEmpty() ? lines : QByteArrayList{QByteArray()} + lines);
    }
    return writer.replace(path, lines.join('\n') + '\n');
}

} // namespace

QString UserSettings::file()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/tazzlepack/settings.ini"));
}

bool UserSettings::faintPicture()
{
    return settingValue(FaintPictureKey) == "on";
}

WriteResult UserSettings::setFaintPicture(bool shown, FileWriter& writer)
{
    return setSetting(FaintPictureKey, shown ? "on" : "off", writer);
}

qint16 UserSettings::language()
{
    // Written as a word so that a person reading the file knows it; anything else is English.
    return settingValue(LanguageKey) == "French" ? French : English;
}

WriteResult UserSettings::setLanguage(qint16 languageFlag, FileWriter& writer)
{
    return setSetting(LanguageKey, languageFlag == French ? "French" : "English", writer);
}

QString UserSettings::notKeptText(const WriteResult& result, qint16 languageFlag)
{
    return pick(languageFlag, "Language not kept - ", "Langue non gardée - ") +
           writeProblemShort(result.problem, languageFlag);
}

} // namespace tz
