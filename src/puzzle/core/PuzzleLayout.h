// Where a puzzle's pieces belong on the surface that plays it: the picture's place, the frame
// drawn round it, each piece's home and size, and for the Scrambler where its cells stand. One
// layout for each game and surface: the play surface beside the narrowed board (every JigSaw, and
// Mixer and Scrambler pictures larger than the board's play frame) and the board's own play frame.
// Everything is in the surface's logical units (twips for square pieces, pixels for jigsaw pieces);
// the device's pixels enter only through DeviceScale, where a piece is drawn.
#pragma once

#include "JigsawCut.h"
#include "PuzzleDeal.h"
#include "PuzzleGrid.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <functional>
#include <vector>

namespace tz
{

// Where a puzzle is played.
enum class PuzzleSurface {
    PlaySurface, // the play surface beside the narrowed board
    BoardFrame   // the board's own tiles in its play frame
};

struct LaidPiece {
    QPoint home;   // top-left corner in the assembled picture, from the picture's corner (units)
    QSize size;    // units
    QImage mask;   // jigsaw: Grayscale8 in picture pixels, 0 inside the shape; null for a rectangle
    QRectF source; // square pieces: the part of the chosen picture it shows (its pixels)
};

struct PuzzleLayout {
    CutKind cutKind = CutKind::SquarePuzz;
    PuzzleSurface surface = PuzzleSurface::PlaySurface;
    int unitsPerPixel = 15;        // 15: twips (square pieces); 1: pixels (jigsaw pieces)
    QSize area;                    // the surface the pieces lie on (units)
    QPoint origin;                 // where the picture's top-left corner lies on it: piece 1's target
    QSize picture;                 // the assembled picture (units)
    QSize picturePx;               // the picture as the chooser fitted it (pixels)
    Border border;                 // the frame round the picture (units); a hidden one still places it
    QSize cell;                    // square pieces: PieceWidth x PieceHeight (units)
    std::vector<LaidPiece> pieces; // piece k at k - 1
    int frontDraws = 0;            // Mixer: pieces brought to the front after the deal
    int failedPiece = 0;           // jigsaw: the piece whose cut failed (no pieces then)

    bool ok() const { return failedPiece == 0 && !pieces.empty(); }
    int count() const { return int(pieces.size()); }
    // Where piece k (1..n) belongs on the surface; for the Scrambler, cell k's corner.
    QPoint target(int k) const;
    QRect pieceRect(int k, QPoint at) const { return {at, pieces[size_t(k - 1)].size}; }
    // The Scrambler's cell k (1..n): where it stands, a cell's size.
    QRect cellRect(int k) const { return {target(k), cell}; }
    // Units to twips, for the scripts and the window's labels.
    int twipsPerUnit() const { return 15 / unitsPerPixel; }
    // The frame as the surface's pixels, the way the window draws it.
    QRect borderPx() const;
};

// Square pieces: Puzzle Mixer and Puzzle Scrambler. shownPx is the picture's size as the chooser
// fitted it, sourcePx the chosen picture's own pixels, area the surface (twips): the play surface's
// play area, or the board's play frame in its game layout.
PuzzleLayout squareLayout(CutKind cutKind, PuzzleSurface surface, QSize shownPx, QSize sourcePx,
                          PuzzleGrid grid, QSize areaTwips);

// JigSaw, on the play surface: the picture (at the size the chooser fitted it) is cut into shapes.
// afterPiece hears each piece k as it is cut. A cut that failed gives a layout that is not ok().
PuzzleLayout jigsawLayout(const QImage& picture, PuzzleGrid grid, QSize areaPx,
                          const std::function<void(int k)>& afterPiece = {});

// The one place where the device's pixels meet the layout's units: drawing at `devicePerPixel`
// device pixels to a surface pixel (the screen's pixel ratio). Positions are measured from the
// picture's corner, so that pieces at their homes tile the picture exactly, without seams.
class DeviceScale
{
  public:
    DeviceScale(const PuzzleLayout& layout, double devicePerPixel);
    double perUnit() const { return perUnit_; }
    // A position on the surface (units) in device pixels.
    QPoint at(QPoint units) const;
    // The device rectangle of piece k's part of the picture drawn at picture().
    QRect slice(const LaidPiece& piece) const;
    QSize picture() const;

  private:
    double perUnit_;
    QPoint origin_;
    QSize picture_;
};

} // namespace tz
