// A literal jigsaw cut, pixel by pixel through QImage::pixel and setPixel, as the cutting steps
// read: a point-by-point flood fill and a scan of each whole search window. The tests compare the
// game's cut with it, and the benchmark times the game's cut beside it. Its fill can be made
// 8-connected, to show what that does to the regions.
#pragma once

#include "puzzle/core/JigsawCut.h"

#include <vector>

namespace tz::test
{

// Point by point through pixel() and setPixel(), to the four neighbours.
inline void literalFill(QImage& work, QPoint seed, QRgb colour)
{
    const QRgb target = work.pixel(seed);
    if (target == colour)
        return;
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (!work.valid(p) || work.pixel(p) != target)
            continue;
        work.setPixel(p, colour);
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            stack.push_back(p + d);
    }
}

// A fill that also steps to the diagonal neighbours (through the scan lines, to keep it quick).
inline void eightConnectedFill(QImage& work, QPoint seed, QRgb colour)
{
    auto at = [&](QPoint p) -> QRgb& { return reinterpret_cast<QRgb*>(work.scanLine(p.y()))[p.x()]; };
    const QRgb target = at(seed);
    if (target == colour)
        return;
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (!work.valid(p) || at(p) != target)
            continue;
        at(p) = colour;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    stack.push_back(p + QPoint(dx, dy));
    }
}

// The work surface after every region is filled.
inline QImage literalRegions(QSize size, PuzzleGrid grid, int connectivity = 4)
{
    QImage work = drawCutLines(size, grid);
    for (int k = 1; k <= grid.pieceCount(); ++k) {
        const QPoint seed = regionSeed(k, size, grid);
        if (connectivity == 8)
            eightConnectedFill(work, seed, keyColour(k, grid.pieceCount()));
        else
            literalFill(work, seed, keyColour(k, grid.pieceCount()));
    }
    return work;
}

inline JigsawCut literalCut(const QImage& picture, PuzzleGrid grid, int connectivity = 4)
{
    JigsawCut cut;
    const int n = grid.pieceCount();
    const QSize size = picture.size();
    cut.cell = jigsawCellSize(size, grid);
    const QImage work = literalRegions(size, grid, connectivity);
    int smallestW = 10000, smallestH = 10000;
    for (int k = 1; k <= n; ++k) {
        const QRgb key = keyColour(k, n);
        const QRect window = searchWindow(k, size, grid);
        int minX = size.width(), minY = size.height(), maxX = 0, maxY = 0;
        for (int y = window.top(); y <= window.bottom(); ++y)
            for (int x = window.left(); x <= window.right(); ++x)
                if (work.valid(x, y) && work.pixel(x, y) == key) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        if (minX > 0)
            --minX;
        if (minY > 0)
            --minY;
        const int w = maxX - minX + 1, h = maxY - minY + 1;
        if (w <= 0 || h <= 0) {
            cut.failedPiece = k;
            cut.pieces.clear();
            return cut;
        }
        JigsawPiece piece{QPoint(minX, minY), QSize(w, h), QImage(w, h, QImage::Format_RGB32),
                          QImage(w, h, QImage::Format_Grayscale8), key};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool in = work.pixel(minX + x, minY + y) == key;
                piece.image.setPixel(x, y, in ? picture.pixel(minX + x, minY + y) : qRgb(0, 0, 0));
                piece.mask.setPixel(x, y, in ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        smallestW = std::min(smallestW, w);
        smallestH = std::min(smallestH, h);
        cut.pieces.push_back(std::move(piece));
    }
    cut.smallest = QSize(smallestW, smallestH);
    return cut;
}

} // namespace tz::test
