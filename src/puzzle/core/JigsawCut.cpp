// Jigsaw cutting on images in memory: cut lines drawn with a one-pixel pen, regions filled
// 4-connected with a key colour each, pieces taken from their search windows row by row.
#include "JigsawCut.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tz
{

bool JigsawPiece::inside(QPoint local) const
{
    return mask.valid(local) && mask.constScanLine(local.y())[local.x()] == 0;
}

std::array<QPoint, 7> edgeCurve(int a, int b, int degrees)
{
    // The knob's proportions: 35/46, 55/299, 24/299 and 45/299 of the edge's length and depth.
    const double along[7] = {
        0, 0.760869565217391, 0.0802675585284281, 0.5, 1 - 0.0802675585284281, 1 - 0.760869565217391, 1};
    const double across[7] = {
        0, 0.183946488294314, -0.150501672240803, -0.183946488294314, -0.150501672240803, 0.183946488294314,
        0};
    // The angle as the game has always computed it, so the rounding of the turned points is the same.
    const double angle = degrees == 0 ? 0 : 6.283185308 / (360.0 / degrees);
    const double c = std::cos(angle), s = std::sin(angle);
    std::array<QPoint, 7> points;
    for (int i = 0; i < 7; ++i) {
        const double x = roundEven(along[i] * a), y = roundEven(across[i] * b);
        points[i] = QPoint(roundEven(x * c - y * s), roundEven(y * c + x * s));
    }
    return points;
}

QSize jigsawCellSize(QSize picture, PuzzleGrid grid)
{
    int cw = roundEven(double(picture.width()) / grid.columns);
    int ch = roundEven(double(picture.height()) / grid.rows);
    if (grid.columns * cw < picture.width())
        ++cw;
    if (grid.rows * ch < picture.height())
        ++ch;
    return {cw, ch};
}

namespace
{

void drawEdge(QPainter& p, int a, int b, int degrees, QPoint offset)
{
    const std::array<QPoint, 7> c = edgeCurve(a, b, degrees);
    QPainterPath path(c[0] + offset);
    path.cubicTo(c[1] + offset, c[2] + offset, c[3] + offset);
    path.cubicTo(c[4] + offset, c[5] + offset, c[6] + offset);
    p.drawPath(path);
}

} // namespace

QImage drawCutLines(QSize picture, PuzzleGrid grid)
{
    const int W = picture.width(), H = picture.height();
    QImage work(picture, QImage::Format_RGB32);
    work.fill(Qt::white);
    QPainter p(&work);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(0, 0, W, 0);
    p.drawLine(0, 0, 0, H);
    p.drawLine(0, H - 1, W - 1, H - 1);
    p.drawLine(W - 1, 0, W - 1, H);

    const QSize cell = jigsawCellSize(picture, grid);
    const int cw = cell.width(), ch = cell.height();
    // Between rows: the knob turns down where the flag is set, up where it is clear; the flag
    // starts set on even boundaries and flips from column to column: a checkerboard.
    for (int i = 1; i < grid.rows; ++i) {
        bool flag = i % 2 == 0;
        for (int n = 0; n < grid.columns; ++n, flag = !flag) {
            if (flag)
                drawEdge(p, cw, ch, 180, {(n + 1) * cw, i * ch});
            else
                drawEdge(p, cw, ch, 0, {n * cw, i * ch});
        }
    }
    // Between columns: the knob turns left where the flag is set, right where it is clear.
    for (int i = 0; i < grid.rows; ++i) {
        bool flag = i % 2 == 0;
        for (int j = 1; j < grid.columns; ++j, flag = !flag) {
            if (flag)
                drawEdge(p, ch, cw, -90, {j * cw, i * ch + ch});
            else
                drawEdge(p, ch, cw, 90, {j * cw, i * ch});
        }
    }
    return work;
}

QRgb keyColour(int k, int n)
{
    struct Band {
        int upTo, f, g, s;
    };
    static constexpr Band bands[] = {{9, 0, 100, 15},  {16, 0, 100, 8}, {25, 0, 100, 5}, {36, 0, 100, 7},
                                     {49, 0, 100, 5},  {64, 0, 100, 4}, {81, 0, 100, 5}, {100, 0, 100, 4},
                                     {121, 70, 70, 4}, {144, 40, 40, 4}};
    const Band* band = &bands[std::size(bands) - 1];
    for (const Band& b : bands)
        if (n <= b.upTo) {
            band = &b;
            break;
        }
    const int f = band->f, g = band->g, s = band->s;
    if (k <= 1)
        return qRgb(f, g, g);
    if (n <= 25)
        return qRgb(f, g + s * k, g + s * k);
    // Greens first, then a fixed green with rising blue, then rising red on the largest puzzles.
    struct Runs {
        int firstEnd, level, secondEnd;
    };
    Runs r;
    if (n <= 36)
        r = {18, 226, 1 << 30};
    else if (n <= 49)
        r = {25, 225, 1 << 30};
    else if (n <= 64)
        r = {32, 228, 1 << 30};
    else if (n <= 81)
        r = {27, 235, 54};
    else if (n <= 100)
        r = {33, 232, 66};
    else if (n <= 121)
        r = {40, 230, 80};
    else
        r = {48, 232, 96};
    if (k <= r.firstEnd)
        return qRgb(0, g + s * k, 0);
    if (k <= r.secondEnd)
        return qRgb(0, r.level, g + s * (k - r.firstEnd));
    return qRgb(f + s * (k - r.secondEnd), r.level, r.level);
}

QPoint regionSeed(int k, QSize picture, PuzzleGrid grid)
{
    const QSize cell = jigsawCellSize(picture, grid);
    const double cw = cell.width(), ch = cell.height();
    const int column = (k - 1) % grid.columns + 1, row = (k - 1) / grid.columns + 1;
    return {roundEven(cw * column - cw / 2), roundEven(ch * row - ch / 2)};
}

QRect searchWindow(int k, QSize picture, PuzzleGrid grid)
{
    // The cells as the cut lines draw them: with cells one pixel short, the last column's window
    // would end before the picture does and its last pixels would belong to no piece.
    const QSize cell = jigsawCellSize(picture, grid);
    const int cw = cell.width(), ch = cell.height();
    const int hw = roundEven(cw / 2.0), hh = roundEven(ch / 2.0);
    const int j = (k - 1) % grid.columns + 1, i = (k - 1) / grid.columns + 1;
    int left = cw * (j - 1), top = ch * (i - 1);
    if (j > 1 && j < grid.columns)
        left -= hw;
    if (j == grid.columns)
        left -= cw;
    if (i > 1 && i < grid.rows)
        top -= hh;
    if (i == grid.rows)
        top -= ch;
    // The right and bottom edges are scanned too.
    return QRect(left, top, 2 * cw + 1, 2 * ch + 1);
}

QRect fillRegion(QImage& work, QPoint seed, QRgb colour)
{
    if (!work.valid(seed))
        return {};
    const int W = work.width(), H = work.height();
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(work.scanLine(y)); };
    const QRgb target = row(seed.y())[seed.x()];
    if (target == colour)
        return {};
    int minX = W, minY = H, maxX = -1, maxY = -1;
    // Spans of one row; the rows above and below are searched only within the span itself, which
    // keeps the fill 4-connected.
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint at = stack.back();
        stack.pop_back();
        QRgb* line = row(at.y());
        if (line[at.x()] != target)
            continue;
        int left = at.x(), right = at.x();
        while (left > 0 && line[left - 1] == target)
            --left;
        while (right + 1 < W && line[right + 1] == target)
            ++right;
        std::fill(line + left, line + right + 1, colour);
        minX = std::min(minX, left), maxX = std::max(maxX, right);
        minY = std::min(minY, at.y()), maxY = std::max(maxY, at.y());
        for (int y : {at.y() - 1, at.y() + 1}) {
            if (y < 0 || y >= H)
                continue;
            const QRgb* next = row(y);
            for (int x = left; x <= right; ++x) {
                if (next[x] != target)
                    continue;
                stack.push_back({x, y});
                while (x + 1 <= right && next[x + 1] == target)
                    ++x;
            }
        }
    }
    return maxX < 0 ? QRect() : QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

JigsawCut cutJigsaw(const QImage& source, PuzzleGrid grid, const std::function<void(int k)>& afterPiece)
{
    JigsawCut cut;
    const int n = grid.pieceCount();
    if (source.isNull() || grid.columns < 1 || grid.rows < 1 || n > 144) {
        cut.failedPiece = 1;
        return cut;
    }
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const QSize size = picture.size();
    const QRect bounds(QPoint(0, 0), size);
    cut.cell = jigsawCellSize(size, grid);

    QImage work = drawCutLines(size, grid);
    std::vector<QRect> filled(size_t(n) + 1);
    for (int k = 1; k <= n; ++k)
        filled[size_t(k)] = fillRegion(work, regionSeed(k, size, grid), keyColour(k, n));

    cut.pieces.reserve(size_t(n));
    int smallestW = 10000, smallestH = 10000;
    for (int k = 1; k <= n; ++k) {
        const QRgb key = keyColour(k, n);
        // The piece is what its search window holds of its colour. The fill knows the extent of
        // the region: when the window holds it all, that is the piece's box; otherwise only the
        // part of the window that the region reaches is scanned.
        const QRect region = filled[size_t(k)];
        const QRect window = searchWindow(k, size, grid) & bounds;
        const bool whole = window.contains(region);
        const QRect scan = whole ? QRect() : window & region;
        int minX = size.width(), minY = size.height(), maxX = 0, maxY = 0;
        if (whole && !region.isEmpty())
            minX = region.left(), minY = region.top(), maxX = region.right(), maxY = region.bottom();
        for (int y = scan.top(); y <= scan.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(work.constScanLine(y));
            for (int x = scan.left(); x <= scan.right(); ++x)
                if (line[x] == key) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        }
        // One pixel more to the left and top, where the cut line runs.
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
        for (int y = 0; y < h; ++y) {
            const QRgb* workLine = reinterpret_cast<const QRgb*>(work.constScanLine(minY + y)) + minX;
            const QRgb* picLine = reinterpret_cast<const QRgb*>(picture.constScanLine(minY + y)) + minX;
            QRgb* image = reinterpret_cast<QRgb*>(piece.image.scanLine(y));
            uchar* mask = piece.mask.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const bool in = workLine[x] == key;
                image[x] = in ? picLine[x] : qRgb(0, 0, 0);
                mask[x] = in ? 0 : 255;
            }
        }
        smallestW = std::min(smallestW, w);
        smallestH = std::min(smallestH, h);
        cut.pieces.push_back(std::move(piece));
        if (afterPiece)
            afterPiece(k);
    }
    cut.smallest = QSize(smallestW, smallestH);
    return cut;
}

QImage pieceSprite(const JigsawPiece& piece)
{
    QImage sprite(piece.size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < piece.size.height(); ++y) {
        const QRgb* image = reinterpret_cast<const QRgb*>(piece.image.constScanLine(y));
        const uchar* mask = piece.mask.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < piece.size.width(); ++x)
            out[x] = mask[x] == 0 ? (image[x] | 0xFF000000u) : 0u;
    }
    return sprite;
}

} // namespace tz
