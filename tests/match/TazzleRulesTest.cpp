// TAZZLE's clicks: points for similar boxes in a row, misses, penalties, hazards and strikes, on
// boards written as text.
#include "match/core/TazzleRules.h"
#include "Boards.h"

#include <gtest/gtest.h>

using namespace tz;
using tzt::board;

namespace
{

// 25 boxes whose kinds alternate when clicked in order: every click after the first is a miss.
constexpr const char* Alternating = "7 66 7 66 7 | 66 7 66 7 66 | 7 66 7 66 7 | 66 7 66 7 66 | 7 66 7 66 7";

// Runs TAZZLE clicks on a state built from board text, in EASY unless told otherwise, with a
// CountingRandom answering every draw.
struct Play {
    MatchState s;
    tzt::CountingRandom random;
    TazzleRules rules;
    explicit Play(const char* text, bool easy = true) : s(board(text, easy)) {}
    ClickOutcome click(int box) { return rules.click(s, random, box); }
    // The level points after each click.
    std::vector<int> clicks(std::initializer_list<int> boxes)
    {
        std::vector<int> out;
        for (int b : boxes) {
            click(b);
            out.push_back(s.c.LevelPoints);
        }
        return out;
    }
};

} // namespace

TEST(TazzleClick, PointsForRunsMissesAndFirstBoxes)
{
    // Boxes 1-3 and 7, 9 friendly; 4-6 and 8 hostile.
    constexpr const char* b = "7 7 7 | 66 66 66 | 7 66 7";
    struct Case {
        const char* what;
        std::initializer_list<int> boxes;
        std::vector<int> points;
    };
    // Points per click as the cases trace them: a run's boxes earn 10, 20, 25 when friendly and 0,
    // 15, 20 when hostile; a miss onto a friendly box earns 4, then 3, 2, 1, 0 as misses pile up,
    // onto a hostile box nothing; a similar box after one miss earns 8, after two misses 5.
    const Case cases[] = {
        {"first friendly box", {1}, {10}},
        {"first hostile box", {4}, {0}},
        {"hostile run from the first box", {4, 5, 6}, {0, 15, 35}},
        {"friendly run counts the first box", {1, 2, 3}, {10, 30, 55}},
        {"similar after one miss, then the run restarts", {1, 4, 5, 6}, {10, 10, 18, 33}},
        {"similar after two misses", {4, 1, 5, 8}, {0, 4, 4, 9}},
        {"misses onto friendly boxes earn less and less", {4, 1, 5, 2, 6}, {0, 4, 4, 6, 6}},
    };
    for (const Case& c : cases) {
        Play p(b);
        // Each case starts on a fresh board, so earlier clicks cannot carry over.
        EXPECT_EQ(p.clicks(c.boxes), c.points) << c.what;
    }
    Play second(b);
    second.clicks({4, 1, 5, 8}); // 66, 7 (miss), 66 (miss), 66: five points after two misses
    // Box 6 earns 15, what a run's second hostile box earns, so the run restarted at box 8.
    second.click(6);
    EXPECT_EQ(second.s.c.LevelPoints, 4 + 5 + 15);
}

TEST(TazzleClick, TextsOfAFindAndOfANothing)
{
    Play p("7 7 7 | 66 66 66 | 7 66 7");
    // A hostile first box earns nothing, which the texts report as points missed.
    p.click(4);
    EXPECT_EQ(p.s.texts.newPoints, Words::of("New Points Missed", "Des Points Ratés"));
    EXPECT_EQ(p.s.texts.congrats, Words::of("New Points Missed", "Des Points Ratés"));
    const ClickOutcome o = p.click(5);
    EXPECT_EQ(p.s.texts.newPoints, Words::of(" New Points Plus  15", "Nouveau Points Plus  15"));
    // The French message shows the short form; a remark on the group follows.
    EXPECT_TRUE(p.s.texts.congrats.fr.startsWith("Nouveau Points + 15 "))
        << p.s.texts.congrats.fr.toStdString();
    EXPECT_TRUE(p.s.texts.congrats.en.startsWith(" New Points Plus  15 "))
        << p.s.texts.congrats.en.toStdString();
    EXPECT_EQ(o.delayedEffect, "ZelOOR3");
    // The points label shows the level total as a plain number.
    EXPECT_EQ(p.s.texts.points, "15");
}

TEST(TazzleClick, TheFifthAndTenthMissInARowCostTheirCount)
{
    Play p(Alternating);
    // Starting at 100 keeps the penalties from being cut off at zero.
    p.s.c.LevelPoints = p.s.c.Score = 100;
    // First click 7 (+10), then misses: 66 0, 7 +3, 66 0, 7 +1, 66 -5 ...
    std::vector<int> pts = p.clicks({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(pts, (std::vector<int>{110, 110, 113, 113, 114, 109}));
    EXPECT_EQ(p.s.c.MissRun, 5);
    EXPECT_EQ(p.s.texts.newPoints, Words::of("New Points Minus 5", "Points  Moins  5"));
    EXPECT_TRUE(
        p.s.texts.congrats.en.endsWith(" You failed to find 2 in a row of similar kind in the last 5 tries"));
    pts = p.clicks({7, 8, 9, 10, 11});
    // Misses six to nine earn nothing, even onto friendly boxes 7 and 9, and the tenth miss costs
    // 10: 109 becomes 99.
    EXPECT_EQ(pts, (std::vector<int>{109, 109, 109, 109, 99}));
    EXPECT_EQ(p.s.c.Misses, 10);
}

TEST(TazzleClick, PenaltiesNeverGoBelowZero)
{
    Play p(Alternating);
    p.clicks({2, 1, 4, 3, 6}); // 0, then misses: +4, 0, +2, 0 = 6
    EXPECT_EQ(p.s.c.LevelPoints, 6);
    p.click(5); // a fifth miss onto a friendly box: nothing earned, 5 taken
    EXPECT_EQ(p.s.c.LevelPoints, 1);
    // Misses six to ten earn nothing; the tenth would cost 10 but only 1 is left, so points and
    // score stop at 0.
    p.clicks({8, 7, 10, 9, 12});
    EXPECT_EQ(p.s.c.MissRun, 10);
    EXPECT_EQ(p.s.c.LevelPoints, 0);
    EXPECT_EQ(p.s.c.Score, 0);
}

TEST(TazzleClick, HazardPenalties)
{
    struct Case {
        const char* what;
        const char* board;
        int startPoints;
        std::initializer_list<int> boxes;
        int points;
        int hazards;
    };
    // Hostile boxes with a star hold strikes; pictures keep strikes from being placed elsewhere.
    const Case cases[] = {
        {"first hazard, no misses pending", "66* 66 7 | 7 7 7 | 7 7 66*", 50, {1}, 40, 1},
        {"second hazard costs 20", "66* 66 7 | 7 7 7 | 7 7 66*", 60, {1, 9}, 30, 2},
        {"a penalty equal to what is left leaves nothing", "66* 66 7 | 7 7 7 | 7 7 66*", 20, {1}, 0, 1},
        {"a penalty larger than what is left leaves nothing", "66* 66 7 | 7 7 7 | 7 7 66*", 5, {1}, 0, 1},
    };
    // Each case starts LevelPoints and Score at the same value, so both must end alike; in case
    // two, 60 − 10 − 20 = 30.
    for (const Case& c : cases) {
        Play p(c.board);
        p.s.c.LevelPoints = p.s.c.Score = c.startPoints;
        p.clicks(c.boxes);
        EXPECT_EQ(p.s.c.LevelPoints, c.points) << c.what;
        EXPECT_EQ(p.s.c.Score, c.points) << c.what;
        EXPECT_EQ(p.s.c.Hazards, c.hazards) << c.what;
    }
}

TEST(TazzleClick, AHazardWithMissesPendingCostsThemByLevel)
{
    // Level 3: two misses then a strike box: 2 x 3 + 10.
    Play p("7 66 7 66 66* | 66 7 66 7 66 | 7 66 7 66 7 | 66 7 66 7 66 | 7 66 7 66 7");
    p.s.c.LevelPoints = p.s.c.Score = 100;
    p.clicks({1, 2, 3}); // +10, 0, +3
    ASSERT_EQ(p.s.c.MissRun, 2);
    const ClickOutcome o = p.click(5);
    EXPECT_EQ(p.s.c.LevelPoints, 113 - 16);
    EXPECT_EQ(p.s.texts.newPoints, Words::of("New Points Minus 16", "Points  Moins  16"));
    EXPECT_EQ(p.s.texts.hazard, Words::of("1 Hazards", "1 Risques"));
    EXPECT_TRUE(
        p.s.texts.congrats.en.endsWith(" Found first Hazard. The Easy level will not penalize you !"));
    // The first hazard's box is recorded in hazardBoxes[1].
    EXPECT_EQ(p.s.board.hazardBoxes[1], 5);
    EXPECT_TRUE(o.hazardAnimation);
    // A hazard ends the miss run and the streak, and leaves hostile as the last kind.
    EXPECT_EQ(p.s.c.MissRun, 0);
    EXPECT_EQ(p.s.c.Streak, 0);
    EXPECT_EQ(p.s.c.LastKind, HostileKind);
}

TEST(TazzleClick, TurnedBoxesAndIdleBoardsChangeNothing)
{
    Play p("7 7 7 | 66 66 66 | 7 66 7");
    p.click(1);
    const MatchCounters before = p.s.c;
    // Clicking a turned box again only plays an effect; the counters stay as they were.
    const ClickOutcome again = p.click(1);
    EXPECT_EQ(again.effects, QStringList{"ZelZoomCrd"});
    EXPECT_EQ(p.s.c.BoxesTurned, before.BoxesTurned);
    EXPECT_EQ(p.s.c.LevelPoints, before.LevelPoints);
    // With the level not running, a click is flagged ignored and the box stays face down.
    p.s.running = false;
    EXPECT_TRUE(p.click(2).ignored);
    EXPECT_EQ(p.s.board.state[2], BoxState::FaceDown);
}

TEST(TazzleStrikes, EveryThirdMissPlacesAStrikeWhateverHappensBetween)
{
    // Hostile boxes 4..9 can hold strikes (pictures other than 1).
    Play p("7 7 66:1 | 66:5 66:6 66:7 | 66:8 66:9 66:10 | ", true);
    // Box 3 is hostile after friendly 1, box 2 friendly after hostile 3, box 4 hostile after
    // friendly 2, so box 4 is the third miss in a row.
    p.click(1); // first box
    p.click(3); // miss 1
    p.click(2); // miss 2
    EXPECT_EQ(p.s.c.MissesToStrike, 2);
    const ClickOutcome third = p.click(4); // miss 3: onto a hostile box
    EXPECT_TRUE(third.strikeTimer);
    EXPECT_EQ(p.s.c.Strikes, 1);
    EXPECT_EQ(p.s.c.MissesToStrike, 0);
    EXPECT_EQ(p.s.texts.strikes, Words::of("1 Strike", "1 Erreur"));
    // The strike lands on a face-down hostile box other than 3, whose picture 1 cannot hold one,
    // and 4, which is turned: so among 5 to 9.
    const int f = p.s.board.strikeBoxes[1];
    EXPECT_GE(f, 5);
    EXPECT_LE(f, 9);
    EXPECT_EQ(p.s.board.state[f], BoxState::FaceDown);
}

TEST(TazzleStrikes, WhereAStrikeMayGo)
{
    struct Case {
        const char* what;
        const char* board;
        std::initializer_list<int> turned;
        int expectBox; // 0: none placed
        int expectPicture;
    };
    // The source draws d = 1..41 first (FixedRandom gives 4), then boxes (4 again).
    const Case cases[] = {
        {"a hostile box keeps its picture", "7 7 7 | 66:6 7 7 | 7 7 7", {}, 4, 6},
        {"picture 0 is replaced by a picture with a second frame", "7 7 7 | 66:0 7 7 | 7 7 7", {}, 4, 4},
        {"picture 42 too", "7 7 7 | 66:42 7 7 | 7 7 7", {}, 4, 4},
        {"no hostile box left face down: a friendly box becomes one", "7 7 7 | 7 7 7 | 66:5 7 7", {7}, 4, 4},
        {"picture 1 never holds a strike", "7 7 7 | 66:1 7 7 | 7 7 7", {}, 0, 1},
        {"every hostile box already holds one", "7 7 7 | 66:6* 7 7 | 7 7 7", {}, 0, 6},
    };
    for (const Case& c : cases) {
        MatchState s = board(c.board);
        for (int t : c.turned)
            s.board.state[t] = BoxState::Turned;
        // In the last case box 4 already holds a strike, and Strikes counts it so the count
        // matches the board.
        s.c.Strikes = s.board.isStrike(4) ? 1 : 0;
        tzt::FixedRandom random(4);
        // FixedRandom answers 4 to every draw, so box 4 is picked whenever a strike is placed, and
        // a replaced picture becomes 4.
        EXPECT_EQ(TazzleRules::placeStrike(s, random), c.expectBox) << c.what;
        EXPECT_EQ(s.board.image[4], c.expectPicture) << c.what;
        if (c.expectBox)
            EXPECT_EQ(s.board.kind[4], HostileKind) << c.what;
    }
}

TEST(TazzleStrikes, NoEleventhStrikeAndNoBoxLeft)
{
    MatchState s = board("7 7 7 | 66:6 66:7 7 | 7 7 7");
    // Ten strikes already: no box gets an eleventh, yet the count and its texts still go to 11.
    s.c.Strikes = 10;
    tzt::CountingRandom random;
    EXPECT_EQ(TazzleRules::placeStrike(s, random), 0);
    EXPECT_EQ(s.c.Strikes, 11);
    EXPECT_EQ(s.texts.strikes, Words::of("11 Strikes", "11 Erreurs"));

    MatchState full = board("7 7 7 | 7 7 7 | 7 7 7");
    // With every box turned there is nowhere to place a strike, so 0 comes back.
    full.board.state.fill(BoxState::Turned);
    EXPECT_EQ(TazzleRules::placeStrike(full, random), 0);
}

TEST(TazzleLevel, EndsWhenEveryBoxIsTurnedAndNoStrikeFollows)
{
    Play p("7 7 7 | 7 7 7 | 7 7 66:5");
    // Boxes 1 to 8 are one friendly run; box 9 is only the first miss, so no strike is placed and
    // turning it ends the level.
    for (int i = 1; i < 9; ++i)
        EXPECT_FALSE(p.click(i).levelEnded);
    const ClickOutcome last = p.click(9);
    EXPECT_TRUE(last.levelEnded);
    EXPECT_FALSE(last.strikeTimer);
}

TEST(TazzleLevel, DifficultLosesTheLevelWhenHazardsReachTheLevel)
{
    // At level 1 in DIFFICULT one hazard reaches the level, so turning the strike box ends and
    // loses the level.
    Play difficult("7 7 7 | 66:5* 7 7 | 7 7 7", false);
    difficult.click(1);
    const ClickOutcome o = difficult.click(4);
    EXPECT_TRUE(o.levelEnded);
    EXPECT_TRUE(difficult.rules.lost(difficult.s));
    EXPECT_TRUE(difficult.s.texts.congrats.en.startsWith("New Points Minus")); // no Easy remark

    // The same board in EASY lets the level go on after the hazard.
    Play easy("7 7 7 | 66:5* 7 7 | 7 7 7", true);
    easy.click(1);
    EXPECT_FALSE(easy.click(4).levelEnded);
}
