// The options panel's difficulty choice: EASY lets the player pick any level, DIFFICULT takes the
// levels one at a time. Both explain themselves on the notice line.
#include "app/Form1.h"

#include "app/Game.h"
#include "app/WindowFramePanel.h"
#include "platform/Texts.h"

namespace tz
{

void Form1::difficultyClicked(int index)
{
    const qint16 lang = game_.state.LanguageFlag;
    // Where difficulty does not apply, only a notice in a random scheme shows and the setting is
    // left alone.
    if (!state().difficultyApplies()) {
        ShowNotice(NoticeFade::randomScheme(game_.random()),
                   pick(lang, "not available for Puzzle", "Non disponible - pour Puzzle"));
        return;
    }
    // An info line wider than 10000 twips gets the longer wording.
    const QString explanation =
        frame_->infoLine()->twWidth() > 10000
            ? pick(lang,
                   "EASY for playing Freestyle where you may play any level you want right away --- "
                   "DIFFICULT where "
                   "each level must be completed before moving on to the next",
                   "FACILE pour jouer simplement en choisissant n'importe quel niveau désiré à l'instant --- "
                   "DIFFICILE car chaque Niveau doit être complété avant de passer au suivant")
            : pick(lang,
                   "EASY for playing Freestyle to play any level you want right away --- DIFFICULT where "
                   "each level "
                   "must be completed before moving on",
                   "FACILE pour un jeu simple en choisissant n'importe quel niveau désiré --- DIFFICILE car "
                   "chaque "
                   "Niveau doit être complété pour continuer");
    // The short text is passed back as it stands, so only the long line changes here.
    ShowNotice(NoticeScheme::Black, LblNoAllow->caption(), explanation);
    // With a level not over, the short text changes while the explanation stays, since an empty
    // info text leaves Lblinfo's caption as it is.
    if (!state().difficultyCanChange()) {
        ShowNotice(NoticeScheme::Black,
                   pick(lang, "Not available - level not over", "Non disponible - jeu en cours"));
        return;
    }
    // Index 0 means EASY; any other index sets DIFFICULT.
    if (index == 0) {
        state().difficulty = Difficulty::Easy;
        LblDifficulty[1]->tag.clear();
        ShowNotice(NoticeScheme::Black, pick(lang, "EASY Setting Chosen", "Niveau FACILE Choisi"));
    } else {
        state().difficulty = Difficulty::Difficult;
        ShowNotice(NoticeScheme::Black, pick(lang, "DIFFICULT Setting Chosen", "Niveau DIFFICILE Choisi"));
    }
    // The tags other windows and scripts read are brought in line with the new difficulty.
    showStateInTags();
    LblDifficulty[0]->setBold(index == 0);
    LblDifficulty[1]->setBold(index == 1);
}

} // namespace tz
