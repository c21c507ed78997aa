// Dealing: picture sequences in cycles, the two TAZZLE groups, the pairs with their box of a kind
// or bonus box, and the grades.
#include "match/core/Dealing.h"
#include "Boards.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tz;

namespace
{
// Values pushed here are for the scripted source to hand out; it wraps a source seeded with 7.
struct Scripted {
    SeededRandom base{7};
    ScriptedRandom random{base};
    void push(std::initializer_list<int> values)
    {
        for (int v : values)
            random.push(v);
    }
};
} // namespace

TEST(Sequence, NoNumberTwiceInACycleThenAllAreFreeAgain)
{
    Scripted s;
    // Trace with 3 numbers and 5 draws: 2 is taken, the second 2 is refused, 1 is taken, the
    // second 1 is refused, 3 is taken and completes the cycle, then 3 and 1 are taken. All seven
    // values are consumed.
    s.push({2, 2, 1, 1, 3, 3, 1});
    EXPECT_EQ(drawSequence(s.random, 3, 5), (std::vector<int>{2, 1, 3, 3, 1}));
    EXPECT_FALSE(s.random.pending());

    SeededRandom seeded(11);
    const std::vector<int> long_ = drawSequence(seeded, 37, 144);
    // 144 = 3 x 37 + 33, so three full cycles are checked, each holding all 37 numbers; the last
    // 33 draws are not checked.
    for (size_t start = 0; start + 37 <= long_.size(); start += 37) {
        const std::set<int> cycle(long_.begin() + start, long_.begin() + start + 37);
        EXPECT_EQ(cycle.size(), 37u) << "cycle from " << start;
    }
}

TEST(Deal, TazzleGroupsAndPicturesByBoxNumber)
{
    Scripted s;
    MatchBoard b;
    b.reset(1);
    b.imageSet = 1;
    // On the 3 x 3 board the hostile boxes end up as 2, 5, 7 and 9, kind 66, after the repeated 2
    // is refused; the others are kind 7.
    s.push({2, 2, 5, 7, 9});                      // hostile boxes (one draw repeated)
    // Each box takes the sequence entry at its own box number. Friendly boxes 3, 4, 6 and 8 get 2,
    // 3, 5 and 7, and box 1 gets entry 37, which reads as 0. Hostile boxes 2, 5, 7 and 9 get 11,
    // 14, 16 and 18.
    s.push({37, 1, 2, 3, 4, 5, 6, 7, 8});         // friendly sequence: 37 stands for picture 0
    s.push({43, 11, 12, 13, 14, 15, 16, 17, 18}); // hostile sequence: 43 stands for picture 0
    dealTazzle(b, s.random);
    EXPECT_FALSE(s.random.pending());
    const int kinds[] = {0, 7, 66, 7, 7, 66, 7, 66, 7, 66};
    const int pictures[] = {0, 0, 11, 2, 3, 14, 5, 16, 7, 18};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(b.kind[i], kinds[i]) << "box " << i;
        EXPECT_EQ(b.image[i], pictures[i]) << "box " << i;
    }
}

TEST(Deal, LargeTazzleBoardsGivePicturesToEveryBox)
{
    SeededRandom random(5);
    for (int set : {1, 2}) {
        MatchBoard b;
        b.reset(10);
        b.imageSet = set;
        dealTazzle(b, random);
        int hostile = 0;
        std::set<int> friendlyAbove72;
        for (int i = 1; i <= 144; ++i) {
            hostile += b.kind[i] == HostileKind;
            // Hostile pictures must lie below 43; friendly ones lie below the picture count of the
            // set.
            const int count = b.kind[i] == HostileKind ? 43 : pictureCount(set);
            EXPECT_GE(b.image[i], 0);
            EXPECT_LT(b.image[i], count);
            if (i > 72 && b.kind[i] == FriendlyKind)
                friendlyAbove72.insert(b.image[i]);
        }
        // Half of the 144 boxes are hostile.
        EXPECT_EQ(hostile, 72);
        EXPECT_GT(friendlyAbove72.size(), 10u); // not one picture repeated over half the board
    }
}

TEST(Deal, PairsTwiceOverWithTheBoxOfAKindOnOddBoards)
{
    Scripted s;
    MatchBoard b;
    b.reset(1);
    b.imageSet = 3;
    s.push({1, 2, 3, 4, 6, 6, 7, 8, 9}); // pairs 1..4, then 1..4 again (6 repeated)
    s.push({43, 5, 9, 12});              // pictures of pairs 1..4
    // The odd 3 x 3 board returns 0, since no bonus box is hidden there. Box 5 holds the box of a
    // kind, 77, and pair n sits in boxes n and n + 5.
    EXPECT_EQ(dealPairs(b, s.random), 0);
    const int kinds[] = {0, 1, 2, 3, 4, 77, 1, 2, 3, 4};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(b.kind[i], kinds[i]) << "box " << i;
    // Pair 1 shows picture 0 in both of its boxes, boxes 1 and 6, and pair 4 shows 12 in boxes 4
    // and 9.
    EXPECT_EQ(b.image[1], 0);
    EXPECT_EQ(b.image[6], 0);
    EXPECT_EQ(b.image[4], 12);
    EXPECT_EQ(b.image[9], 12);
}

TEST(Deal, EvenPairsBoardsHideABonusBoxAndThumbnailsKeepTheirNumbers)
{
    SeededRandom random(3);
    for (int round = 0; round < 20; ++round) {
        MatchBoard b;
        b.reset(2);
        b.imageSet = 4;
        // A 4 x 4 board returns the number of its bonus box, from 1 to 16.
        const int bonus = dealPairs(b, random);
        EXPECT_GE(bonus, 1);
        EXPECT_LE(bonus, 16);
        std::map<int, std::vector<int>> boxes;
        for (int i = 1; i <= 16; ++i)
            boxes[b.kind[i]].push_back(i);
        // Exactly 8 kinds appear, each in two boxes that share one picture from 1 to 42.
        ASSERT_EQ(boxes.size(), 8u);
        for (auto& [k, list] : boxes) {
            ASSERT_EQ(list.size(), 2u);
            EXPECT_EQ(b.image[list[0]], b.image[list[1]]);
            EXPECT_GE(b.image[list[0]], 1);
            EXPECT_LE(b.image[list[0]], 42);
        }
    }
}

TEST(Deal, GradesGrowWithTheBoard)
{
    EXPECT_EQ(neededPoints(MatchGame::Tazzle, 1), 45);
    EXPECT_EQ(neededPoints(MatchGame::Tazzle, 10), 720);
    const int first[] = {25, 50, 75, 115};
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(neededPoints(MatchGame::Pairs, level), first[level - 1]);
    for (int level = 2; level <= 10; ++level)
        EXPECT_GT(neededPoints(MatchGame::Pairs, level), neededPoints(MatchGame::Pairs, level - 1));
}

TEST(Preview, EachPictureOnceBelowAHundredBoxes)
{
    SeededRandom random(9);
    MatchBoard b;
    b.reset(7); // 81 boxes over 37 pictures: two full rounds and part of a third
    // The turned box gets draw 0. The other 80 draws are collected in box order, and the first 37
    // of them must all differ.
    b.state[5] = BoxState::Turned;
    const std::vector<int> draws = previewDraws(b, 1, random);
    EXPECT_EQ(draws[5], 0);
    std::vector<int> shown;
    for (int i = 1; i <= 81; ++i)
        if (i != 5)
            shown.push_back(draws[i]);
    const std::set<int> firstRound(shown.begin(), shown.begin() + 37);
    EXPECT_EQ(firstRound.size(), 37u);
}
