// Levels from Begin to their end: the deal of a level, the grade, the best results and the DIFFICULT
// campaign.
#include "Boards.h"
#include "match/core/MatchSession.h"

#include <gtest/gtest.h>

#include <map>

using namespace tz;

namespace
{

// Keeps results in memory: bests by game and level, campaign progress by game. A best never
// offered reads as 0, so any first result above 0 raises it.
class MemoryKeeper final : public ResultKeeper
{
  public:
    // Keyed by the game's int value and the level; tests also write here directly to plant an
    // earlier best.
    std::map<std::pair<int, int>, int> bests;
    std::map<int, CampaignProgress> saved;
    int best(MatchGame g, int level) const override
    {
        auto it = bests.find({int(g), level});
        return it == bests.end() ? 0 : it->second;
    }
    bool offer(MatchGame g, int level, int points) override
    {
        // Only a strictly higher result is stored: with a best of 75, offering 75 returns false
        // and keeps it, offering 80 stores 80 and returns true.
        if (points <= best(g, level))
            return false;
        bests[{int(g), level}] = points;
        return true;
    }
    CampaignProgress progress(MatchGame g) const override
    {
        auto it = saved.find(int(g));
        // A game with nothing saved gets a default-constructed CampaignProgress, and the DIFFICULT
        // tests below see such a campaign begin at level 1.
        return it == saved.end() ? CampaignProgress{} : it->second;
    }
    bool saveProgress(MatchGame g, CampaignProgress p) override
    {
        saved[int(g)] = p;
        return true;
    }
    // True only when an entry existed and was erased, so a second clear returns false.
    bool clearProgress(MatchGame g) override { return saved.erase(int(g)) > 0; }
};

// random and keeper are declared before session, so they are built first and already exist when
// the session takes them; seed 21 makes every deal repeat from run to run.
struct Session : ::testing::Test {
    SeededRandom random{21};
    MemoryKeeper keeper;
    MatchSession session{random, &keeper};

    // Turns every box of the level, friendly boxes first: a TAZZLE level with many points.
    void playTazzleWell()
    {
        // Rewrites the dealt board so each box is friendly with picture 3 and none holds a strike:
        // every click after the first extends one run of similar boxes and no hazard can be hit.
        MatchBoard& b = session.state.board;
        for (int i = 1; i <= b.boxCount; ++i) {
            b.kind[i] = FriendlyKind;
            b.image[i] = 3;
        }
        b.strikeBoxes.fill(0);
        // Stops once the level ends, because turning the last box ends it and any later click
        // would only be ignored.
        for (int i = 1; i <= b.boxCount && session.state.running; ++i)
            session.click(i);
    }
    void playTazzleBadly()
    {
        // Same clicks, but the grade cannot be reached, so in DIFFICULT the level ends Failed
        // instead of Passed.
        session.state.c.NeededPoints = 100000;
        playTazzleWell();
    }
};

} // namespace

TEST_F(Session, BeginDealsTheLevelAndItsGrade)
{
    session.BoardLevel = 1;
    session.begin();
    const MatchState& s = session.state;
    int hostile = 0;
    for (int i = 1; i <= 9; ++i)
        hostile += s.board.kind[i] == HostileKind;
    EXPECT_EQ(hostile, 4);
    EXPECT_EQ(s.c.NeededPoints, 45);
    EXPECT_EQ(s.texts.grade, Words::of("Need 45 Points", "Besoin 45 pts"));
    EXPECT_EQ(s.texts.hazardTip,
              Words::of("1 Hazard in level 1 ends game", "1 Risque niveau 1 = fin de partie"));
    EXPECT_TRUE(s.running);
    EXPECT_TRUE(s.initiated);
    EXPECT_EQ(session.BoxSize, 960);
    EXPECT_EQ(session.readyMessage().en,
              "Level 1 ready now. Need 45 Points for success in this level. 1 Hazard, game over");

    // Choices are refused while a level runs, so the level must be canceled before switching to
    // Pairs.
    ASSERT_TRUE(session.cancel());
    session.choose(MatchGame::Pairs);
    // The list's level and the current level are both set to 2; that Pairs deal holds 8 pairs and
    // the bonus box is expected within 1..16.
    session.BoardLevel = session.CurrentLevel = 2;
    session.begin();
    EXPECT_EQ(session.state.c.NeededPoints, 50);
    EXPECT_EQ(session.state.board.pairCount, 8);
    EXPECT_GE(session.state.bonusBox, 1);
    EXPECT_LE(session.state.bonusBox, 16);
    EXPECT_EQ(session.readyMessage().fr,
              "Niveau 2 tout prêt. Besoin 50 pts pour succès sur ce niveau Trouver les Paires !");
}

TEST_F(Session, TazzleDropsThePairsOnlyPictureSetsAndKeepsAChosenOne)
{
    // The pushed answers are consumed in the order begin() draws; any other draw order would hand
    // the set choice a different value.
    ScriptedRandom scripted(random);
    MatchSession s(scripted);
    s.choose(MatchGame::Pairs);
    s.ImageSet = 0;
    scripted.push(1); // Begin's effect
    scripted.push(1); // preparing message
    scripted.push(6); // the set: thumbnails
    s.begin();
    EXPECT_EQ(s.ImageSet, 4);
    EXPECT_TRUE(s.cancel());
    // Switching to TAZZLE with set 4 still chosen makes begin() replace it with set 1 or 2, and a
    // later TAZZLE begin keeps that choice.
    s.choose(MatchGame::Tazzle);
    s.begin();
    EXPECT_TRUE(s.ImageSet == 1 || s.ImageSet == 2);
    const int kept = s.ImageSet;
    s.cancel();
    s.begin();
    EXPECT_EQ(s.ImageSet, kept);
}

TEST_F(Session, ChoicesAreRefusedWhileALevelRuns)
{
    session.begin();
    EXPECT_FALSE(session.choose(MatchGame::Pairs));
    EXPECT_FALSE(session.setEasy(false));
    EXPECT_EQ(session.game(), MatchGame::Tazzle);
    session.cancel();
    EXPECT_EQ(session.state.texts.gameState, Words::of("Canceled", "Annuler"));
    EXPECT_EQ(session.state.texts.congrats.en,
              "Level  1 Canceled either click the Play Tazzle or Play Pairs or the Puzzle button");
    // Nothing is running after the first cancel, so a second one reports false.
    EXPECT_FALSE(session.cancel());
    EXPECT_TRUE(session.choose(MatchGame::Pairs));
}

TEST_F(Session, AnEasyLevelRaisesTheBestAndLeavesTheBoardIdle)
{
    // An earlier best of 75 on level 2 gives the raise something to beat.
    keeper.bests[{int(MatchGame::Tazzle), 2}] = 75;
    session.BoardLevel = 2;
    session.begin();
    session.state.c.NeededPoints = 100000; // the grade is only advice in EASY
    playTazzleWell();
    const auto& r = session.lastResult();
    EXPECT_EQ(r.ending, MatchSession::Ending::Completed);
    EXPECT_TRUE(r.bestRaised);
    EXPECT_GT(keeper.best(MatchGame::Tazzle, 2), 75);
    EXPECT_FALSE(session.state.running);
    // The level points are reset at the end while the points label still shows the final result.
    EXPECT_EQ(session.state.c.LevelPoints, 0);
    EXPECT_EQ(session.state.texts.points, QString::number(r.points)); // the labels keep the last values
    EXPECT_EQ(session.state.texts.congrats.en,
              "Level 2 Completed Congratulations. Select how many Boxes to Play now !");
    EXPECT_EQ(session.state.texts.gameState, Words::of("Game Over", "Fin de Partie"));
    EXPECT_EQ(session.BoardLevel, 2);

    // A lower result leaves the best.
    const int best = keeper.best(MatchGame::Tazzle, 2);
    // A second run on the same level: every box hostile with picture 1, no strike anywhere, and
    // all 16 of level 2's boxes clicked.
    session.begin();
    session.state.board.kind.fill(HostileKind);
    session.state.board.image.fill(1);
    session.state.board.strikeBoxes.fill(0);
    for (int i = 1; i <= 16; ++i)
        session.click(i);
    EXPECT_FALSE(session.lastResult().bestRaised);
    EXPECT_EQ(keeper.best(MatchGame::Tazzle, 2), best);
}

TEST_F(Session, DifficultCampaignPassFailSaveAndResume)
{
    session.setEasy(false);
    session.BoardLevel = 6; // the list does nothing in DIFFICULT: the campaign starts at level 1
    session.begin();
    EXPECT_EQ(session.state.board.level, 1);
    playTazzleWell();
    EXPECT_EQ(session.lastResult().ending, MatchSession::Ending::Passed);
    const int afterOne = session.lastResult().points;
    EXPECT_EQ(session.campaign().level, 2);
    EXPECT_EQ(session.campaign().score, afterOne);
    EXPECT_GT(keeper.best(MatchGame::Tazzle, 1), 0);

    session.begin();
    EXPECT_EQ(session.state.board.level, 2);
    EXPECT_EQ(session.state.c.Score, afterOne); // the score carries on
    playTazzleBadly();
    EXPECT_EQ(session.lastResult().ending, MatchSession::Ending::Failed);
    // A failed level keeps the campaign where it was and records no best for that level.
    EXPECT_EQ(session.campaign().level, 2);
    EXPECT_EQ(session.campaign().score, afterOne);
    EXPECT_EQ(keeper.best(MatchGame::Tazzle, 2), 0);

    session.begin();
    EXPECT_EQ(session.state.board.level, 2);
    playTazzleWell();
    ASSERT_EQ(session.lastResult().ending, MatchSession::Ending::Passed);
    keeper.saveProgress(MatchGame::Tazzle, session.campaign()); // as the Save button does
    EXPECT_EQ(keeper.saved[int(MatchGame::Tazzle)].level, 3);

    // A later game takes up the saved level and score.
    SeededRandom other(4);
    // A new session with another seed but the same keeper reads the saved progress on its
    // DIFFICULT begin.
    MatchSession later(other, &keeper);
    later.setEasy(false);
    later.begin();
    EXPECT_EQ(later.state.board.level, 3);
    EXPECT_EQ(later.state.c.Score, keeper.saved[int(MatchGame::Tazzle)].score);
}

TEST_F(Session, DifficultGameOverAndTheWonCampaign)
{
    keeper.saved[int(MatchGame::Tazzle)] = {1, 0};
    session.setEasy(false);
    session.begin();
    MatchBoard& b = session.state.board;
    b.kind.fill(FriendlyKind);
    b.kind[4] = HostileKind;
    b.image[4] = 5;
    b.strikeBoxes.fill(0);
    // Box 4 becomes the only strike box, so turning it hits a hazard, and at level 1 one hazard
    // ends the DIFFICULT game.
    b.strikeBoxes[1] = 4;
    session.click(1);
    const ClickOutcome o = session.click(4);
    EXPECT_TRUE(o.levelEnded);
    EXPECT_EQ(session.lastResult().ending, MatchSession::Ending::GameOver);
    EXPECT_FALSE(session.state.running);
    // GameOver leaves the campaign at its level instead of advancing it.
    EXPECT_EQ(session.campaign().level, 1);

    // Level 10 deals 144 boxes; all are made friendly and strike-free, so passing it wins the
    // campaign.
    keeper.saved[int(MatchGame::Tazzle)] = {10, 900};
    SeededRandom other(8);
    MatchSession last(other, &keeper);
    last.setEasy(false);
    last.begin();
    ASSERT_EQ(last.state.board.level, 10);
    MatchBoard& big = last.state.board;
    big.kind.fill(FriendlyKind);
    big.strikeBoxes.fill(0);
    for (int i = 1; i <= 144; ++i)
        last.click(i);
    EXPECT_EQ(last.lastResult().ending, MatchSession::Ending::CampaignWon);
    // Winning erases the saved progress, so the next begin starts again at level 1 with score 0.
    EXPECT_EQ(keeper.saved.count(int(MatchGame::Tazzle)), 0u);
    last.begin();
    EXPECT_EQ(last.state.board.level, 1);
    EXPECT_EQ(last.state.c.Score, 0);
}

TEST_F(Session, PairsTurnBackGoesThroughTheSession)
{
    session.choose(MatchGame::Pairs);
    session.begin();
    MatchState& s = session.state;
    int a = 0, b = 0;
    // Looks for two boxes of different kinds, each kind no greater than pairCount; the break
    // leaves the inner loop and the outer one stops once b is set.
    for (int i = 1; i <= s.board.boxCount && !b; ++i)
        for (int j = i + 1; j <= s.board.boxCount; ++j)
            if (s.board.kind[i] != s.board.kind[j] && s.board.kind[i] <= s.board.pairCount &&
                s.board.kind[j] <= s.board.pairCount) {
                a = i;
                b = j;
                break;
            }
    session.click(a);
    // A mismatch asks for a turn-back timer and marks the board busy until session.turnBack()
    // runs, which turns the first box face down again.
    EXPECT_TRUE(session.click(b).turnBackTimer);
    EXPECT_TRUE(s.busy);
    session.turnBack();
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(s.board.state[a], BoxState::FaceDown);
}
