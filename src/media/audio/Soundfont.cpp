#include "media/audio/Soundfont.h"

#include <QFileInfo>

namespace tz
{

namespace
{

// Under each data folder: the managed default first, then the General MIDI soundfonts packaged
// by name, the larger and better ones before the small one.
constexpr const char* kCandidates[] = {
    "sounds/sf2/default-GM.sf2",        "sounds/sf3/default-GM.sf3",        "soundfonts/default.sf2",
    "soundfonts/default.sf3",           "sounds/sf2/FluidR3_GM.sf2",        "soundfonts/FluidR3_GM.sf2",
    "sounds/sf3/MuseScore_General.sf3", "soundfonts/MuseScore_General.sf3", "sounds/sf2/TimGM6mb.sf2",
    "soundfonts/TimGM6mb.sf2",
};

} // namespace

SoundfontSearch findSoundfont(QStringList dataDirs)
{
    if (dataDirs.isEmpty()) {
        dataDirs = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (dataDirs.isEmpty())
            dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    }
    SoundfontSearch search;
    for (const QString& dir : dataDirs) {
        search.lookedIn << dir + QStringLiteral("/sounds") << dir + QStringLiteral("/soundfonts");
        for (const char* candidate : kCandidates) {
            const QFileInfo file(dir + QLatin1Char('/') + QLatin1String(candidate));
            // A dangling alternative link or an empty file is no soundfont.
            if (file.isFile() && file.isReadable() && file.size() > 0) {
                search.found = file.absoluteFilePath();
                return search;
            }
        }
    }
    return search;
}

} // namespace tz
