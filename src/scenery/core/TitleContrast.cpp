/*
 * Chooses the bar rows behind the title and hands them to rowsUnder; a null bar counts as one
 * white row.
 */
#include "scenery/core/TitleContrast.h"

#include <algorithm>

namespace tz::scenery
{

QVector<QColor> barRowsUnderTitle(const QImage& bar)
{
    if (bar.isNull())
        return {QColor(Qt::white)};
    const int from = bar.height() / 5, to = std::max(from + 1, bar.height() - bar.height() / 5);
    return rowsUnder(bar, QRect(0, from, bar.width(), to - from));
}

} // namespace tz::scenery
