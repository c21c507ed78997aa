// Jigsaw cutting: the picture is cut along curved one-pixel lines into interlocking pieces, one knob
// on every inner edge, each piece an image and a mask of its own shape. A pure function of the
// picture and the grid, working on images in memory.
#pragma once

#include "PuzzleGrid.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

namespace tz
{

struct JigsawPiece {
    QPoint home;                     // top-left corner when the picture is assembled, picture pixels
    QSize size;                      // the piece's bitmap size
    QImage image;                    // RGB32: the picture inside the shape, black outside
    QImage mask;                     // Grayscale8: black (0) inside the shape, white (255) outside
    QRgb keyColour;                  // the colour that marked the piece's region while cutting
    bool inside(QPoint local) const; // whether a point of the bitmap lies on the piece
};

struct JigsawCut {
    // Cell size of the cut lines: round(W / C), one more when the cells fall short of the picture.
    QSize cell;
    std::vector<JigsawPiece> pieces; // piece k at k - 1, numbered row by row
    QSize smallest;                  // the smallest piece width and height
    int failedPiece = 0;             // a piece whose region came out empty (a cut that failed)
    bool ok() const { return failedPiece == 0 && !pieces.empty(); }
};

// afterPiece, when given, hears each piece k (1..n) as soon as it is cut: the window shows its
// progress line from it.
JigsawCut cutJigsaw(const QImage& picture, PuzzleGrid grid,
                    const std::function<void(int k)>& afterPiece = {});

// The steps of the cut, apart for the tests and the benchmark.

// One edge's seven Bezier points (start, then two segments of three) for an edge of length a and
// depth b, turned by 0, 180, -90 or +90 degrees.
std::array<QPoint, 7> edgeCurve(int a, int b, int degrees);
// The work surface: white, the four frame lines and every cut line in black, one pixel, no
// antialiasing.
QImage drawCutLines(QSize picture, PuzzleGrid grid);
QSize jigsawCellSize(QSize picture, PuzzleGrid grid);
// The unique colour of piece k (1..n) of n, up to 144 pieces.
QRgb keyColour(int k, int n);
// The seed of piece k's region: the middle of its cell as the cut lines draw it.
QPoint regionSeed(int k, QSize picture, PuzzleGrid grid);
// The rectangle scanned for piece k: its cell and the neighbouring half cells (a whole cell at the
// last column and row), so that any knob of the piece lies inside.
QRect searchWindow(int k, QSize picture, PuzzleGrid grid);
// Fills the 4-connected area of the seed's colour with a colour. A one-pixel line with diagonal
// steps stops it; an area touching only corner to corner is another area. Returns the rectangle
// of the pixels filled (empty when none).
QRect fillRegion(QImage& work, QPoint seed, QRgb colour);

// The piece as a sprite with alpha (transparent outside its shape), for drawing.
QImage pieceSprite(const JigsawPiece& piece);

} // namespace tz
