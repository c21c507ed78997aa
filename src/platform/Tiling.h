// Tiling a small picture over a large surface, and the quarter turn that makes the side bars and
// the tube tiles from the stored pictures. Both work on pictures in memory at full speed.
#pragma once

#include <QImage>

namespace tz
{

// Copies the whole source, unscaled and unblended, to every position (i * source width,
// j * source height) from the top left corner, so the destination is covered completely and the
// last column and row are clipped. The destination keeps its size and takes 32-bit pixels.
void tile(QImage& destination, const QImage& source);

// A clockwise quarter turn: the source's top row becomes the right column, read downwards.
QImage rotateClockwise(const QImage& source);

} // namespace tz
