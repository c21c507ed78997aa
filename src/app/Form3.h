// The full-screen backdrop behind the game windows: one screen-sized surface holding the tiled
// picture, the picture holder it is tiled from, six stored texture tiles and the 24 decorations
// laid out in the margins around the game window. Hidden until a board shows it; never takes the
// mouse.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Surface.h"

#include <QVector>

namespace tz
{

class Game;

class Form3 : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "Form3";
    explicit Form3(Game& game);
    // Covers the whole screen again (the screen may have changed) and centres the holder.
    void coverScreen();

    // The backdrop's picture, as large as the window.
    Surface* PicBackdrop;
    // The picture holder (sizes itself to its picture); its tag is the decoration kind.
    Surface* picSource;
    // The six stored texture tiles, 1..6 (0 unused).
    QVector<Image*> ImgChxBack;
    // newstar(0) is the template; 1..24 are the decorations.
    QVector<Image*> newstar;

  private:
    void centreHolder();
};

} // namespace tz
