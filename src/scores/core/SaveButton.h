// The Save button of the main window's left panel. In the DIFFICULT setting a passed level makes it
// offer to keep the campaign (the level to play next and the score reached); at any other time a
// click only explains when saving is possible.
#pragma once

#include "scores/core/ScoreBook.h"

#include <QString>
#include <optional>

namespace tz
{

// What the main window is doing when Save is clicked.
struct SaveSituation {
    bool matchGame = true; // TAZZLE or PAIRS selected; with PUZZLE the button does nothing
    bool difficult = false;
    bool levelRunning = false;
    bool wideInfoLine = false; // the notice line under the board is wider than 10000 twips
    qint16 language = 0;
};

// The answer to a click: either nothing, a notice that explains, or the campaign to save.
struct SaveAnswer {
    enum class Kind { Nothing, Explain, Save };
    Kind kind = Kind::Nothing;
    QString notice; // the short text of the notice line
    QString info;   // the long line under the board; empty when it says nothing
};

class SaveButton
{
  public:
    // A DIFFICULT level of game g was passed: the campaign goes on at `next`, which Save may keep.
    void offer(MatchGame g, CampaignProgress next);
    // Begin, PLAY and the game buttons put the plain caption back: the offer is gone.
    void withdraw() { offered_.reset(); }
    bool offering() const { return offered_.has_value(); }
    MatchGame offeredGame() const { return game_; }
    CampaignProgress offeredProgress() const { return offered_.value_or(CampaignProgress{}); }

    // The button's caption and tooltip in a language: "Save" / "Sauver", or the offer.
    QString caption(qint16 language) const;
    QString tooltip(qint16 language) const;

    SaveAnswer click(const SaveSituation& s) const;

    // Keeps the offered campaign in the book. On success the offer is done and the confirmation is
    // returned; on failure the offer stays, so that nothing is lost, and the notice says so.
    SaveAnswer save(ScoreBook& book, qint16 language);

  private:
    std::optional<CampaignProgress> offered_;
    MatchGame game_ = MatchGame::Tazzle;
};

} // namespace tz
