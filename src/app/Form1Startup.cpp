// The main window's start: its load handler, the stage timer, the terms panel and PLAY.
#include "app/ClosingCountdownPanel.h"
#include "app/Form1.h"

#include "app/AboutPanel.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/OptionsPanel.h"
#include "app/PlayAreaPanel.h"
#include "app/StartWindowPanel.h"
#include "app/WindowFramePanel.h"
#include "app/core/StartupStages.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/UserSettings.h"
#include "platform/ui/PressCatcher.h"

#include <cstdio>

namespace tz
{

void Form1::placeForScreen()
{
    const bool big = game_.state.largeScreen();
    playArea_->placeForScreen(big);
    frame_->placeRightSide(big);
}

void Form1::load()
{
    Form2* about = game_.window<Form2>();
    if (!about->about().ImgNow->tag.isEmpty())
        hide();

    resizeTw(4800, 2775);
    const QSize screen = ScreenInfo::sizePx();
    state().screenWidthPx = screen.width();
    state().screenHeightPx = screen.height();
    game_.state.LargeScreen = ScreenInfo::largeScreen(game_.state.LargeScreen);
    centreOnScreen(0.21);
    placeForScreen();
    frame_->fitStartWindow();
    startWindow_->setHeight(2775);

    frame_->setTitle(state().screenWideEnough() ? QStringLiteral("Tazzlepack - Loading in Progress ...")
                                                : QStringLiteral("Screen size must be at least 8oo x 600"));
    switch (game_.instanceLock().acquire()) {
    case InstanceLock::Outcome::Held:
        break;
    case InstanceLock::Outcome::AnotherCopy:
        frame_->setTitle(QStringLiteral("Tazzlepack is already Open ..."));
        state().secondCopy = true;
        showStateInTags();
        std::fprintf(stderr, "tazzlepack: another copy of the game is already open; this one ends.\n");
        break;
    case InstanceLock::Outcome::CannotLock:
        // No other copy runs, but none ever could start as things are: say where and why, and end
        // as a failure.
        frame_->setTitle(QStringLiteral("Tazzlepack cannot take its lock ..."));
        state().lockStuck = true;
        std::fprintf(stderr,
                     "tazzlepack: the one-copy lock %s cannot be taken (%s); remove it and start again.\n",
                     qPrintable(game_.instanceLock().lockPath()), qPrintable(game_.instanceLock().problem()));
        break;
    }
    game_.state.VersionNow = QString::fromLatin1(GameVersion);
    timerSetupz_->start();
    // A click on the splash hurries the stages on; back from the puzzle board a click on this
    // window does too, as it opens.
    if (state().playPressedThisRun)
        hurry_->arm({about, this});
    else
        hurry_->arm({about});
    // A fresh run starts in the language last chosen (English for a fresh user).
    if (about->about().ImgNow->tag.isEmpty())
        game_.state.LanguageFlag = UserSettings::language();
    ApplyLanguage();
    for (const auto& p : panels_)
        p->windowLoaded();
}

void Form1::setupTick()
{
    if (state().secondCopy || state().lockStuck) {
        timerSetupz_->stop();
        game_.endProgram(state().lockStuck ? 1 : 0);
        return;
    }
    ++SetupTick;
    const bool startedOnce = state().playPressedThisRun;
    SetupStep step = SetupStep::None;
    if (SetupTick > 23)
        step = SetupStep::GiveUp;
    else if (startedOnce || timerSetupz_->tag.isEmpty())
        step = setupStepFor(SetupTick, startedOnce);

    switch (step) {
    case SetupStep::None:
        break;
    case SetupStep::LoadRotation:
        game_.parts().rotation().loadRotation();
        break;
    case SetupStep::ChooseScenery:
        game_.parts().scenery().chooseRandomScenery();
        break;
    case SetupStep::SplashHandOver:
        splashHandOver(!startedOnce);
        break;
    case SetupStep::StartReady:
        playEffect(QStringLiteral("ZelFrmz"));
        startWindow_->setHeight(3760);
        frame_->stripForStartWindow();
        timerSetupz_->stop();
        SetupTick = 0;
        boardReady();
        break;
    case SetupStep::ReloadReady:
        startWindow_->hideTerms();
        boardReady();
        break;
    case SetupStep::PressPlay:
        SetupTick = 0;
        timerSetupz_->stop();
        hurry_->disarm();
        play();
        break;
    case SetupStep::GiveUp:
        SetupTick = 16;
        timerSetupz_->stop();
        hurry_->disarm();
        break;
    }
}

void Form1::hurryStartup()
{
    // Each pass is one stage tick without its wait; the last stage stops the timer. The count is
    // bounded as the timer's own is.
    for (int guard = 0; guard < 24 && timerSetupz_->enabled(); ++guard)
        setupTick();
}

void Form1::splashHandOver(bool showTerms)
{
    // The start window's terms take the clicks from now on.
    if (showTerms)
        hurry_->disarm();
    game_.window<Form2>()->endSplash();
    game_.load(QStringLiteral("Form3"));
    if (showTerms)
        startWindow_->showTerms();
    show();
    raise();
}

void Form1::boardReady()
{
    timerSetupz_->tag = QStringLiteral("fresh");
    // On a screen too narrow for the game the warning stays up: the window cannot be played.
    if (state().screenWidthPx >= 800)
        frame_->setTitle(
            pick(game_.state.LanguageFlag, "Play Orvanto Tazzlepack", "Jouer Orvanto Tazzlepack"));
    startWindow_->boardReady();

    // The frame of the game window as its first board set-up leaves it; the boxes, the level and
    // the board picture are the board set-up's own.
    if (!frameDressed_) {
        const bool big = game_.state.largeScreen();
        frame_->frameFirstBoard(big);
        playArea_->frameFirstBoard(big);
        state().difficulty = Difficulty::Easy;
        state().levelRunning = false;
        showStateInTags();
        options_->markDifficulty(Difficulty::Easy);
        frameDressed_ = true;
    }
    game_.parts().board().setUpBoard();
    // The board's set-up dresses the first game with the start-up's scenery.
    if (timerSetupz_->tag == QLatin1String("fresh"))
        timerSetupz_->tag = QStringLiteral("JemePrepare");
    game_.parts().scenery().dressFirstGame();
}

void Form1::play()
{
    const qint16 lang = game_.state.LanguageFlag;
    const bool big = game_.state.largeScreen();
    Form2* about = game_.window<Form2>();

    // PLAY says the player changed their mind about leaving: a count begun on the start window stops.
    if (closing_->running())
        closing_->cancel();
    game_.sound().startButtonTune(MusicContext::Tazzle);
    // The switch tells the truth: music the player switched off stays off, and the switch says so.
    state().music = game_.sound().MusicSwitchedOff.isEmpty() ? MusicSwitch::On : MusicSwitch::Off;
    left_->showMusicSwitch();

    startWindow_->giveWayToGameWindow();
    playArea_->open();
    resizeTw(big ? 12320 : 11970, 6680);
    centreOnScreen();
    frame_->openGameWindow(big);

    left_->placeName();
    left_->withdrawSaveOffer();
    game_.scores().warnIfUnkept();
    frame_->setTitle(
        pick(lang, "Orvanto TAZZLE Match Game - Find Similar Boxes on Consecutive clicks for the Most Points",
             "Orvanto Jeu Assorti TAZZLE - Trouver des Boites Similaires sur clicks Consécutifs pour "
             "Plus de Points"));
    playArea_->leftFrame().show();

    if (state().playPressedThisRun)
        show();
    state().playPressedThisRun = true;
    about->about().ImgFrameAboutBckpic->tag = QStringLiteral("done");
    state().termsAgreed = true;
    showStateInTags();

    if (Form3* backdrop = game_.window<Form3>()) {
        backdrop->coverScreen();
        if (backdrop->isHidden())
            backdrop->show();
        backdrop->lower();
        backdrop->update();
        raise();
        game_.parts().scenery().arrangeBackdrop();
    }
    for (const auto& p : panels_)
        p->playPressed();
}

} // namespace tz
