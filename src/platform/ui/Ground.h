// What shows behind a control's text: everything painted before the control where it stands (the
// windows beneath, the panels and pictures it is laid on) and its own background and picture, with
// no text in it. A caption is written in a colour that reads over that ground (platform/Contrast.h).
#pragma once

#include <QImage>

namespace tz
{

class Control;

// The ground under the control, the control's size at its device-pixel ratio.
QImage groundUnder(const Control& c);

// While one lives, the texts of every control stay unpainted: the ground under a caption is painted
// with it, and so is a picture of the screen measured for the texts it shows.
class TextsHidden
{
  public:
    TextsHidden();
    ~TextsHidden();
    TextsHidden(const TextsHidden&) = delete;
    TextsHidden& operator=(const TextsHidden&) = delete;
    static bool active();
};

} // namespace tz
