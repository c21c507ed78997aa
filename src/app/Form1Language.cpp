// The language pass of the main window: every fixed caption and tooltip in the chosen language.
#include "app/Form1.h"

#include "app/CaptionPass.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "app/WindowFramePanel.h"
#include "app/core/Captions.h"
#include "platform/Texts.h"

#include <QLineEdit>

namespace tz
{

void Form1::ApplyLanguage()
{
    const qint16 lang = game_.state.LanguageFlag;
    const bool french = lang == French;
    setCaption(QStringLiteral("Tazzlepack"));
    applyFixedCaptions(*this, lang);
    frame_->setTitle(
        state().screenWideEnough()
            ? pick(lang, "Play Orvanto Tazzlepack", "Jouer Orvanto Tazzlepack")
            : pick(lang, "Screen size must be at least 8oo x 600", "Écran doit être au moins à 8oo x 600"));
    Lblnewpts->setTwWidth(french ? 1120 : 980);
    // A second copy keeps saying why it is about to end.
    if (timerSetupz_->tag == QLatin1String("Loading Twice"))
        frame_->setTitle(QStringLiteral("Tazzlepack is already Open ..."));
    const GameTitle title = gameTitle(ActiveGameTag(), lang);
    LblTazzle->setCaption(title.title);
    LblTazzle2->setCaption(title.subtitle);

    Combo1->clear();
    Combo1->moveTw(280, 2020);
    Combo1->show();
    for (int level = 1; level <= 10; ++level)
        Combo1->addItem(boxListText(level, lang), level);
    Combo1->setText(pick(lang, "Number  of  Boxes", "Nombre de Boites"));

    if (state().playPressedThisRun && !game_.state.PlayerName.isEmpty()) {
        TxtNamePlyr->setText(game_.state.PlayerName);
        LblNamePlyr->setCaption(game_.state.PlayerName);
        TxtNamePlyr->setToolTip({});
        LblNamePlyr->setToolTip({});
        TxtNamePlyr->hide();
        LblNamePlyr->show();
    } else {
        const QString prompt = pick(lang, "Put Your Name Here", "Votre Nom Va Ici");
        TxtNamePlyr->editor()->setText(prompt);
        LblNamePlyr->setCaption(prompt);
        TxtNamePlyr->setToolTip(prompt);
        LblNamePlyr->setToolTip(prompt);
    }

    // The score files are read once per run, on the first load of the main window.
    Form2* about = game_.window<Form2>();
    if (about->ImgNow->tag.isEmpty()) {
        game_.loadScoreFiles();
        about->ImgNow->tag = QStringLiteral("done");
    }
    showSaveCaption();
    about->applyLanguage();
    for (const auto& p : panels_)
        p->applyLanguage(lang);
}

} // namespace tz
