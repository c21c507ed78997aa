/*
 * Holds at most one offered campaign and turns the button's state into texts and answers. offer
 * records it, and withdraw or a successful save drops it; caption and tooltip show whether it is
 * held. click only decides what a click means: a Save answer leaves the writing to save, which
 * keeps the offer when the book cannot write it.
 */
#include "scores/core/SaveButton.h"

#include "platform/Texts.h"

namespace tz
{

// A later offer replaces an earlier one, game and progress together.
void SaveButton::offer(MatchGame g, CampaignProgress next)
{
    game_ = g;
    offered_ = next;
}

QString SaveButton::caption(qint16 language) const
{
    return offered_ ? pick(language, "Save Now", "Sauver !") : pick(language, "Save", "Sauver");
}

QString SaveButton::tooltip(qint16 language) const
{
    // With nothing offered the button has no tooltip; with level 4 offered it reads "save your
    // progress: Level 4".
    if (!offered_)
        return {};
    return pick(language, "save your progress: Level %1", "sauver votre progrès : Niveau %1")
        .arg(offered_->level);
}

// The checks run in order. PUZZLE selected answers Nothing, a running level explains it must end
// first, an offer answers Save, and otherwise the click explains there is no need to save.
SaveAnswer SaveButton::click(const SaveSituation& s) const
{
    if (!s.matchGame)
        return {};
    const qint16 lang = s.language;
    if (s.levelRunning) {
        SaveAnswer a{SaveAnswer::Kind::Explain,
                     pick(lang, "Level not over - click End first", "non-terminé - click FIN avant"),
                     {}};
        // The DIFFICULT rule is added only outside that setting; the wide notice line takes the
        // longer wording.
        if (!s.difficult)
            a.info = s.wideInfoLine ? pick(lang,
                                           "Saving is only available for the DIFFICULT Levels where your "
                                           "progress may be saved "
                                           "after a Level is completed and before the next one begins",
                                           "Sauvegarde disponible seulement pour niveaux Difficile pour "
                                           "protéger votre progrès "
                                           "lorsque le niveau est terminé et avant que le prochain ne débute")
                                    : pick(lang,
                                           "Saving only available for DIFFICULT Levels where your progress "
                                           "may be saved after a "
                                           "Level is completed and before the next one begins",
                                           "Sauvegarde disponible seulement pour niveaux Difficile pour "
                                           "protéger votre progrès "
                                           "quand le niveau est terminé et avant que le prochain débute");
        return a;
    }
    // This answer carries no text and writes nothing; only save writes to the book.
    if (offered_)
        return {SaveAnswer::Kind::Save, {}, {}};
    SaveAnswer a{SaveAnswer::Kind::Explain,
                 pick(lang, "There is no need of Saving", "Aucun besoin de Sauvegarde"),
                 {}};
    if (!s.difficult) {
        // The English text is the same for either width of the notice line.
        if (lang != French)
            a.info =
                QStringLiteral("Saving is only available on the Difficult setting once a Level is completed, "
                               "then you must save it before the next Level begins");
        else
            a.info = s.wideInfoLine
                         ? QStringLiteral(
                               "Sauvegarde disponible seulement pour niveaux Difficile lorsque le niveau est "
                               "terminé, vous devez alors faire la sauvegarde avant que le prochain niveau "
                               "débute")
                         : QStringLiteral(
                               "Sauvegarde disponible seulement pour niveaux Difficile --- Faites la "
                               "sauvegarde lorsque le niveau est terminé et avant que le prochain débute");
    }
    return a;
}

SaveAnswer SaveButton::save(ScoreBook& book, qint16 language)
{
    // Called with nothing offered, it answers Nothing and leaves the book untouched.
    if (!offered_)
        return {};
    const CampaignProgress p = *offered_;
    // TAZZLE keeps its name in both languages; PAIRS becomes PAIRES in French.
    const QString game =
        game_ == MatchGame::Tazzle ? QStringLiteral("TAZZLE") : pick(language, "PAIRS", "PAIRES");
    if (!book.saveProgress(game_, p)) {
        // The offer stays, so the player can try again once the cause is mended.
        const WriteProblem why = book.lastProblem().problem;
        // A full disk gets its own advice; every other problem is told as a folder that cannot be
        // written.
        return {
            SaveAnswer::Kind::Explain,
            pick(language, "Not Saved - ", "Non sauvé - ") + writeProblemShort(why, language),
            why == WriteProblem::DiskFull
                ? pick(language,
                       "Your progress could not be saved: the disk is full. Free some space and click Save "
                       "again before the next Level begins",
                       "Votre progrès n'a pu être sauvé : le disque est plein. Libérez de l'espace et "
                       "cliquez Sauver encore avant que le prochain niveau débute")
                : pick(language,
                       "Your progress could not be saved: the game's folder cannot be written. Free it and "
                       "click Save "
                       "again before the next Level begins",
                       "Votre progrès n'a pu être sauvé : le dossier du jeu est protégé. Libérez-le et "
                       "cliquez "
                       "Sauver "
                       "encore avant que le prochain niveau débute")};
    }
    // Dropped only after the write succeeded, so the next click explains there is no need to save.
    offered_.reset();
    // For TAZZLE with level 4 and score 120 offered, the info reads "TAZZLE saved: your next
    // DIFFICULT game begins at Level 4 with a Score of 120".
    return {SaveAnswer::Kind::Save, pick(language, "Progress Saved", "Progrès Sauvé"),
            pick(language, "%1 saved: your next DIFFICULT game begins at Level %2 with a Score of %3",
                 "%1 sauvé : votre prochaine partie Difficile débute au Niveau %2 avec un Pointage de %3")
                .arg(game)
                .arg(p.level)
                .arg(p.score)};
}

} // namespace tz
