// TAZZLE: points for boxes of the same group turned one after the other, misses that breed hidden
// strikes, and hazards when a strike box is turned.
#pragma once

#include "match/core/MatchRules.h"

namespace tz
{

class TazzleRules final : public MatchRules
{
  public:
    MatchGame game() const override { return MatchGame::Tazzle; }
    void deal(MatchState& s, Random& random) const override;
    ClickOutcome click(MatchState& s, Random& random, int box) const override;
    ClickOutcome turnBack(MatchState&, Random&) const override { return {}; }
    int neededPoints(int level) const override;
    bool lost(const MatchState& s) const override;

    // Hides a strike in a face-down box after every third miss. Returns the box, or 0 when none
    // could take it (every candidate is already a strike, or more than ten strikes were counted).
    static int placeStrike(MatchState& s, Random& random);
};

} // namespace tz
