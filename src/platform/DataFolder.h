// The game's own folder: score files, statistics, temporary item files and downloads live here.
// It is the per-user data folder ($XDG_DATA_HOME/tazzlepack, else ~/.local/share/tazzlepack).
// When it cannot be made or written, the game keeps nothing: no path ever points anywhere else.
#pragma once

#include <QString>

namespace tz
{

class DataFolder
{
  public:
    // Where the folder is, whether or not it exists (what a message about it names).
    static QString location();
    // The folder, created on first use. An empty string when it cannot be created.
    static QString path();
    // The folder joined with a name the game writes as "\OVXpuzz.tmp" or "\Stats\OVXtazzle.bin":
    // backslashes become the platform separator and the name can never leave the folder. An empty
    // string when the folder cannot be created, so that nothing is written elsewhere.
    static QString file(const QString& gameName);
    // Whether the folder exists and a file can be written in it.
    static bool writable();
    // Overrides the location (tests, the scenario runner); empty goes back to the default.
    static void setOverride(const QString& dir);
};

} // namespace tz
