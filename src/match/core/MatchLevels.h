// The ten levels of the match board and where its boxes go: sides, box counts, the three box sizes
// with their limits, and the margins and gaps of the board. Pure functions: the board window, the
// board set-up and the board's pictures all read the layout from here.
#pragma once

#include "match/core/Words.h"

namespace tz
{

constexpr int MatchLevelCount = 10;
constexpr int MatchMaxBoxes = 144;
// The board area inside FrameBoxes, in twips.
constexpr int BoardArea = 5760;
// Where boxes beyond the board are parked.
constexpr int ParkedTop = 6800;

struct LevelInfo {
    int side = 3;
    int boxes = 9;
    int pairs = 4;
};

// Level 1..10 (out of range: clamped).
LevelInfo levelInfo(int level);
// "3 X 3 = 9 Boxes" / "3 X 3 = 9 Boites".
Words levelText(int level);

// The three box sizes, in twips.
enum : int { SmallBox = 480, MediumBox = 720, LargeBox = 960 };
bool isBoxSize(int boxSize);
// Highest level the size fits (10, 6, 4) and the highest level drawn for the first board (9, 5, 3).
int highestLevel(int boxSize);
int randomLevelLimit(int boxSize);
// Left of the "x" marker under the size pictures (top 2740).
int sizeMarkerLeft(int boxSize);
// The size a marker at `left` stands on.
int sizeAtMarker(int left);

// Box size for a level when a level begins: an unset or too large size is brought down to one that
// fits the level.
int boxSizeForLevel(int boxSize, int level);
// Box size after a box count was picked in the list (960 with level 5 or 6 becomes 720; 960 or 720
// above level 6 becomes 480).
int boxSizeForPickedLevel(int boxSize, int level);
// Whether the player may choose this size while `level` is set.
bool boxSizeAllowed(int boxSize, int level);

struct BoardSpacing {
    int margin = 0;
    int gap = 0;            // 0 when the boxes touch
    bool fullBoard = false; // the boxes fill the area: always touching
};
BoardSpacing boardSpacing(int boxSize, int level, bool spaced);

struct BoxPlace {
    int left = 0;
    int top = 0;
    int size = 0;
};
// Place of box 1..(side squared) inside FrameBoxes, in twips, counted from the top left in rows.
BoxPlace boxPlace(int boxSize, int level, bool spaced, int box);

} // namespace tz
