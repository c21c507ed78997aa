/*
 * Builds and drives the start window: its texts, the terms frame with the agree and disagree
 * options and the language switch, and PLAY, which stays hidden until the terms are agreed. The
 * constructor builds the controls, hooks the clicks and then the hover effects. Agreeing checks
 * the screen width, hides the terms, shows PLAY and shortens the window. Disagreeing ends the
 * program. The language switch stores the choice and restyles the window. termsShowing_ is set by
 * showTerms and cleared by agree and giveWayToGameWindow, and the hover handlers below act on it.
 */
#include "app/StartWindowPanel.h"

#include "app/Building.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/WindowFramePanel.h"
#include "app/core/Captions.h"
#include "platform/Colors.h"
#include "platform/Texts.h"
#include "platform/UserSettings.h"
#include "platform/ui/Inputs.h"

namespace tz
{

using namespace building;

StartWindowPanel::StartWindowPanel(Game& game, Form1& window, std::function<void()> openGameWindow)
    : game_(game), window_(window), openGameWindow_(std::move(openGameWindow))
{
    // build must run first, because the click lambdas and wireHover reach the controls it creates.
    build();
    Option1Agree->onClick = [this] { agree(); };
    Option2Disagree->onClick = [this] { disagree(); };
    LblTranslate->onClick = [this] { switchLanguage(); };
    // PLAY only calls the function handed in by the owner; opening the game window is left to that
    // function.
    LblLtsPlay->onClick = [this] { openGameWindow_(); };
    wireHover();
}

void StartWindowPanel::build()
{
    Form1* w = &window_;
    Image1 = image(w, QStringLiteral("Image1"), 180, 420, 660, 660, QStringLiteral("Form1.Image1"));
    LblWarning = label(w, QStringLiteral("LblWarning"), 880, 600, 1400, 260, 8.25, true);
    LblWarning->setForeColor(QColor(0xB0, 0x20, 0x20));
    Lbl2Left = label(w, QStringLiteral("Lbl2Left"), 180, 1140, 2020, 1300, 6.75);
    Lbl2Left->setForeColor(QColor(0x40, 0x40, 0x40));
    Lbl1Right = label(w, QStringLiteral("Lbl1Right"), 2280, 400, 2380, 2040, 7.5);
    Lbl1Right->setForeColor(TitleBlue);
    LblCopyright = label(w, QStringLiteral("LblCopyright"), 180, 2470, 4440, 220, 6.75);
    LblCopyright->setAlign(Label::Align::Center);
    LblCopyright->setForeColor(QColor(0x50, 0x50, 0x50));

    // The terms frame starts hidden; showTerms brings it up.
    Frame1 = panel(w, QStringLiteral("Frame1"), 0, 2760, 4800, 1000, Qt::white);
    Frame1->hide();
    Image2 = image(Frame1, QStringLiteral("Image2"), 0, 0, 4800, 1000, QStringLiteral("Form1.Image2"));
    Option1Agree = new OptionButton(Frame1, QStringLiteral("Option1Agree"));
    Option1Agree->setTwGeometry(60, 90, 4700, 285);
    Option2Disagree = new OptionButton(Frame1, QStringLiteral("Option2Disagree"));
    Option2Disagree->setTwGeometry(60, 400, 4680, 285);
    for (OptionButton* o : {Option1Agree, Option2Disagree})
        o->setFontSpec(QStringLiteral("Arial"), 7, false);
    LblTranslate = label(Frame1, QStringLiteral("LblTranslate"), 3700, 710, 950, 240, 8.25, false);
    // The switch starts by offering French. switchLanguage decides the language from this caption,
    // and applyLanguage turns it to the other one.
    LblTranslate->setCaption(QStringLiteral("Francais"));
    LblTranslate->setAlign(Label::Align::Right);
    LblTranslate->setForeColor(TitleBlue);
    LblTranslate->setCursor(Qt::PointingHandCursor);

    ImgLtsPlay =
        image(w, QStringLiteral("ImgLtsPlay"), 1820, 2820, 1160, 460, QStringLiteral("Form1.ImgLtsPlay"));
    ImgLtsPlay->hide();
    LblLtsPlay = label(w, QStringLiteral("LblLtsPlay"), 1880, 2920, 1040, 400, 12, true);
    LblLtsPlay->setAlign(Label::Align::Center);
    LblLtsPlay->setVCenter(true);
    LblLtsPlay->setForeColor(Qt::white);
    LblLtsPlay->setCursor(Qt::PointingHandCursor);
    // The label gets ImgLtsPlay as its face; both stay hidden until agree shows them.
    LblLtsPlay->setFace(ImgLtsPlay);
    LblLtsPlay->hide();
    ImgPzzChx = image(w, QStringLiteral("ImgPzzChx"), 0, 0, 600, 600);
    ImgPzzChx->hide();
}

void StartWindowPanel::windowLoaded()
{
    // Puts the terms frame back at the place build gave it, 2760 twips down.
    Frame1->moveTw(0, 2760);
}

void StartWindowPanel::showTerms()
{
    Frame1->show();
    termsShowing_ = true;
}

void StartWindowPanel::hideTerms()
{
    if (Frame1->shown())
        Frame1->hide();
}

void StartWindowPanel::setHeight(int heightTw)
{
    window_.resizeTw(window_.twWidth(), heightTw);
    window_.frame().closeStartWindowAt(heightTw);
}

void StartWindowPanel::boardReady()
{
    LblLtsPlay->tag.clear();
}

void StartWindowPanel::giveWayToGameWindow()
{
    LblLtsPlay->tag.clear();
    // The hidden picture ImgPzzChx is emptied along with hiding PLAY and the terms.
    ImgPzzChx->clearPicture();
    ImgLtsPlay->hide();
    LblLtsPlay->hide();
    Frame1->hide();
    termsShowing_ = false;
    // The start window's texts stay behind the game window's frame.
    for (Control* c : std::initializer_list<Control*>{Image1, Lbl1Right, LblWarning, Lbl2Left, LblCopyright})
        c->hide();
}

void StartWindowPanel::showStateInTags(const MainWindowState& state)
{
    // Only an agreed state writes the tag. Otherwise Option1Agree's tag keeps what it held, for
    // example "stop" after disagree.
    if (state.termsAgreed)
        Option1Agree->tag = QStringLiteral("agreed");
}

void StartWindowPanel::agree()
{
    const qint16 lang = game_.state.LanguageFlag;
    // On a screen that is too narrow the title asks for a resize and nothing else changes: the
    // terms stay up and PLAY stays hidden.
    if (!game_.state.mainWindow.screenWideEnough()) {
        window_.frame().setTitle(pick(lang, "Resize your Screen size to 8oo x 600 minimum",
                                      "Faire Redimension d'Écran à 8oo x 600 minimum"));
        return;
    }
    Frame1->hide();
    termsShowing_ = false;
    // PLAY's image and label return to their built top-left corners and heights, keeping their
    // current widths, before they are shown.
    ImgLtsPlay->setTwGeometry(1820, 2820, ImgLtsPlay->twWidth(), 460);
    LblLtsPlay->setTwGeometry(1880, 2920, LblLtsPlay->twWidth(), 400);
    LblLtsPlay->setCaption(pick(lang, "PLAY", "JOUER"));
    ImgLtsPlay->show();
    LblLtsPlay->show();
    // The label's bottom sits at 3320 twips (2920 + 400), inside the new height of 3460.
    setHeight(3460);
}

void StartWindowPanel::disagree()
{
    // The refusal is written into the tag before endProgram(0) is called.
    Option1Agree->tag = QStringLiteral("stop");
    game_.endProgram(0);
}

void StartWindowPanel::switchLanguage()
{
    // applyLanguage enables the switch again at its end.
    LblTranslate->setEnabled(false);
    // The caption names the language to switch to; any other caption leaves LanguageFlag as it
    // was.
    if (LblTranslate->caption() == QLatin1String("Francais"))
        game_.state.LanguageFlag = French;
    else if (LblTranslate->caption() == QLatin1String("English"))
        game_.state.LanguageFlag = English;
    // The choice is written before the restyle, and the window is restyled whether or not the
    // write worked.
    const WriteResult kept = UserSettings::setLanguage(game_.state.LanguageFlag, game_.writer());
    window_.ApplyLanguage();
    if (!kept.ok()) {
        // The game goes on in the language chosen; the title says it will not be remembered.
        window_.frame().setTitle(UserSettings::notKeptText(kept, game_.state.LanguageFlag));
        // The log line always gives the problem in English, whatever language was chosen.
        std::fprintf(stderr, "tazzlepack: the language cannot be remembered in %s: %s\n",
                     qPrintable(UserSettings::file()), qPrintable(writeProblemText(kept.problem, English)));
    }
}

void StartWindowPanel::applyLanguage(qint16 languageFlag)
{
    const bool french = languageFlag == French;
    // The two terms options start at the same left edge (their captions painted from there too);
    // each keeps the right end its language gives it.
    const int optionsLeft = french ? 120 : 60;
    // Worked right ends: agree ends at 4760 (60 + 4700) in English and 4740 (120 + 4620) in
    // French; disagree ends at 4740 (60 + 4680) and 4580 (120 + 4460).
    Option1Agree->setTwGeometry(optionsLeft, Option1Agree->twTop(), french ? 4620 : 4700,
                                Option1Agree->twHeight());
    Option2Disagree->setTwGeometry(optionsLeft, Option2Disagree->twTop(), french ? 4460 : 4680,
                                   Option2Disagree->twHeight());
    Lbl2Left->setCaption(legalWarning(languageFlag));
    LblCopyright->setCaption(legalNotice(languageFlag));

    // The switch then offers the other language: an English window shows "Francais" and a French
    // one shows "English". A caption that is already right is left alone.
    if (!french && LblTranslate->caption() == QLatin1String("English"))
        LblTranslate->setCaption(QStringLiteral("Francais"));
    else if (french && LblTranslate->caption() == QLatin1String("Francais"))
        LblTranslate->setCaption(QStringLiteral("English"));
    LblTranslate->setEnabled(true);
}

QColor StartWindowPanel::schemeTextColour() const
{
    // The option colours follow the left panel's scheme text colour.
    return window_.leftPanel().schemeTextColour();
}

void StartWindowPanel::wireHover()
{
    // The language switch is bold only while the pointer is over it.
    alsoOnMove(LblTranslate, [this] { LblTranslate->setBold(true); });
    alsoOnLeave(LblTranslate, [this] { LblTranslate->setBold(false); });

    // Hovering PLAY starts the button animation under the name "OpenNow".
    alsoOnMove(LblLtsPlay, [this] { game_.parts().buttonAnimation().start(QStringLiteral("OpenNow")); });
    // Moving away from PLAY stops the faces and puts the resting one back.
    alsoOnLeave(LblLtsPlay, [this] { game_.parts().buttonAnimation().stop(); });

    auto optionsPlain = [this] {
        Option1Agree->setItalic(false);
        Option2Disagree->setItalic(false);
    };
    // Moving over the start window's texts or picture also stops the PLAY animation. While the
    // terms are up, it removes the italics from both options.
    for (Control* c : std::initializer_list<Control*>{Lbl1Right, Lbl2Left, Image1, LblCopyright}) {
        alsoOnMove(c, [this, optionsPlain] {
            game_.parts().buttonAnimation().stop();
            if (termsShowing_)
                optionsPlain();
        });
    }
    // Hovering an option italicises it and takes the italics off the other. Agree gives both the
    // scheme colour, while disagree takes a fixed colour of its own and leaves agree in the scheme
    // colour.
    alsoOnMove(Option1Agree, [this] {
        Option1Agree->setItalic(true);
        Option2Disagree->setItalic(false);
        Option1Agree->setForeColor(schemeTextColour());
        Option2Disagree->setForeColor(schemeTextColour());
    });
    alsoOnMove(Option2Disagree, [this] {
        Option2Disagree->setItalic(true);
        Option1Agree->setItalic(false);
        LblTranslate->setBold(false);
        Option2Disagree->setForeColor(fromBgr(0x0040C0));
        Option1Agree->setForeColor(schemeTextColour());
    });
    // Leaving an option only drops its italics; its colour stays until another hover sets it.
    for (OptionButton* o : {Option1Agree, Option2Disagree})
        alsoOnLeave(o, [o] { o->setItalic(false); });
    // The terms frame's picture resets the options and the switch's bold, but only while
    // termsShowing_ is true.
    alsoOnMove(Image2, [this, optionsPlain] {
        if (!termsShowing_)
            return;
        LblTranslate->setBold(false);
        optionsPlain();
        Option1Agree->setForeColor(schemeTextColour());
        Option2Disagree->setForeColor(schemeTextColour());
    });
}

} // namespace tz
