// PAIRS' clicks: pairs in a row, mismatches and their turn-back, strikes, the one-of-a-kind box,
// the hidden bonus box and the picture that moves after a strike.
#include "match/core/PairsRules.h"
#include "Boards.h"

#include <gtest/gtest.h>

#include <map>

using namespace tz;
using tzt::board;

namespace
{

// Level 1: pairs 1..4 and the one-of-a-kind box 5.
constexpr const char* Level1 = "1 2 3 | 4 77 1 | 2 3 4";
// Level 2: pairs 1..8, no odd box.
constexpr const char* Level2 = "1 2 3 4 | 5 6 7 8 | 1 2 3 4 | 5 6 7 8";

// Holds one board, a counting random source whose every draw is known, and the rules object across
// clicks. pair() makes two clicks and returns the outcome of the second.
struct Play {
    MatchState s;
    tzt::CountingRandom random;
    PairsRules rules;
    explicit Play(const char* text, bool easy = true) : s(board(text, easy)) {}
    ClickOutcome click(int box) { return rules.click(s, random, box); }
    ClickOutcome pair(int a, int b)
    {
        click(a);
        return click(b);
    }
    // A mismatch and its turn-back.
    void miss(int a, int b)
    {
        // Clicks that come after a mismatch are ignored until turnBack runs, so each miss ends
        // with it.
        pair(a, b);
        rules.turnBack(s, random);
    }
};

} // namespace

TEST(PairsClick, PairsInARowGrowAndEveryThirdPairAddsFive)
{
    Play p(Level1);
    std::vector<int> points;
    // On Level1, pair n sits in boxes n and n + 5.
    for (auto [a, b] : {std::pair{1, 6}, {2, 7}, {3, 8}}) {
        p.pair(a, b);
        points.push_back(p.s.c.LevelPoints);
    }
    const ClickOutcome last = p.pair(4, 9);
    points.push_back(p.s.c.LevelPoints);
    // Pairs in a row are worth 10, 15, 20 and 25, and the third pair adds five: the totals become
    // 10, 25, 50 and 75.
    EXPECT_EQ(points, (std::vector<int>{10, 25, 50, 75}));
    // The box of a kind is left for last: the level is over without it.
    EXPECT_TRUE(last.levelEnded);
    EXPECT_EQ(p.s.c.BoxesTurned, 9);
    EXPECT_EQ(p.s.board.state[5], BoxState::FaceDown);
    EXPECT_EQ(p.s.board.tooltip[5], Words::of("1 of a Kind No Bonus", "1 Unique Pas de Bonus"));
}

TEST(PairsClick, AfterMismatchesAPairIsWorthLess)
{
    struct Case {
        int mismatches;
        int points;
    };
    // One mismatch before the pair brings it down from 10 to 8, two bring it down to 5.
    for (const Case c : {Case{1, 8}, Case{2, 5}}) {
        Play p(Level1);
        for (int m = 0; m < c.mismatches; ++m)
            p.miss(1, 2);
        p.pair(1, 6);
        EXPECT_EQ(p.s.c.LevelPoints, c.points) << c.mismatches << " mismatches";
        // A pair resets the run of mismatches; the total of mismatches is kept.
        EXPECT_EQ(p.s.c.MissRun, 0);
        EXPECT_EQ(p.s.c.Misses, c.mismatches);
    }
}

TEST(PairsClick, AMismatchStaysShownAndClicksWaitForItsTurnBack)
{
    Play p(Level1);
    p.click(1);
    EXPECT_EQ(p.s.texts.congrats, Words::of("Find This Twin", "Trouver ce Jumeau"));
    EXPECT_EQ(PairsRules::hintBox(p.s), 1);
    // Clicking the open box again is not reported as ignored, yet the box stays First.
    EXPECT_EQ(p.click(1).ignored, false); // the open box again: nothing changes
    EXPECT_EQ(p.s.board.state[1], BoxState::First);
    const ClickOutcome o = p.click(2);
    // The mismatch asks for a turn-back timer. Until turnBack runs, clicks are ignored and hintBox
    // gives 0.
    EXPECT_TRUE(o.turnBackTimer);
    EXPECT_EQ(p.s.texts.congrats, Words::of("New Points Missed", "Des Points Ratés"));
    EXPECT_EQ(p.s.texts.misses, Words::of("1 Misses", "1 Ratés"));
    EXPECT_TRUE(p.click(6).ignored);
    EXPECT_EQ(p.s.board.state[6], BoxState::FaceDown);
    EXPECT_EQ(PairsRules::hintBox(p.s), 0);

    p.rules.turnBack(p.s, p.random);
    EXPECT_EQ(p.s.board.state[1], BoxState::FaceDown);
    EXPECT_EQ(p.s.board.state[2], BoxState::FaceDown);
    EXPECT_FALSE(p.click(6).ignored);
    EXPECT_EQ(p.s.board.state[6], BoxState::First);
}

TEST(PairsStrikes, TheThirdMismatchIsAStrikeAndTheFifthCostsEight)
{
    Play p(Level1);
    // The 10 points of pair 1 drop to 7: the third mismatch, pair(2, 3), is a strike worth 3
    // points.
    p.pair(1, 6); // 10
    p.miss(2, 3);
    p.miss(2, 3);
    p.pair(2, 3);
    EXPECT_EQ(p.s.c.Strikes, 1);
    EXPECT_EQ(p.s.c.LevelPoints, 7);
    EXPECT_EQ(p.s.texts.strikes, Words::of("1 Strike", "1 Erreur"));
    EXPECT_EQ(p.s.texts.newPoints, Words::of("New Points Minus 3", "Nouveau Points Moins 3"));
    EXPECT_EQ(p.s.texts.hazard, Words::of("Lost 3 Points", "Perdu 3 Points"));
    EXPECT_EQ(p.s.texts.congrats,
              Words::of("New Points Missed with 3 Points Lost", "Des Points Ratés puis 3 Points perdus"));

    Play fifth(Level1);
    // Four strikes are already counted and a single mismatch is left before the next one. The
    // fifth strike costs 8, taking 20 down to 12, and resets Hazards to 0; the hazard text shows
    // the 12 + 8 = 20 lost in all.
    fifth.s.c.LevelPoints = fifth.s.c.Score = 20;
    fifth.s.c.Hazards = 4;
    fifth.s.c.Strikes = 4;
    fifth.s.c.PointsLost = 12;
    fifth.s.c.MismatchesToStrike = 2;
    fifth.pair(2, 3);
    EXPECT_EQ(fifth.s.c.LevelPoints, 12);
    EXPECT_EQ(fifth.s.c.Score, 12);
    EXPECT_EQ(fifth.s.c.Hazards, 0);
    EXPECT_EQ(fifth.s.texts.strikes, Words::of("5 Strikes", "5 Erreurs"));
    EXPECT_EQ(fifth.s.texts.hazard, Words::of("Lost 20 Points", "Perdu 20 Points"));
    EXPECT_TRUE(fifth.s.texts.congrats.en.endsWith("with 8 Points Lost"));
    EXPECT_TRUE(fifth.s.texts.congrats.fr.endsWith("puis 8 Points perdus"));
}

TEST(PairsStrikes, AStrikeTakesOnlyWhatIsLeft)
{
    Play p(Level1);
    p.s.c.MismatchesToStrike = 2;
    // With 2 points left the strike takes only 2, and points and score stop at 0.
    p.s.c.LevelPoints = p.s.c.Score = 2;
    p.pair(2, 3);
    EXPECT_EQ(p.s.c.LevelPoints, 0);
    EXPECT_EQ(p.s.c.Score, 0);
    EXPECT_EQ(p.s.texts.newPoints, Words::of("New Points Minus 2", "Nouveau Points Moins 2"));
    EXPECT_EQ(p.s.texts.hazard, Words::of("Lost 2 Points", "Perdu 2 Points"));
}

TEST(PairsStrikes, AfterTheStrikeOnePictureMovesToAnotherPair)
{
    Play p(Level2);
    // On Level2, pair n sits in boxes n and n + 8.
    p.pair(1, 9); // pair 1 found: stays turned
    p.miss(2, 3);
    p.miss(2, 3);
    const MatchBoard before = p.s.board;
    p.pair(2, 3);
    const ClickOutcome back = p.rules.turnBack(p.s, p.random);
    const MatchBoard& after = p.s.board;
    int moved = 0;
    std::map<int, int> count;
    std::map<int, int> pictureOf;
    for (int i = 1; i <= after.boxCount; ++i) {
        if (after.kind[i] != before.kind[i]) {
            ++moved;
            EXPECT_NE(i, 1); // found pairs stay where they are
            EXPECT_NE(i, 9);
        }
        ++count[after.kind[i]];
        if (pictureOf.count(after.kind[i]))
            EXPECT_EQ(pictureOf[after.kind[i]], after.image[i]) << "pair " << after.kind[i];
        pictureOf[after.kind[i]] = after.image[i];
    }
    // Exactly two boxes change kind: one of boxes 2 and 3 and one other box. Every kind still
    // appears twice with a single picture, and turnBack reports three changed boxes.
    EXPECT_EQ(moved, 2);
    EXPECT_TRUE(after.kind[2] != before.kind[2] || after.kind[3] != before.kind[3]);
    for (auto [k, n] : count)
        EXPECT_EQ(n, 2) << "pair " << k;
    EXPECT_EQ(back.changedBoxes.size(), 3u);
    // The two boxes that exchanged their pictures are named, for the board to show them, and the
    // notice line says so in both languages.
    const int a = back.swappedBoxes[0], b = back.swappedBoxes[1];
    EXPECT_TRUE(a == 2 || a == 3);
    EXPECT_NE(b, 0);
    EXPECT_NE(after.kind[a], before.kind[a]);
    EXPECT_EQ(after.kind[a], before.kind[b]);
    EXPECT_EQ(after.kind[b], before.kind[a]);
    EXPECT_EQ(back.swapNotice, Words::of("A Picture Moved", "Une Image a Bougé"));
    EXPECT_EQ(back.swapInfo, Words::of("3 Misses: the 2 flashing Boxes swapped their Pictures",
                                       "3 Ratés : les 2 Boites qui clignotent ont échangé leurs Images"));
    // A turn-back without a strike moves nothing, and shows nothing.
    p.miss(4, 5);
    const MatchBoard again = p.s.board;
    EXPECT_EQ(again.kind, after.kind);
    p.pair(4, 5);
    const ClickOutcome quiet = p.rules.turnBack(p.s, p.random);
    EXPECT_EQ(quiet.swappedBoxes, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(quiet.swapNotice.isEmpty());
}

TEST(PairsOneOfAKind, PaysTheLevelTimesFiveOnlyBeforeHalfTheBoard)
{
    Play early(Level1);
    // Early on, the box of a kind pays the level times five, 5 at level 1. It turns into
    // OneOfAKindTurned with picture 20 or 21 and becomes hazard box 1.
    const ClickOutcome o = early.click(5);
    EXPECT_EQ(early.s.c.LevelPoints, 5);
    EXPECT_EQ(early.s.board.kind[5], OneOfAKindTurned);
    EXPECT_TRUE(early.s.board.image[5] == 20 || early.s.board.image[5] == 21);
    EXPECT_EQ(early.s.board.hazardBoxes[1], 5);
    EXPECT_TRUE(o.hazardAnimation);
    EXPECT_EQ(early.s.texts.congrats, Words::of("New Points Plus 5 Bonus Points this is a One of a Kind",
                                                "Nouveau Points Plus 5 Points en Prime Boite Unique"));
    EXPECT_EQ(early.s.board.tooltip[5], Words::of("1 of a Kind Bonus", "Prime 1 Unique"));

    Play late(Level1);
    late.pair(1, 6);
    late.pair(2, 7);
    late.pair(3, 8);
    // After three pairs, six of the nine boxes are turned and the box of a kind pays nothing.
    const int before = late.s.c.LevelPoints;
    late.click(5);
    EXPECT_EQ(late.s.c.LevelPoints, before);
    EXPECT_EQ(late.s.texts.congrats,
              Words::of("No  Bonus  Points  this is a 1 of a Kind", "Zéro Points en Prime Boite Unique"));
    EXPECT_TRUE(late.pair(4, 9).levelEnded);
}

TEST(PairsOneOfAKind, LeavesAnOpenPairOpen)
{
    Play p(Level1);
    p.click(1);
    // Clicking the box of a kind between the two clicks of a pair leaves the pair open and the
    // board not busy. Box 6 then completes pair 1: 5 + 10 points.
    p.click(5);
    EXPECT_EQ(p.s.pair, PairState::Next);
    EXPECT_FALSE(p.s.busy);
    p.click(6);
    EXPECT_EQ(p.s.board.state[1], BoxState::Turned);
    EXPECT_EQ(p.s.c.LevelPoints, 5 + 10);
}

TEST(PairsBonusBox, PaidOnceAndOnlyWhileHalfTheBoardIsFaceDown)
{
    Play p(Level2);
    // Box 10 is the second box of pair 2, so the pair pays 10 plus a bonus of 10, and the bonus
    // box is cleared so it pays only once.
    p.s.bonusBox = 10; // pair 2 (boxes 2 and 10)
    p.pair(2, 10);
    EXPECT_EQ(p.s.c.LevelPoints, 10 + 10);
    EXPECT_EQ(p.s.bonusBox, 0);
    EXPECT_EQ(p.s.texts.newPoints.en, "New Points Plus 20 Bonus Points 10");
    EXPECT_EQ(p.s.texts.congrats.fr, "20 Points en Plus Points en Prime 10");

    Play late(Level2);
    late.s.bonusBox = 16; // pair 8, found after five pairs: 10 boxes turned
    for (auto [a, b] : {std::pair{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}})
        late.pair(a, b);
    const int before = late.s.c.LevelPoints;
    late.pair(8, 16);
    EXPECT_EQ(late.s.c.LevelPoints - before, 35 + 5); // the sixth pair in a row and a third pair: no bonus
    EXPECT_EQ(late.s.bonusBox, 16);
}

TEST(PairsLevel, TurnedBoxesAndIdleBoards)
{
    Play p(Level2);
    p.pair(1, 9);
    const ClickOutcome o = p.click(1);
    // Clicking a box already turned plays the ZelZoomCrd effect and opens no pair.
    EXPECT_EQ(o.effects, QStringList{"ZelZoomCrd"});
    EXPECT_FALSE(p.s.busy);
    EXPECT_EQ(p.s.pair, PairState::None);
    // With the board not running, clicks are ignored and leave boxes face down.
    p.s.running = false;
    EXPECT_TRUE(p.click(2).ignored);
    EXPECT_EQ(p.s.board.state[2], BoxState::FaceDown);
}
