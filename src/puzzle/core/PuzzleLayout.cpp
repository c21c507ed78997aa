// The layouts of the three picture games on the play surface and on the board's play frame.
#include "PuzzleLayout.h"

#include "platform/Twips.h"

#include <cmath>

namespace tz
{

// k counts from 1. The home is measured from the picture's corner, so adding origin places it on
// the surface.
QPoint PuzzleLayout::target(int k) const
{
    return origin + pieces[size_t(k - 1)].home;
}

// A hidden border gives an empty rectangle. Jigsaw layouts are already in pixels, and twips
// layouts convert each coordinate.
QRect PuzzleLayout::borderPx() const
{
    if (!border.shown)
        return {};
    if (unitsPerPixel == 1)
        return border.rect;
    return {twipsToPx(border.rect.left()), twipsToPx(border.rect.top()), twipsToPx(border.rect.width()),
            twipsToPx(border.rect.height())};
}

namespace
{

// The picture's rectangle centred in the area, never shown: the Scrambler's cells are laid from it.
Border centredPlace(QSize area, QSize picture)
{
    // Example: a 6000-wide picture in a 9000-wide area is placed at x = 1500.
    Border b;
    b.rect = QRect(QPoint(roundEven((area.width() - picture.width()) / 2.0),
                          roundEven((area.height() - picture.height()) / 2.0)),
                   picture);
    b.offset = b.rect.topLeft();
    return b;
}

} // namespace

// Square layouts work in twips. The fitted pixel size is multiplied up, while the source pixels
// only say which part of the picture each piece shows.
PuzzleLayout squareLayout(CutKind cutKind, PuzzleSurface surface, QSize shownPx, QSize sourcePx,
                          PuzzleGrid grid, QSize areaTwips)
{
    PuzzleLayout l;
    l.cutKind = cutKind;
    l.surface = surface;
    l.unitsPerPixel = TwipsPerPixel;
    l.area = areaTwips;
    l.picturePx = shownPx;
    const QSize shownTwips = shownPx * TwipsPerPixel;
    const SquareCut cut = cutSquares(shownTwips, sourcePx, grid);
    l.cell = cut.cellTwips;
    // The grid is treated as at least 1 x 1. The assembled picture is measured as whole cells, so
    // it may differ from shownTwips when cutSquares rounds the cell size.
    const int columns = std::max(1, grid.columns), rows = std::max(1, grid.rows);
    l.picture = QSize(l.cell.width() * columns, l.cell.height() * rows);
    for (const SquarePiece& p : cut.pieces)
        l.pieces.push_back({p.homeTwips, cut.cellTwips, QImage(), p.source});

    // Scramblers return before squareBorder. Their border is never shown and frontDraws stays 0.
    if (cutKind == CutKind::Scrambler) {
        l.border = centredPlace(areaTwips, shownTwips);
        // On the board the cells stand 40 twips right of the picture's place.
        l.origin = l.border.offset + (surface == PuzzleSurface::BoardFrame ? QPoint(40, 0) : QPoint());
        return l;
    }
    l.border = squareBorder(areaTwips, shownTwips);
    // With no border shown, the picture's corner is the surface's corner.
    l.origin = l.border.shown ? l.border.offset : QPoint();
    const int n = columns * rows;
    // The Mixer brings pieces to the front after the deal. For 36 pieces on the play surface that
    // is 18; for 6 rows on the board it is 12.
    l.frontDraws = surface == PuzzleSurface::PlaySurface ? roundEven(n / 2.0) : rows * 2;
    return l;
}

// Jigsaw layouts work in surface pixels, so twipsPerUnit() is 15. afterPiece is handed straight to
// cutJigsaw and hears each piece as it is cut.
PuzzleLayout jigsawLayout(const QImage& picture, PuzzleGrid grid, QSize areaPx,
                          const std::function<void(int k)>& afterPiece)
{
    PuzzleLayout l;
    l.cutKind = CutKind::JigSaw;
    l.surface = PuzzleSurface::PlaySurface;
    l.unitsPerPixel = 1;
    l.area = areaPx;
    l.picture = l.picturePx = picture.size();
    JigsawCut cut = cutJigsaw(picture, grid, afterPiece);
    if (!cut.ok()) {
        // failedPiece is kept at 1 or more, so ok() is false even if the cut reports piece 0. No
        // pieces are laid.
        l.failedPiece = std::max(1, cut.failedPiece);
        return l;
    }
    // For jigsaw pieces, cell is the smallest piece's size, not a grid cell.
    l.cell = cut.smallest;
    l.border = jigsawBorder(areaPx, picture.size());
    l.origin = l.border.shown ? l.border.offset : QPoint();
    for (JigsawPiece& p : cut.pieces)
        l.pieces.push_back({p.home, p.size, std::move(p.mask), {}});
    return l;
}

// Example: a twips layout on a screen ratio of 2 gives perUnit = 2 / 15.
DeviceScale::DeviceScale(const PuzzleLayout& layout, double devicePerPixel)
    : perUnit_(devicePerPixel / layout.unitsPerPixel), origin_(layout.origin), picture_(layout.picture)
{
}

// The origin and the offset from it are rounded separately. A piece lying at origin + home
// therefore lands at scaled(origin) + scaled(home), the same corner slice() gives it within the
// picture.
QPoint DeviceScale::at(QPoint units) const
{
    const auto scaled = [this](int v) { return int(std::lround(v * perUnit_)); };
    return {scaled(origin_.x()) + scaled(units.x() - origin_.x()),
            scaled(origin_.y()) + scaled(units.y() - origin_.y())};
}

// Both edges of a piece are rounded from the picture's corner. One piece's right edge is then its
// neighbour's left edge, and pieces tile without seams or overlaps. Each side is at least 1 device
// pixel.
QRect DeviceScale::slice(const LaidPiece& piece) const
{
    const auto scaled = [this](int v) { return int(std::lround(v * perUnit_)); };
    const int l = scaled(piece.home.x()), t = scaled(piece.home.y());
    const int r = scaled(piece.home.x() + piece.size.width()),
              b = scaled(piece.home.y() + piece.size.height());
    return {l, t, std::max(1, r - l), std::max(1, b - t)};
}

QSize DeviceScale::picture() const
{
    return {int(std::lround(picture_.width() * perUnit_)), int(std::lround(picture_.height() * perUnit_))};
}

} // namespace tz
