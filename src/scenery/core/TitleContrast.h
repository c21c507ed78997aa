// The window title is written over the top bar, whose picture the scenery chooses: a title colour
// that the family's tables give is kept when it reads over the bar, and otherwise taken darker or
// lighter along its own hue until it does (the rule every text of the game follows, in
// platform/Contrast.h, measured over the bar's rows).
#pragma once

#include "platform/Contrast.h"

#include <QColor>
#include <QImage>
#include <QVector>

namespace tz::scenery
{

using tz::contrastRatio;

// The bar's colours under the title's letters: the mean of each row the letters stand on (the
// middle three fifths of the bar as it is stretched over the title strip).
QVector<QColor> barRowsUnderTitle(const QImage& bar);

// The contrast a title must have over every row of its bar when the scenery dresses it.
inline constexpr double TitleContrast = 3.0;

inline QColor readableOver(const QColor& wanted, const QVector<QColor>& rows, double minimum = TitleContrast)
{
    return tz::readableOver(wanted, rows, minimum);
}

} // namespace tz::scenery
