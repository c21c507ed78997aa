// Dealing the pictures of a level: the groups of TAZZLE, the pairs of PAIRS, and the picture
// sequences they take their pictures from. Every draw goes through the game's random source, in
// the order the dealing makes them, so a scripted source deals a known board.
#pragma once

#include "match/core/MatchState.h"
#include "platform/Random.h"

#include <vector>

namespace tz
{

// Pictures in each set: 1 Smilies (37), 2 Nature (64), 3 the hostile pictures (43), 4 thumbnails (42).
int pictureCount(int imageSet);

// `count` picture numbers 1..n drawn in cycles: within a cycle no number comes twice; once all n
// were drawn every number is free again. Element 0 of the result is the first draw.
std::vector<int> drawSequence(Random& random, int n, int count);

// TAZZLE: half the boxes (rounded down) become hostile (66), the others friendly (7); each box
// takes the picture its number draws in its group's sequence.
void dealTazzle(MatchBoard& board, Random& random);

// PAIRS: every pair number lies in two boxes with one picture; an odd board keeps one box of a kind
// (77); an even board hides a bonus box, which is returned (0 on odd boards).
int dealPairs(MatchBoard& board, Random& random);

// The passing grade of a level.
int neededPoints(MatchGame game, int level);

// Pictures shown on the face-down boxes when the player picks a picture set: each box a picture of
// the set not yet shown, until every picture was shown once; boards of 100 boxes or more allow
// repeats. Returns, per box 1..boxCount, the draw 1..pictureCount (0 for boxes not face down).
std::vector<int> previewDraws(const MatchBoard& board, int imageSet, Random& random);

} // namespace tz
