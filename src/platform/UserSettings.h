// What the game remembers between runs: a small settings file in the user's configuration folder
// ($XDG_CONFIG_HOME/tazzlepack/settings.ini, else ~/.config/tazzlepack/settings.ini). Today it
// holds the language last chosen. A missing, unreadable or damaged file reads as a fresh user's.
#pragma once

#include <QString>

namespace tz
{

class UserSettings
{
  public:
    // Whether the puzzle board shows a faint image of the picture inside its frame: off for a fresh
    // user, written "faintPicture=on" or "off"; false when the file cannot be written (the game goes on).
    static bool faintPicture();
    static bool setFaintPicture(bool shown);
    // The settings file's path (it may not exist yet).
    static QString file();
    // The language flag last chosen (0 English, -1 French); English for a fresh user.
    static qint16 language();
    // Remembers the language; false when the file cannot be written (the game goes on).
    static bool setLanguage(qint16 languageFlag);
};

} // namespace tz
