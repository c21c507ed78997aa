// The language pass of the main window: every fixed caption and tooltip in the chosen language.
#include "app/Form1.h"

#include "app/AboutPanel.h"
#include "app/CaptionPass.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "app/WindowFramePanel.h"
#include "app/core/Captions.h"
#include "platform/Texts.h"

namespace tz
{

void Form1::ApplyLanguage()
{
    const qint16 lang = game_.state.LanguageFlag;
    setCaption(QStringLiteral("Tazzlepack"));
    applyFixedCaptions(*this, lang);
    frame_->setTitle(
        state().screenWideEnough()
            ? pick(lang, "Play Orvanto Tazzlepack", "Jouer Orvanto Tazzlepack")
            : pick(lang, "Screen size must be at least 8oo x 600", "Écran doit être au moins à 8oo x 600"));
    // A second copy keeps saying why it is about to end.
    if (timerSetupz_->tag == QLatin1String("Loading Twice"))
        frame_->setTitle(QStringLiteral("Tazzlepack is already Open ..."));
    else if (state().lockStuck)
        frame_->setTitle(QStringLiteral("Tazzlepack cannot take its lock ..."));

    // The score files are read once per run, on the first load of the main window.
    Form2* about = game_.window<Form2>();
    if (about->about().ImgNow->tag.isEmpty()) {
        game_.loadScoreFiles();
        about->about().ImgNow->tag = QStringLiteral("done");
    }
    about->applyLanguage();
    for (const auto& p : panels_)
        p->applyLanguage(lang);
}

} // namespace tz
