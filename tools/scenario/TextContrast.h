// The texts of a window as the player sees them, measured against what is behind them: the screen
// is pictured once with its texts and once without, and each caption on show is held against the
// rows of the picture without texts under its letters.
#pragma once

#include <QStringList>

namespace tz
{

class Form;
class Stage;

// The captions of the window on show that read below the contrast their type needs, each as
// "NAME 2.1 < 4.5 (ink #8b8b8b)"; none when every one reads.
QStringList unreadableTexts(Stage& stage, const Form& window);

} // namespace tz
