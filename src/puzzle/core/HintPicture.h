// Where the board's hint picture stands in its frame: as large as fits with its proportions kept,
// 40 twips short of the frame's sides, centred; a picture smaller than that keeps its own size.
#pragma once

#include <QRect>
#include <QSize>

namespace tz
{

// The hint's place in twips, in the frame's own coordinates (0, 0 at the frame's top left).
QRect hintPlace(QSize picturePx, QSize frameTwips);

} // namespace tz
