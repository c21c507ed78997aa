// Square cutting, the border round the picture, and dealing: where the pieces of each puzzle start.
#pragma once

#include "PuzzleGrid.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace tz
{

// Square pieces (Puzzle Mixer and Puzzle Scrambler), numbered down each column, then to the next.
struct SquarePiece {
    int number = 0;   // k = column x rows + row + 1
    QPoint homeTwips; // top-left corner when the picture is assembled
    QRectF source;    // the part of the picture it shows, picture pixels
};
struct SquareCut {
    QSize cellTwips;                 // PieceWidth x PieceHeight
    std::vector<SquarePiece> pieces; // piece k at k - 1
};
// displayTwips is the picture's size as the chooser shows it (already fitted); picturePx its pixels.
SquareCut cutSquares(QSize displayTwips, QSize picturePx, PuzzleGrid grid);
// A piece's part of the picture (its source), scaled to sizePx.
QImage squarePieceImage(const QImage& picture, const QRectF& source, QSize sizePx);

// The rectangle drawn round the picture when the play area is clearly larger than it. offset is
// where the picture's top-left corner lies on the play area: every home position is measured from it.
struct Border {
    bool shown = false;
    QRect rect;
    QPoint offset;
};
// Square games, in twips: shown 20 twips round the picture when the area is 100 twips taller or
// wider than the picture.
Border squareBorder(QSize areaTwips, QSize pictureTwips);
// Jigsaw, in pixels: shown one pixel round the picture when the area is 100 twips taller or wider.
Border jigsawBorder(QSize areaPx, QSize picturePx);

// Dealing. A piece starts at 1..range on each axis, where range = round(round(size / 2) + (area -
// size)): never at 0, and hanging over the right or bottom edge by up to half its size.
int dealRange(int pieceSide, int areaSide);
std::vector<QPoint> dealPieces(const std::vector<QSize>& pieceSizes, QSize area, Random& random);
// The share of a piece (its shape, when it has a mask: black inside) lying on the area at `at`.
double shareOnArea(QPoint at, QSize size, const QImage& mask, QSize area);
// Where a dealt piece starts: where the deal put it, unless that shows less than a quarter of it;
// such a piece moves in, along the line to where it would lie wholly on the area, just far enough
// to show half of it (or wholly on, when even that shows less).
QPoint keptInView(QPoint dealt, QSize size, const QImage& mask, QSize area);
// Pieces brought to the front after dealing, each drawn 1..n.
std::vector<int> frontDraws(int times, int n, Random& random);
// The Scrambler's arrangement: cell h (index h - 1) holds a piece drawn 1..n until one not yet
// placed comes up.
std::vector<int> scramblerArrangement(int n, Random& random);

} // namespace tz
