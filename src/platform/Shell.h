// Opening a web page in the player's browser.
#pragma once

#include <QString>

namespace tz
{
// False when no browser could be started (a handled outcome: nothing else happens).
bool openWebPage(const QString& url);
} // namespace tz
