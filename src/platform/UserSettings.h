// What the game remembers between runs: a small settings file in the user's configuration folder
// ($XDG_CONFIG_HOME/tazzlepack/settings.ini, else ~/.config/tazzlepack/settings.ini). It holds
// the language last chosen, as "language=English" or "language=French" under "[General]", and the
// puzzle board's faint picture option ("faintPicture=on" or "off").
// A missing, unreadable or damaged file reads as a fresh user's. The file is read and replaced
// whole, with no lock beside it: nothing ever waits on it.
#pragma once

#include "platform/FileWriter.h"

#include <QString>

namespace tz
{

class UserSettings
{
  public:
    // The settings file's path (it may not exist yet).
    static QString file();
    // The language flag last chosen (0 English, -1 French); English for a fresh user.
    static qint16 language();
    // Remembers the language; lines of the file the game does not know are kept. When the file
    // cannot be written the old one stays and the result says why (the game goes on).
    static WriteResult setLanguage(qint16 languageFlag, FileWriter& writer = systemFileWriter());
    // The title line's note when the language could not be remembered: "Language not kept - disk
    // full" / "Langue non gardée - disque plein".
    static QString notKeptText(const WriteResult& result, qint16 languageFlag);
    // Whether the puzzle board shows a faint image of the picture inside its frame: off for a fresh
    // user, written "faintPicture=on" or "off" beside the language, and kept as the language is.
    static bool faintPicture();
    static WriteResult setFaintPicture(bool shown, FileWriter& writer = systemFileWriter());
};

} // namespace tz
