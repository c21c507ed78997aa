// The puzzle's grid, the difficult grid, the chooser's layout choice and the picture's fit.
#include "PuzzleGrid.h"

#include "platform/Twips.h"

#include <algorithm>

namespace tz
{

QString cutKindText(CutKind kind)
{
    switch (kind) {
    case CutKind::JigSaw:
        return QStringLiteral("JigSaw");
    case CutKind::SquarePuzz:
        return QStringLiteral("SquarePuzz");
    case CutKind::Scrambler:
        return QStringLiteral("Scrambler");
    }
    return {};
}

QString playAreaText(PlayArea area)
{
    switch (area) {
    case PlayArea::Board:
        return {};
    case PlayArea::BigPuzz:
        return QStringLiteral("BigPuzz");
    case PlayArea::Scrambler:
        return QStringLiteral("Scrambler");
    }
    return {};
}

// Clamps the level to 1..PuzzleLevels before adding 2, so any level gives a grid from 3 x 3 to 10
// x 10. Level 1 gives 3 x 3 and level 8 gives 10 x 10; level 0 gives 3 x 3 and level 12 gives 10 x
// 10.
PuzzleGrid gridForLevel(int level)
{
    const int side = std::clamp(level, 1, PuzzleLevels) + 2;
    return {side, side};
}

// Level 3 reads "5 X 5 = 25 Pieces".
QString levelEntryText(int level)
{
    const PuzzleGrid g = gridForLevel(level);
    return QStringLiteral("%1 X %2 = %3 Pieces").arg(g.columns).arg(g.rows).arg(g.pieceCount());
}

// Square pictures and pictures with a non-positive side leave both the grid and backToEasy unset.
DifficultGrid difficultGrid(int pictureWidth, int pictureHeight, int pieceCount, Random& random)
{
    DifficultGrid out;
    if (pictureWidth <= 0 || pictureHeight <= 0 || pictureWidth == pictureHeight)
        return out;
    const bool portrait = pictureHeight > pictureWidth;
    // a is the short side as a percentage of the long side, so orientation does not matter until
    // the final swap.
    const int a = portrait ? roundEven(double(pictureWidth) / pictureHeight * 100)
                           : roundEven(double(pictureHeight) / pictureWidth * 100);
    if (a < 11)
        return out;
    // The ratio in tenths, halves rounding up (75 gives 8, 74 gives 7).
    const int m = (a + 5) / 10;
    // This is set before the switch. An m of 1, 9 or 10 takes the default branch and gives no
    // grid, but backToEasy is still true.
    out.backToEasy = true;

    int f = 0, g = 0;
    // The base grid is f along the long side by g along the short side. For example, m = 5 (a
    // picture about twice as long as it is wide) gives 2 x 1.
    switch (m) {
    case 2:
    case 3:
        // A draw of 8 at most 4 gives a 4 x 1 base. Any higher draw gives 5 x 1.
        f = random.draw(8) <= 4 ? 4 : 5;
        g = 1;
        break;
    case 4:
        f = 5, g = 2;
        break;
    case 5:
    case 6:
        f = 2, g = 1;
        break;
    case 7:
    case 8:
        f = 4, g = 3;
        break;
    default:
        return out;
    }

    // c scales the base. It is the first i whose f·i x g·i grid holds more than n pieces, or i - 1
    // when that grid overshoots by more than 12 pieces or exceeds 100. With f = 2, g = 1, n = 25:
    // i = 4 gives 32 pieces, 7 over, so c = 4 and the grid is 8 x 4. With f = 4, g = 3, n = 100: i
    // = 3 gives 108, which is over 100, so c = 2 and the grid is 8 x 6. The loop runs only when
    // f·g < n, so it never breaks at i = 1 and c never falls to 0.
    const int n = pieceCount;
    int c = 1;
    if (f * g < n) {
        for (int i = 1; i <= 10; ++i) {
            const int count = f * i * g * i;
            if (count > n) {
                c = count - n > 12 || count > 100 ? i - 1 : i;
                break;
            }
        }
    }
    // Small boards with long pictures get at least twice the base. For m = 4 and n = 9: f·g = 10
    // is not below 9, so c is 1, then it is raised to 2, giving 10 x 4.
    if (n < 16 && c < 2 && (m == 2 || m == 3 || m == 4))
        c = 2;
    // f measures the long side, so a portrait puzzle has f rows and g columns.
    if (portrait)
        std::swap(f, g);
    out.grid = PuzzleGrid{f * c, g * c};
    return out;
}

bool keptOnBoard(int pictureNumber, bool largeScreen)
{
    return largeScreen && (pictureNumber == 3 || pictureNumber == 4 || pictureNumber == 16);
}

PlayChoice choosePlay(const PlayChoiceInput& in)
{
    // The screen less 3300 twips across and 300 twips down is the play surface's area beside the
    // narrowed board.
    const QSize big(in.screenTwips.width() - 3300, in.screenTwips.height() - 300);
    const bool largerThanFrame = pxToTwips(in.picturePx.width()) > in.frameBoxesTwips.width() ||
                                 pxToTwips(in.picturePx.height()) > in.frameBoxesTwips.height();
    PlayChoice out;
    // A Scrambler larger than the frame still plays as BigPuzz when noBig is set, but it is fitted
    // to the board's frame instead of the play surface.
    if (in.scrambler) {
        out.cutKind = CutKind::Scrambler;
        out.playArea = largerThanFrame ? PlayArea::BigPuzz : PlayArea::Scrambler;
        out.fitArea = largerThanFrame && !in.noBig ? big : in.frameBoxesTwips;
    } else if (in.jigsawTicked) {
        out.cutKind = CutKind::JigSaw;
        out.playArea = PlayArea::BigPuzz;
        out.fitArea = big;
    } else {
        out.cutKind = CutKind::SquarePuzz;
        const bool onSurface = largerThanFrame && !in.noBig;
        out.playArea = onSurface ? PlayArea::BigPuzz : PlayArea::Board;
        out.fitArea = onSurface ? big : in.frameBoxesTwips;
    }
    return out;
}

// Returns 100% and the natural size when the picture already fits, or when either side is not
// positive.
FittedPicture fitPicture(QSize picturePx, QSize areaTwips)
{
    const double w = areaTwips.width(), h = areaTwips.height();
    const double W = pxToTwips(picturePx.width()), H = pxToTwips(picturePx.height());
    FittedPicture out{100, picturePx};
    if (W <= 0 || H <= 0 || (W <= w && H <= h))
        return out;
    int p;
    // The first percentage comes from the longer side when that side overflows, otherwise from
    // whichever side overflows.
    if (W >= H && w < W)
        p = roundEven(w / W * 100);
    else if (W < H && h < H)
        p = roundEven(h / H * 100);
    else
        p = W > w ? roundEven(w / W * 100) : roundEven(h / H * 100);
    // The ratio of one side can leave the other side too large (a nearly square picture in a wide
    // area); the picture is reduced further until both sides fit.
    const auto scaled = [&](int percent, double side) { return side * percent / 100; };
    // Example in twips: a 15000 x 13500 picture in a 12000 x 9000 area. The width gives 80%, but
    // 80% leaves the height at 10800. The loop lowers p to 66, where the height is 8910 and the
    // width 9900. p never falls below 1.
    while (p > 1 && (scaled(p, W) > w || scaled(p, H) > h))
        --p;
    out.percent = p;
    // The pixel size is scaled by the same whole percentage, so it follows the twips check.
    out.sizePx = QSize(roundEven(picturePx.width() * p / 100.0), roundEven(picturePx.height() * p / 100.0));
    return out;
}

} // namespace tz
