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
const QByteArray Section = "[General]";
// A settings file is a few lines; anything longer is not read further.
constexpr qint64 LargestSettings = 64 * 1024;

// The value of the language line of the [General] section (or of the lines before any section).
QByteArray languageValue(const QByteArray& file)
{
    bool general = true;
    for (QByteArray line : file.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('['))
            general = line == Section;
        else if (general && line.startsWith(LanguageKey)) {
            const QByteArray rest = line.mid(LanguageKey.size()).trimmed();
            if (rest.startsWith('='))
                return rest.mid(1).trimmed();
        }
    }
    return {};
}
} // namespace

QString UserSettings::file()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/tazzlepack/settings.ini"));
}

qint16 UserSettings::language()
{
    const DataFileRead read = readDataFile(file(), LargestSettings);
    reportOddDataFile(file(), read);
    // Written as a word so that a person reading the file knows it; anything else is English.
    return languageValue(read.bytes) == "French" ? French : English;
}

WriteResult UserSettings::setLanguage(qint16 languageFlag, FileWriter& writer)
{
    const QString path = file();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return writeFailure(QFileInfo(QFileInfo(path).path()).exists() ? ENOTDIR : EACCES);
    const DataFileRead old = readDataFile(path, LargestSettings);
    const QByteArray line = LanguageKey + '=' + (languageFlag == French ? "French" : "English");
    // The other lines stay as they are; the language line takes the place of the old one, or opens
    // the file.
    QByteArrayList lines;
    bool general = true, placed = false;
    if (old.state == DataFileRead::State::Read && !old.longer) {
        for (const QByteArray& l : old.bytes.split('\n')) {
            const QByteArray t = l.trimmed();
            if (t.startsWith('['))
                general = t == Section;
            else if (general && t.startsWith(LanguageKey) &&
                     t.mid(LanguageKey.size()).trimmed().startsWith('=')) {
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

QString UserSettings::notKeptText(const WriteResult& result, qint16 languageFlag)
{
    return pick(languageFlag, "Language not kept - ", "Langue non gardée - ") +
           writeProblemShort(result.problem, languageFlag);
}

} // namespace tz
