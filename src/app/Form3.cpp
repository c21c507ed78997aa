#include "app/Form3.h"

#include "app/Game.h"
#include "platform/ScreenInfo.h"
#include "platform/Twips.h"

namespace tz {

Form3::Form3(Game& game) : Form(game.stage(), QStringLiteral("Form3"))
{
    // Black, never takes the mouse, hidden until a board shows it.
    setBackColor(Qt::black);
    setEnabled(false);
    coverScreen();
}

void Form3::coverScreen()
{
    const QSize s = ScreenInfo::sizePx();
    setTwGeometry(0, 0, pxToTwips(s.width()), pxToTwips(s.height()));
}

}  // namespace tz
