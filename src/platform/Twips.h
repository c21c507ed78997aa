// Places and sizes stay in twips, as the forms give them; 15 twips make one pixel at 96 dpi.
#pragma once

#include <QtGlobal>
#include <cmath>

namespace tz
{

constexpr int TwipsPerPixel = 15;

// Rounds halves to the even neighbour, like the game's whole-number conversions.
inline int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

inline int twipsToPx(int twips)
{
    return roundEven(double(twips) / TwipsPerPixel);
}
inline int pxToTwips(int px)
{
    return px * TwipsPerPixel;
}

} // namespace tz
