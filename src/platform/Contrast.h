// How well a text reads over what is behind it. The contrast of two colours runs from 1 (none) to
// 21 (black on white), from their relative luminance. A text must reach 4.5 against every row of
// the ground under its letters, or 3 when its type is bold and 14 points or more; a text whose own
// colour does not is written in the nearest colour of its hue, towards black or white, that does.
// The window titles over their bars, the button captions over their faces and every other text of
// the game follow this one rule.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QVector>

namespace tz
{

double contrastRatio(const QColor& a, const QColor& b);

// The contrast a text needs: 3 for bold type of 14 points or more, 4.5 for any other.
inline constexpr double TextContrast = 4.5;
inline constexpr double LargeTextContrast = 3.0;
double neededContrast(const QFont& font);

// The ground's colours under a text: the mean of each pixel row of the box (clipped to the image).
QVector<QColor> rowsUnder(const QImage& ground, const QRect& box);

// The least contrast the colour has over the rows, leaving out the tenth of them at either end of
// their lightness (a groove, a shine line or the edge of a picture one pixel high does not hide
// letters ten pixels high). 21 over no rows.
double worstContrast(const QColor& ink, const QVector<QColor>& rows);

// wanted when it reads over the rows; else the nearest colour of its hue towards black or white
// that does, or, over a ground too shaded for any, the one that reads best.
QColor readableOver(const QColor& wanted, const QVector<QColor>& rows, double minimum);

// Over a ground too shaded for any colour (a button face dark at one edge and light at the other),
// the ink is written on a veil: white for a dark ink, black for a light one, the faintest that lets
// the ink read over every row it is laid on. Invalid when the ink reads without one; otherwise the
// veil's colour with its opacity as alpha.
QColor veilFor(const QColor& ink, const QVector<QColor>& rows, double minimum);

} // namespace tz
