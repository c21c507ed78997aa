// The window title is written over the top bar, whose picture the scenery chooses: a title colour
// that the family's tables give is kept when it reads over the bar, and otherwise taken darker or
// lighter along its own hue until it does.
#pragma once

#include <QColor>
#include <QImage>
#include <QVector>

namespace tz::scenery
{

// The contrast of two colours, 1 (none) to 21 (black on white), from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// The bar's colours under the title's letters: the mean of each row the letters stand on (the
// middle three fifths of the bar as it is stretched over the title strip).
QVector<QColor> barRowsUnderTitle(const QImage& bar);

// The contrast a title must have over every row of its bar.
inline constexpr double TitleContrast = 3.0;

// wanted when it reads over the bar's rows (all but its few lightest and darkest: a groove or a
// shine line); else the nearest colour of its hue towards black or white that does, or, over a
// bar too shaded for any, the one that reads best.
QColor readableOver(const QColor& wanted, const QVector<QColor>& rows, double minimum = TitleContrast);

} // namespace tz::scenery
