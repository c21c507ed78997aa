// The player's desktop: a web page in the browser, a folder in the file manager.
#pragma once

#include <QString>

namespace tz
{
// False when no browser could be started (a handled outcome: nothing else happens). Only http and
// https addresses are opened.
bool openWebPage(const QString& url);
// Shows an existing folder (an absolute path) in the file manager. False for anything else, or when
// no file manager could be started.
bool showFolder(const QString& path);
} // namespace tz
