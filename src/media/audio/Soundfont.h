// Finding a General MIDI soundfont where Linux distributions keep one. Debian and its children
// point "default-GM" at whichever General MIDI soundfont is installed (an alternative the system
// manages); other distributions keep theirs under soundfonts/. The first one found is used.
#pragma once

#include <QString>
#include <QStringList>

namespace tz
{

struct SoundfontSearch {
    QString found;        // the soundfont to load, or empty
    QStringList lookedIn; // the folders searched, for the message when none is found
};

// Searches the given data folders (as in XDG_DATA_DIRS) in order; with none given, the system's
// ($XDG_DATA_DIRS, else /usr/local/share and /usr/share).
SoundfontSearch findSoundfont(QStringList dataDirs = {});

} // namespace tz
