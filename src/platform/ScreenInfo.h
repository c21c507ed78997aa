// The screen size the game measures, in pixels. The game reads the desktop's screen; the scenario
// runner and tests set the size they want to play on.
#pragma once

#include <QSize>

namespace tz
{

class ScreenInfo
{
  public:
    static QSize sizePx();
    static void setOverride(QSize px); // an empty size goes back to the real screen
    // -1 when wider than 800 and taller than 600, 0 when at most 800 wide and at most 600 tall,
    // otherwise the previous value is kept.
    static qint16 largeScreen(qint16 previous);
};

} // namespace tz
