// What shows the player where the pieces go: the board's hint picture beside the play frame, as
// large as fits with its proportions kept, 40 twips short of the frame's sides, centred (a picture
// smaller than that keeps its own size); and, when the player asks for it, a faint image of the
// picture inside the puzzle's frame.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace tz
{

// The hint's place in twips, in the frame's own coordinates (0, 0 at the frame's top left).
QRect hintPlace(QSize picturePx, QSize frameTwips);

// How much of the picture the faint image keeps: the rest is white.
constexpr double FaintPictureStrength = 0.4;
// The faint image of the picture at a size (device pixels): the picture scaled to it, half its
// colour taken out and washed towards white, opaque, so that it reads the same over every
// scenery's back and the pieces stand out from it.
QImage faintPicture(const QImage& picture, QSize size);

} // namespace tz
