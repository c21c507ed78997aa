// PAIRS: the memory game. Two boxes are turned at a time; a pair stays turned and scores, a
// mismatch turns back after a moment and every third one is a strike.
#pragma once

#include "match/core/MatchRules.h"

namespace tz
{

class PairsRules final : public MatchRules
{
  public:
    MatchGame game() const override { return MatchGame::Pairs; }
    void deal(MatchState& s, Random& random) const override;
    ClickOutcome click(MatchState& s, Random& random, int box) const override;
    ClickOutcome turnBack(MatchState& s, Random& random) const override;
    int neededPoints(int level) const override;
    bool lost(const MatchState&) const override { return false; }

    // The box the hint square blinks on (EASY, a first box open), or 0.
    static int hintBox(const MatchState& s);
};

} // namespace tz
