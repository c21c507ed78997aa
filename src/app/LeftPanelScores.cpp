// The Scores, Learn and Save buttons of the left panel. The score board and the rules panel are
// Form2's; the Save button keeps the DIFFICULT campaign in the score book.
#include "app/LeftPanel.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "platform/Texts.h"
#include "scores/ui/RulesPanel.h"
#include "scores/ui/ScoreBoardPanel.h"

namespace tz
{

void LeftPanel::wireScores()
{
    LblHighScores->onClick = [this] {
        LblHighScores->setBold(false);
        game_.window<Form2>()->ScoreBoard().show(game_.scores(), TxtNamePlyr->text(), game_.state.PlayerName);
    };
    LblInstruct->onClick = [this] {
        LblInstruct->setBold(false);
        game_.window<Form2>()->Rules().show();
    };
    LblSaver->onClick = [this] { saveClicked(); };
}

// The caption and tooltip both come from the game's SaveButton in the current language, so they
// always follow whatever offer it holds at the moment.
void LeftPanel::showSaveCaption()
{
    const qint16 lang = game_.state.LanguageFlag;
    LblSaver->setCaption(game_.saveButton().caption(lang));
    LblSaver->setToolTip(game_.saveButton().tooltip(lang));
}

void LeftPanel::offerSave(MatchGame game, CampaignProgress next)
{
    game_.saveButton().offer(game, next);
    showSaveCaption();
}

void LeftPanel::withdrawSaveOffer()
{
    game_.saveButton().withdraw();
    showSaveCaption();
}

void LeftPanel::showPlainSave()
{
    LblSaver->setCaption(pick(game_.state.LanguageFlag, "Save", "Sauver"));
    LblSaver->setToolTip({});
}

// Puzzle never saves. The button is disabled for the whole click and enabled again at the end.
// SaveButton::click judges the situation first; only a Save answer leads to save() writing into
// the score book, and a failed write turns the notice red. Any other answer draws from draw(6): 1,
// 4 or 5 give black, any other value red.
void LeftPanel::saveClicked()
{
    if (state().activeGame == ActiveGame::Puzzle)
        return;
    const qint16 lang = game_.state.LanguageFlag;
    LblSaver->setBold(false);
    LblSaver->setEnabled(false);
    SaveButton& button = game_.saveButton();
    const SaveSituation situation{true, state().difficulty == Difficulty::Difficult, state().levelRunning,
                                  window_.noticeLineWide(), lang};
    SaveAnswer answer = button.click(situation);
    NoticeScheme scheme = NoticeScheme::Blue;
    if (answer.kind == SaveAnswer::Kind::Save) {
        answer = button.save(game_.scores(), lang);
        if (answer.kind != SaveAnswer::Kind::Save)
            scheme = NoticeScheme::Red;
        // The caption is refreshed after a save attempt, because save() can change the button's
        // offer.
        showSaveCaption();
    } else {
        const int r = game_.random().draw(6);
        scheme = (r == 1 || r == 4 || r == 5) ? NoticeScheme::Black : NoticeScheme::Red;
    }
    // An empty notice text shows nothing, but the sound effect below still plays.
    if (!answer.notice.isEmpty())
        window_.ShowNotice(scheme, answer.notice, answer.info);
    window_.playEffect(QStringLiteral("ZelPTYBox2"));
    LblSaver->setEnabled(true);
}

} // namespace tz
