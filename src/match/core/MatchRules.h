// The rules of one match game behind one interface: dealing a level, a click on a box, the pair
// turn-back timer, and the passing grade. The session above them runs levels, grades and scores.
#pragma once

#include "match/core/MatchState.h"
#include "platform/Random.h"

#include <memory>

namespace tz
{

class MatchRules
{
  public:
    virtual ~MatchRules() = default;
    virtual MatchGame game() const = 0;
    // Deals the board of a level (kinds and pictures); the board was reset for its level.
    virtual void deal(MatchState& s, Random& random) const = 0;
    // A click on box 1..144 while this game is the active one. The outcome's levelEnded says the
    // last box was turned (or, in DIFFICULT, that the level is lost); the session ends the level.
    virtual ClickOutcome click(MatchState& s, Random& random, int box) const = 0;
    // The turn-back of a mismatched pair (PAIRS); nothing in TAZZLE.
    virtual ClickOutcome turnBack(MatchState& s, Random& random) const = 0;
    virtual int neededPoints(int level) const = 0;
    // Whether the level was lost before its end (TAZZLE in DIFFICULT: too many hazards).
    virtual bool lost(const MatchState& s) const = 0;
};

std::unique_ptr<MatchRules> makeRules(MatchGame game);

// Takes points the usual way: never below 0.
inline int takePoints(int value, int amount)
{
    return value > amount ? value - amount : 0;
}

// The effect of a face-down box as it turns, drawn 1..10.
QString turnEffect(Random& random);

} // namespace tz
