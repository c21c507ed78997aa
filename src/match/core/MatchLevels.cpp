// The level table and the board layout of the match games.
#include "match/core/MatchLevels.h"

#include <algorithm>

namespace tz
{

// The side is the level plus two, so levels 1..10 give sides 3..12 and 9..144 boxes. Pairs is the
// box count halved and rounded down. Level 2 has side 4, 16 boxes and 8 pairs. Level 1 has 9 boxes
// and 4 pairs, which leaves one box with no twin.
LevelInfo levelInfo(int level)
{
    level = std::clamp(level, 1, MatchLevelCount);
    const int side = level + 2;
    return {side, side * side, side * side / 2};
}

Words levelText(int level)
{
    const LevelInfo l = levelInfo(level);
    // Both languages share the count head; level 3, for example, gives "5 X 5 = 25 " before the
    // word.
    const QString head = QStringLiteral("%1 X %1 = %2 ").arg(l.side).arg(l.boxes);
    return {head + QStringLiteral("Boxes"), head + QStringLiteral("Boites")};
}

bool isBoxSize(int boxSize)
{
    return boxSize == SmallBox || boxSize == MediumBox || boxSize == LargeBox;
}

// Any value other than the large or medium size falls to the small size's limit of 10, and that
// includes 0.
int highestLevel(int boxSize)
{
    switch (boxSize) {
    case LargeBox:
        return 4;
    case MediumBox:
        return 6;
    default:
        return 10;
    }
}

int randomLevelLimit(int boxSize)
{
    return highestLevel(boxSize) - 1;
}

int sizeMarkerLeft(int boxSize)
{
    switch (boxSize) {
    case LargeBox:
        return 1530;
    case MediumBox:
        return 920;
    default:
        return 390;
    }
}

// Maps a marker's left edge back to a size. A left of 920 lies in 661..980 and gives MediumBox,
// 1530 is at least 1400 and gives LargeBox, and anything else, such as 390 or 1000, gives
// SmallBox.
int sizeAtMarker(int left)
{
    if (left > 660 && left <= 980)
        return MediumBox;
    if (left >= 1400)
        return LargeBox;
    return SmallBox;
}

// The order of the tests matters. A size that is neither a box size nor 0 is chosen from the level
// alone, and 0 becomes LargeBox below level 5. Levels 5 and 6 bring 0 or LargeBox down to
// MediumBox, and above level 6 every size becomes SmallBox. For example, (960, 7) gives 480 and
// (720, 3) stays 720.
int boxSizeForLevel(int boxSize, int level)
{
    if (!isBoxSize(boxSize) && boxSize != 0)
        return level <= 4 ? LargeBox : level <= 6 ? MediumBox : SmallBox;
    if (boxSize == 0 && level < 5)
        return LargeBox;
    if ((level == 5 || level == 6) && (boxSize == LargeBox || boxSize == 0))
        return MediumBox;
    if (level > 6)
        return SmallBox;
    return boxSize;
}

// Unlike boxSizeForLevel, an unset or unknown size is returned unchanged.
int boxSizeForPickedLevel(int boxSize, int level)
{
    if (boxSize == LargeBox && (level == 5 || level == 6))
        return MediumBox;
    if ((boxSize == LargeBox || boxSize == MediumBox) && level > 6)
        return SmallBox;
    return boxSize;
}

// Large boxes are allowed up to level 4 and medium up to level 6. SmallBox is allowed at every
// level, and any other value is refused.
bool boxSizeAllowed(int boxSize, int level)
{
    if (boxSize == LargeBox)
        return level < 5;
    if (boxSize == MediumBox)
        return level < 7;
    return boxSize == SmallBox;
}

namespace
{
// Margin and gap of a spaced board, by level, for each size; the full level is left out.
struct Spaced {
    int margin;
    int gap;
};
constexpr Spaced Spaced960[] = {{1340, 120}, {790, 120}, {240, 120}};
constexpr Spaced Spaced720[] = {{1690, 120}, {1280, 120}, {850, 120}, {480, 100}, {60, 100}};
constexpr Spaced Spaced480[] = {{2040, 120}, {1740, 120}, {1440, 120}, {1140, 120}, {840, 120},
                                {540, 120},  {240, 120},  {200, 60},   {40, 40}};
} // namespace

BoardSpacing boardSpacing(int boxSize, int level, bool spaced)
{
    const int size = isBoxSize(boxSize) ? boxSize : SmallBox;
    const int side = levelInfo(level).side;
    BoardSpacing s;
    // The touching margin centres the board. SmallBox at level 2 makes a board 4 * 480 = 1920
    // wide, so the margin is (5760 - 1920) / 2 = 1920. A board at least as wide as the area gets
    // margin 0 and fullBoard.
    s.margin = std::max(0, (BoardArea - side * size) / 2);
    s.fullBoard = side * size >= BoardArea;
    if (!spaced || s.fullBoard)
        return s;
    const Spaced* table = size == LargeBox ? Spaced960 : size == MediumBox ? Spaced720 : Spaced480;
    // The row counts 3, 5 and 9 match the lengths of the three tables.
    const int rows = highestLevel(size) - 1;
    const int l = std::clamp(level, 1, MatchLevelCount);
    if (l > rows)
        return s; // a board too large for its size: laid out touching
    // The row is the level minus one; MediumBox at level 2 takes margin 1280 and gap 120.
    s.margin = table[l - 1].margin;
    s.gap = table[l - 1].gap;
    return s;
}

BoxPlace boxPlace(int boxSize, int level, bool spaced, int box)
{
    const int size = isBoxSize(boxSize) ? boxSize : SmallBox;
    const int side = levelInfo(level).side;
    const BoardSpacing s = boardSpacing(size, level, spaced);
    const int step = size + s.gap;
    // A box number below 1 is placed as box 1. At level 1 with SmallBox and touching boxes, the
    // margin is 2160 and the step 480. Box 5 then gives i = 4, in column 1 and row 1, so left =
    // top = 2640.
    const int i = std::max(box, 1) - 1;
    return {s.margin + (i % side) * step, s.margin + (i / side) * step, size};
}

} // namespace tz
