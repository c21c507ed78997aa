// Whether the game can reach a display before Qt tries: Qt aborts the process when it cannot,
// with a message about reinstalling that would send a player the wrong way.
#pragma once

#include <QString>

namespace tz
{

// Empty when a display can be used; otherwise a sentence for stderr saying what is wrong. Reads
// QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR as Qt will.
QString displayProblem();

} // namespace tz
