// The board of the match games.
#include "match/core/MatchState.h"

#include <algorithm>

namespace tz
{

void MatchBoard::reset(int newLevel)
{
    // The level is clamped the same way levelInfo clamps it, so level and counts agree. Every
    // slot, including those beyond boxCount, is cleared.
    const LevelInfo l = levelInfo(newLevel);
    level = std::clamp(newLevel, 1, MatchLevelCount);
    boxCount = l.boxes;
    pairCount = l.pairs;
    kind.fill(0);
    image.fill(0);
    state.fill(BoxState::FaceDown);
    tooltip.fill({});
    strikeBoxes.fill(0);
    hazardBoxes.fill(0);
}

bool MatchBoard::isStrike(int box) const
{
    // Only slots 1..10 are searched. Box 0 is ruled out because empty slots hold 0.
    return std::find(strikeBoxes.begin() + 1, strikeBoxes.end(), box) != strikeBoxes.end() && box != 0;
}

int MatchBoard::turnedCount() const
{
    // Counts only boxes turned for good; an open First or Second box is not counted.
    return int(std::count(state.begin() + 1, state.end(), BoxState::Turned));
}

} // namespace tz
