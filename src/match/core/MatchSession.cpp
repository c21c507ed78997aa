// Levels, grades, best results and the DIFFICULT campaign of the match games.
#include "match/core/MatchSession.h"

#include <algorithm>

namespace tz
{

namespace
{
QString num(int v)
{
    return QString::number(v);
}
} // namespace

// Starts with the TAZZLE rules so that they match the default game_.
MatchSession::MatchSession(Random& random, ResultKeeper* keeper)
    : random_(random), keeper_(keeper), rules_(makeRules(MatchGame::Tazzle))
{
}

// Swapping the rules object makes dealing, clicks and grading follow the chosen game. It is
// refused mid-level so that the running level keeps its rules.
bool MatchSession::choose(MatchGame game)
{
    if (state.running)
        return false;
    game_ = game;
    rules_ = makeRules(game);
    return true;
}

bool MatchSession::setEasy(bool easy)
{
    if (state.running)
        return false;
    state.easy = easy;
    return true;
}

// Reads a game's saved campaign from the keeper only on first use, then works on the cached copy.
// The read value is clamped to level 1..10 and to a score of at least 0.
CampaignProgress& MatchSession::campaignOf(MatchGame g)
{
    const int k = index(g);
    if (!campaignRead_[k]) {
        campaignRead_[k] = true;
        if (keeper_)
            campaign_[k] = keeper_->progress(g);
        campaign_[k].level = std::clamp(campaign_[k].level, 1, MatchLevelCount);
        campaign_[k].score = std::max(campaign_[k].score, 0);
    }
    return campaign_[k];
}

MatchSession::BeginOutcome MatchSession::begin()
{
    BeginOutcome out;
    // The draws are used as 1-based, as the r - 1 index below shows. A 1 or a 4 picks the first
    // effect.
    const int e = random_.draw(4);
    out.effect = (e == 1 || e == 4) ? QStringLiteral("ZelEndT1") : QStringLiteral("ZelFO2Crwd");

    const bool easy = state.easy;
    // Counters and pair state are cleared before the level is fixed. easy is read first because
    // only the level choice depends on it.
    state.c = {};
    state.pair = PairState::None;
    state.busy = state.matched = state.relocateOnTurnBack = false;
    state.HiddenPairFirst = state.HiddenPairSecond = 0;

    // Easy mode plays the higher of CurrentLevel and BoardLevel, clamped, so 3 and 5 both become
    // 5; when both are 0 they start at 1.
    if (easy) {
        if (CurrentLevel == 0 && BoardLevel == 0)
            CurrentLevel = BoardLevel = 1;
        CurrentLevel = BoardLevel = std::clamp(std::max(CurrentLevel, BoardLevel), 1, MatchLevelCount);
    } else {
        // DIFFICULT ignores the chosen levels: it plays the campaign level and carries the
        // campaign score.
        const CampaignProgress p = campaignOf(game_);
        CurrentLevel = BoardLevel = p.level;
        state.c.Score = p.score;
    }
    // Remembered so that a failed or lost level can roll the campaign score back.
    scoreAtLevelStart_ = state.c.Score;
    const int n = CurrentLevel;

    static const char* const en[] = {"Level %1 is being prepared. One moment Please",
                                     " Preparing level %1. One moment Please.",
                                     " Level %1 initiating ... One moment Please."};
    static const char* const fr[] = {"Niveau %1préparatifs Un moment S.V.P.",
                                     "Lancement Niveau %1 Un moment S.V.P.",
                                     "Un instant S.V.P. Niveau %1 est initié"};
    const int r = random_.draw(3);
    out.preparing = {QString::fromUtf8(en[r - 1]).arg(n), QString::fromUtf8(fr[r - 1]).arg(n)};

    // The box size is fixed before the board reset, so the layout fits the level being dealt.
    BoxSize = boxSizeForLevel(BoxSize, n);
    state.board.reset(n);

    // The TAZZLE draw yields only sets 1 and 2, so a set above 2 is dropped and drawn again. PAIRS
    // draws 1..8, with two values for each of sets 1..4.
    if (game_ == MatchGame::Tazzle && ImageSet > 2)
        ImageSet = 0;
    if (ImageSet == 0) {
        const int s = random_.draw(game_ == MatchGame::Tazzle ? 4 : 8);
        ImageSet = (s == 1 || s == 4) ? 1 : (s == 2 || s == 3) ? 2 : (s == 5 || s == 8) ? 3 : 4;
    }
    state.board.imageSet = ImageSet;
    state.bonusBox = 0;
    // Dealing follows the reset and the set choice, and the grade is read after the deal.
    rules_->deal(state, random_);
    state.c.NeededPoints = rules_->neededPoints(n);

    BoardTexts& t = state.texts;
    t = {};
    t.congrats = out.preparing;
    t.congratsVisible = true;
    t.gameName =
        game_ == MatchGame::Tazzle ? Words::same(QStringLiteral("TAZZLE")) : Words::of("PAIRS", "PAIRES");
    t.gameState = Words::of("Game  On", "Jeu en Cours");
    t.hazard = game_ == MatchGame::Tazzle ? Words::of("Hazards", "Risques")
                                          : Words::of("Points Lost", "Points Perdus");
    if (game_ == MatchGame::Tazzle)
        t.hazardTip = n == 1 ? Words::of("1 Hazard in level 1 ends game", "1 Risque niveau 1 = fin de partie")
                             : Words{QStringLiteral("%1 Hazards in level %1 ends game").arg(n),
                                     QStringLiteral("%1 Risques niveau %1 = fin de partie").arg(n)};
    else
        t.hazardTip = Words::of("Overall", "en Tout");
    t.strikes = Words::of("Strikes", "Erreurs");
    t.misses = Words::of("Misses", "Ratés");
    t.newPoints = Words::of("New Points Awarded", "Nouveau Points Attribués");
    t.points = QStringLiteral("000");
    t.score = QStringLiteral("000");
    // In easy mode the score shown starts at 000; DIFFICULT shows the carried score.
    if (!easy)
        t.score = num(state.c.Score);
    t.level = {QStringLiteral("LEVEL ") + num(n), QStringLiteral("NIVEAU ") + num(n)};
    t.grade = {QStringLiteral("Need %1 Points").arg(state.c.NeededPoints),
               QStringLiteral("Besoin %1 pts").arg(state.c.NeededPoints)};

    state.running = true;
    // initiated stays set until the first accepted click, which hides the preparing message.
    state.initiated = true;
    last_ = {};
    return out;
}

Words MatchSession::readyMessage() const
{
    const int n = state.board.level;
    const int need = state.c.NeededPoints;
    const QString headEn =
        QStringLiteral("Level %1 ready now. Need %2 Points for success in this level. ").arg(n).arg(need);
    const QString headFr =
        QStringLiteral("Niveau %1 tout prêt. Besoin %2 pts pour succès sur ce niveau ").arg(n).arg(need);
    if (game_ == MatchGame::Pairs)
        return {headEn + QStringLiteral("Find the pairs now !"),
                headFr + QStringLiteral("Trouver les Paires !")};
    if (n == 1)
        return {headEn + QStringLiteral("1 Hazard, game over"),
                headFr + QStringLiteral("1 Risque, c'est la fin")};
    return {headEn + QStringLiteral("%1 Hazards = Failure").arg(n),
            headFr + QStringLiteral("%1 Risques, échouer.").arg(n)};
}

ClickOutcome MatchSession::click(int box)
{
    // endLevel writes its delayed effect into the same outcome that is returned here.
    ClickOutcome o = rules_->click(state, random_, box);
    if (o.levelEnded)
        endLevel(o);
    return o;
}

ClickOutcome MatchSession::turnBack()
{
    return rules_->turnBack(state, random_);
}

// Easy levels always end Completed and only offer their points as a best. Otherwise, a lost level
// is tested before a failed one, and a failed level before a passed one. With NeededPoints 40 and
// 35 LevelPoints, the level fails and the campaign score returns to its value at the start of the
// level.
void MatchSession::endLevel(ClickOutcome& o)
{
    MatchCounters& c = state.c;
    const int n = state.board.level;
    LevelResult result{Ending::Completed, n, c.LevelPoints, false};
    BoardTexts& t = state.texts;
    CampaignProgress* camp = state.easy ? nullptr : &campaignOf(game_);

    if (state.easy) {
        result.bestRaised = keeper_ && keeper_->offer(game_, n, c.LevelPoints);
        t.congrats = {
            QStringLiteral("Level %1 Completed Congratulations. Select how many Boxes to Play now !").arg(n),
            QStringLiteral("Niveau %1 Complété Félicitations. Choisir nombre de Boites à jouer maintenant !")
                .arg(n)};
    } else if (rules_->lost(state)) {
        result.ending = Ending::GameOver;
        // The campaign level is left unchanged, so Begin replays the same level.
        camp->score = scoreAtLevelStart_;
        t.congrats = {
            QStringLiteral("Game Over: %1 Hazards in level %2. Click on the Begin button to play it again")
                .arg(c.Hazards)
                .arg(n),
            QStringLiteral("Fin de Partie: %1 Risques au niveau %2. Click Débuter pour le jouer à nouveau")
                .arg(c.Hazards)
                .arg(n)};
    } else if (c.LevelPoints < c.NeededPoints) {
        result.ending = Ending::Failed;
        camp->score = scoreAtLevelStart_;
        t.congrats = {
            QStringLiteral("Level %1 Failed with %2 of %3 Points. Click on the Begin button to play it again")
                .arg(n)
                .arg(c.LevelPoints)
                .arg(c.NeededPoints),
            QStringLiteral("Niveau %1 Échoué avec %2 de %3 pts. Click Débuter pour le jouer à nouveau")
                .arg(n)
                .arg(c.LevelPoints)
                .arg(c.NeededPoints)};
    } else {
        result.bestRaised = keeper_ && keeper_->offer(game_, n, c.LevelPoints);
        // Passing level 10 resets the campaign and clears its saved progress.
        if (n >= MatchLevelCount) {
            result.ending = Ending::CampaignWon;
            *camp = {};
            if (keeper_)
                keeper_->clearProgress(game_);
            t.congrats = Words::of("All 10 Levels Completed Congratulations. You have won the game ! The "
                                   "next Difficult game starts at level 1",
                                   "Les 10 Niveaux Complétés Félicitations. Vous avez gagné la partie ! Le "
                                   "prochain jeu Difficile débute au niveau 1");
        } else {
            result.ending = Ending::Passed;
            *camp = {n + 1, c.Score};
            t.congrats = {
                QStringLiteral("Level %1 Passed Congratulations. Click on the Begin button to play level %2")
                    .arg(n)
                    .arg(n + 1),
                QStringLiteral("Niveau %1 Réussi Félicitations. Click Débuter pour jouer le niveau %2")
                    .arg(n)
                    .arg(n + 1)};
        }
    }

    t.gameName =
        game_ == MatchGame::Tazzle ? Words::same(QStringLiteral("TAZZLE")) : Words::of("PAIRS", "PAIRES");
    t.gameState = Words::of("Game Over", "Fin de Partie");
    t.congratsVisible = true;
    state.running = false;
    state.initiated = false;
    state.pair = PairState::None;
    state.busy = state.matched = false;

    // In easy mode the next board stays at the level just played. In DIFFICULT it follows the
    // campaign: the next level after a pass, the same level after a failure, and the reset
    // campaign's level after a win.
    BoardLevel = CurrentLevel = n;
    if (camp)
        BoardLevel = CurrentLevel = camp->level;
    // The counters are cleared only after the texts and the result have used them.
    c = {};

    // A 1, 4 or 5 out of 6 picks ZelEndT1.
    const int r = random_.draw(6);
    o.delayedEffect =
        (r == 1 || r == 4 || r == 5) ? QStringLiteral("ZelEndT1") : QStringLiteral("ZelFO2Crwd");
    last_ = result;
}

// Canceling leaves the campaign, the keeper and the counters untouched. last_ records the points
// made so far.
bool MatchSession::cancel()
{
    if (!state.running)
        return false;
    const int n = state.board.level;
    BoardTexts& t = state.texts;
    t.gameState = Words::of("Canceled", "Annuler");
    t.congrats = {
        QStringLiteral("Level  %1 Canceled either click the Play Tazzle or Play Pairs or the Puzzle button")
            .arg(n),
        QStringLiteral("Niveau %1 est Annulé click Jouer Tazzle ou Jouer Paires ou le bouton Casse-Tête")
            .arg(n)};
    t.congratsVisible = true;
    state.running = false;
    state.initiated = false;
    state.pair = PairState::None;
    state.busy = state.matched = false;
    last_ = {Ending::Canceled, n, state.c.LevelPoints, false};
    return true;
}

} // namespace tz
