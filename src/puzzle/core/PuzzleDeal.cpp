// Square cutting, borders and dealing.
#include "PuzzleDeal.h"

#include "platform/Twips.h"

#include <QPainter>
#include <algorithm>

namespace tz
{

SquareCut cutSquares(QSize displayTwips, QSize picturePx, PuzzleGrid grid)
{
    SquareCut cut;
    // Grid sides below 1 count as 1, so every division is defined. A 3 x 3 grid on a 3000 x 2400
    // display of a 600 x 480 picture gives 1000 x 800 cells; c = 1, r = 2 is piece 6 at (1000,
    // 1600), showing (200, 320, 200, 160).
    const int C = std::max(1, grid.columns), R = std::max(1, grid.rows);
    cut.cellTwips =
        QSize(roundEven(double(displayTwips.width()) / C), roundEven(double(displayTwips.height()) / R));
    const double W = picturePx.width(), H = picturePx.height();
    cut.pieces.reserve(size_t(C * R));
    // Columns run outside and rows inside, so piece k lands at index k - 1. Sources are exact
    // fractions of the picture, while homes step by the rounded cell.
    for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r)
            cut.pieces.push_back({c * R + r + 1,
                                  QPoint(c * cut.cellTwips.width(), r * cut.cellTwips.height()),
                                  QRectF(c * W / C, r * H / R, W / C, H / R)});
    return cut;
}

QImage squarePieceImage(const QImage& picture, const QRectF& source, QSize sizePx)
{
    // RGB32 holds no transparency; the black fill gives every pixel a value before the source is
    // scaled over it.
    QImage out(sizePx, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(sizePx)), picture, source);
    return out;
}

namespace
{

// A border `grow` larger than the picture, centred in the area; the picture starts `inset` inside it.
Border centredBorder(QSize area, QSize picture, int grow, int inset)
{
    Border b;
    // With area 6000 x 5000, picture 4000 x 3000, grow 40 and inset 20, the border is 4040 x 3040
    // at (980, 980). The picture then lies at (1000, 1000), centred.
    const QSize size = picture + QSize(grow, grow);
    b.shown = true;
    b.rect = QRect(QPoint(roundEven((area.width() - size.width()) / 2.0),
                          roundEven((area.height() - size.height()) / 2.0)),
                   size);
    b.offset = b.rect.topLeft() + QPoint(inset, inset);
    return b;
}

} // namespace

Border squareBorder(QSize areaTwips, QSize pictureTwips)
{
    // There is no border only when neither side gains more than 100 twips; one larger side is
    // enough to show it.
    if (areaTwips.height() <= pictureTwips.height() + 100 && areaTwips.width() <= pictureTwips.width() + 100)
        return {};
    return centredBorder(areaTwips, pictureTwips, 40, 20);
}

Border jigsawBorder(QSize areaPx, QSize picturePx)
{
    // The test is made in twips after converting the pixels, while the border itself stays in
    // pixels.
    const auto larger = [](int area, int picture) { return pxToTwips(area) > pxToTwips(picture) + 100; };
    if (!larger(areaPx.height(), picturePx.height()) && !larger(areaPx.width(), picturePx.width()))
        return {};
    return centredBorder(areaPx, picturePx, 1, 1);
}

// A 1000-wide piece on 6000 gives 500 + 5000 = 5500, so x is 1..5500 and the piece hangs up to 500
// past the right edge.
int dealRange(int pieceSide, int areaSide)
{
    // A piece larger than the whole area still gets a place: range 1 puts it at 1.
    return std::max(1, roundEven(roundEven(pieceSide / 2.0) + double(areaSide - pieceSide)));
}

std::vector<QPoint> dealPieces(const std::vector<QSize>& pieceSizes, QSize area, Random& random)
{
    std::vector<QPoint> out;
    out.reserve(pieceSizes.size());
    for (const QSize s : pieceSizes) {
        // x is drawn before y for each piece in turn, so the same random sequence gives the same
        // deal.
        const int x = random.draw(dealRange(s.width(), area.width()));
        const int y = random.draw(dealRange(s.height(), area.height()));
        out.emplace_back(x, y);
    }
    return out;
}

double shareOnArea(QPoint at, QSize size, const QImage& mask, QSize area)
{
    const QRect piece(at, size), shown = piece & QRect(QPoint(0, 0), area);
    // A piece wholly on the area counts 1 without its mask being read. Otherwise a rectangle gives
    // its area share, so a 100 x 100 piece at (-50, 0) gives 0.5, and a mask gives the share of
    // its black pixels that land on the area.
    if (shown == piece)
        return 1;
    if (mask.isNull())
        return size.isEmpty()
                   ? 0
                   : double(shown.width()) * shown.height() / (double(size.width()) * size.height());
    long inside = 0, onArea = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (line[x] == 0) {
                ++inside;
                onArea += shown.contains(at + QPoint(x, y));
            }
    }
    return inside == 0 ? 0 : double(onArea) / inside;
}

QPoint keptInView(QPoint dealt, QSize size, const QImage& mask, QSize area)
{
    if (shareOnArea(dealt, size, mask, area) >= 0.25)
        return dealt;
    // The corner is clamped into the area, with 0 winning when the piece is larger. steps is the
    // longer axis of the way, so one step moves at most one unit along each axis.
    const QPoint whollyOn(std::max(0, std::min(dealt.x(), area.width() - size.width())),
                          std::max(0, std::min(dealt.y(), area.height() - size.height())));
    const QPoint way = whollyOn - dealt;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    const auto along = [&](int step) {
        return dealt +
               QPoint(roundEven(double(way.x()) * step / steps), roundEven(double(way.y()) * step / steps));
    };
    // The share only grows along the way in: the first step showing half.
    int low = 0, high = steps;
    // This searches for the smallest step that shows half. When none does, it ends at steps and
    // the piece lies wholly on. A 100 x 100 rectangle at (-90, 0) shows 0.1, moves 40 steps in and
    // starts at (-50, 0).
    while (low < high) {
        const int mid = (low + high) / 2;
        if (shareOnArea(along(mid), size, mask, area) >= 0.5)
            high = mid;
        else
            low = mid + 1;
    }
    return along(high);
}

std::vector<int> frontDraws(int times, int n, Random& random)
{
    std::vector<int> out;
    // Draws may repeat; times or n of 0 or less give none.
    for (int i = 0; i < times && n > 0; ++i)
        out.push_back(random.draw(n));
    return out;
}

std::vector<int> scramblerArrangement(int n, Random& random)
{
    std::vector<int> cells(size_t(std::max(0, n)));
    std::vector<bool> taken(size_t(std::max(0, n)) + 1, false);
    // Each cell redraws until an unused number comes up, so the cells hold each of 1..n once.
    // taken has n + 1 slots so that 1..n index it directly, and n of 0 or less gives an empty
    // arrangement.
    for (int h = 1; h <= n; ++h) {
        int t;
        do
            t = random.draw(n);
        while (taken[size_t(t)]);
        taken[size_t(t)] = true;
        cells[size_t(h - 1)] = t;
    }
    return cells;
}

} // namespace tz
