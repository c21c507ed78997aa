// A match game from Begin to the level's end: the level and box size chosen, the deal, each click,
// the grade, the best results and the DIFFICULT campaign, in which every level must be passed
// before the next one opens.
#pragma once

#include "match/core/MatchRules.h"
#include "match/core/MatchState.h"
#include "platform/Random.h"

#include <array>
#include <functional>
#include <memory>

namespace tz
{

// Where the best level points and the saved campaign are kept (the score files).
class ResultKeeper
{
  public:
    virtual ~ResultKeeper() = default;
    virtual int best(MatchGame game, int level) const = 0;
    // Raises the best of the level when `points` beats it; true if it was raised.
    virtual bool offer(MatchGame game, int level, int points) = 0;
    virtual CampaignProgress progress(MatchGame game) const = 0;
    virtual bool saveProgress(MatchGame game, CampaignProgress p) = 0;
    virtual bool clearProgress(MatchGame game) = 0;
};

// The score files as the session's keeper; a raised best keeps the name of the player who made it.
class ScoreBookKeeper final : public ResultKeeper
{
  public:
    ScoreBookKeeper(ScoreBook& book, std::function<QString()> player)
        : book_(book), player_(std::move(player))
    {
    }
    int best(MatchGame game, int level) const override { return book_.best(game, level); }
    bool offer(MatchGame game, int level, int points) override
    {
        return book_.offer(game, level, points, player_ ? player_() : QString());
    }
    CampaignProgress progress(MatchGame game) const override { return book_.progress(game); }
    bool saveProgress(MatchGame game, CampaignProgress p) override { return book_.saveProgress(game, p); }
    bool clearProgress(MatchGame game) override { return book_.clearProgress(game); }

  private:
    ScoreBook& book_;
    std::function<QString()> player_;
};

class MatchSession
{
  public:
    explicit MatchSession(Random& random, ResultKeeper* keeper = nullptr);

    void setKeeper(ResultKeeper* keeper) { keeper_ = keeper; }
    MatchGame game() const { return game_; }
    // Chooses the game for the next Begin; refused (false) while a level runs.
    bool choose(MatchGame game);
    bool easy() const { return state.easy; }
    // The setting; refused (false) while a level runs.
    bool setEasy(bool easy);

    // The board chosen for the next level.
    int BoardLevel = 0;
    int CurrentLevel = 0;
    int BoxSize = 0;
    bool spaced = false; // TouchingOff
    int ImageSet = 0;

    struct BeginOutcome {
        QString effect;
        Words preparing;
    };
    // Begins a level: counters to 0, the level and box size fixed, the picture set drawn if none
    // was chosen, the pictures dealt. The name check is the window's.
    BeginOutcome begin();
    // The message shown once the board is ready.
    Words readyMessage() const;

    ClickOutcome click(int box);
    ClickOutcome turnBack();

    // How the last level ended.
    enum class Ending { None, Completed, Passed, Failed, GameOver, CampaignWon, Canceled };
    struct LevelResult {
        Ending ending = Ending::None;
        int level = 0;
        int points = 0;
        bool bestRaised = false;
    };
    const LevelResult& lastResult() const { return last_; }

    // End: abandons the running level (false when none runs).
    bool cancel();

    // DIFFICULT: the level to play next and the score carried into it (what Save offers to keep).
    CampaignProgress campaign() const { return campaign_[index(game_)]; }

    MatchState state;
    const MatchRules& rules() const { return *rules_; }

  private:
    static int index(MatchGame g) { return g == MatchGame::Pairs ? 1 : 0; }
    void endLevel(ClickOutcome& o);
    CampaignProgress& campaignOf(MatchGame g);

    Random& random_;
    ResultKeeper* keeper_;
    MatchGame game_ = MatchGame::Tazzle;
    std::unique_ptr<MatchRules> rules_;
    LevelResult last_;
    std::array<CampaignProgress, 2> campaign_{};
    std::array<bool, 2> campaignRead_{};
    int scoreAtLevelStart_ = 0;
};

} // namespace tz
