// Building the puzzle board and opening it: small first, then its set-up ticks, then PLAY by
// itself, which grows it to the idle board and greets the player.
#include "puzzle/FormPuzzBoard.h"

#include "app/Building.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/Game.h"
#include "match/core/MatchLevels.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/ui/PressCatcher.h"

#include <QComboBox>

namespace tz
{

using building::image;
using building::label;
using building::panel;
using building::TitleBlue;

// The timers are built on the game's clock with a name and an interval. The setup timer fires
// every 1500 and the comet timer every 5000. Each is registered with the form before its onTick is
// set.
FormPuzzBoard::FormPuzzBoard(Game& game, PuzzleProgram& program)
    : Form(game.stage(), QString::fromLatin1(WindowName)), game_(game), program_(program),
      timerSetupz_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerSetupz"), 1500)),
      hurry_(std::make_unique<PressCatcher>([this] { hurryOpening(); })),
      timerComet_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerComet"), 5000)),
      countdown_(std::make_unique<CloseCountdown>(game.clock())), values_(game.values())
{
    setBackColor(Qt::white);
    registerTimer(timerSetupz_.get());
    registerTimer(&countdown_->timer());
    timerSetupz_->onTick = [this] { setupTick(); };
    registerTimer(timerComet_.get());
    timerComet_->onTick = [this] { congratulationTimeUp(); };
    build();
    // TilePuzzle and NoticeLine are made only after build. The notice line takes the LblNoAllow
    // and Lblinfo labels that build creates.
    tiles_ = std::make_unique<TilePuzzle>(game, *this, program);
    notice_ = std::make_unique<NoticeLine>(game, *this, LblNoAllow, Lblinfo, [&game](const QString& effect) {
        game.sound().playEffect(effect);
    });
    // wire and addValues come last, once every control and helper they reach exists.
    wire();
    addValues();
}

FormPuzzBoard::~FormPuzzBoard() = default;

void FormPuzzBoard::build()
{
    // The strip is 4800 twips wide, the same width that load gives the opening window.
    building::titleStrip(this, 4800, PicTopBrdr, ImgTop, ImgIcoTtl, LblPeriodTtl, ImgCloseWndw, ImgBottom);

    // The small opening window shows the puzzle picture of the start window.
    ImgLtsPlay =
        image(this, QStringLiteral("ImgLtsPlay"), 1740, 700, 1320, 1320, QStringLiteral("Form1.Image1"));
    LblLtsPlay = label(this, QStringLiteral("LblLtsPlay"), 0, 2160, 4800, 300, 9.75, true);
    LblLtsPlay->setAlign(Label::Align::Center);
    LblLtsPlay->setForeColor(TitleBlue);

    buildLeftPanel();
    buildPlayFrame();
    buildPanels();

    // Lblinfo spans the bottom of the board and stays hidden until shown.
    Lblinfo = label(this, QStringLiteral("Lblinfo"), 380, 6400, 9260, 240, 7.5, false);
    Lblinfo->setWordWrap(false);
    Lblinfo->setAlign(Label::Align::Center);
    Lblinfo->hide();
    // The top border is raised last so it stays above every control built before it on the form.
    PicTopBrdr->raise();
}

void FormPuzzBoard::buildLeftPanel()
{
    // The left panel, like the play frame and the options panel, starts hidden. play shows this
    // panel and the play frame.
    FrameTazzle = panel(this, QStringLiteral("FrameTazzle"), 150, 420, 2640, 5900, QColor(0xF4, 0xF6, 0xFA));
    FrameTazzle->hide();
    LblTazzle = label(FrameTazzle, QStringLiteral("LblTazzle"), 0, 60, 2640, 380, 15.75, true);
    LblTazzle2 = label(FrameTazzle, QStringLiteral("LblTazzle2"), 0, 440, 2640, 280, 9.75, true);
    Lblevel = label(FrameTazzle, QStringLiteral("Lblevel"), 0, 780, 2640, 260, 9.75, true);
    LblGrade = label(FrameTazzle, QStringLiteral("LblGrade"), 0, 1040, 2640, 240, 8.25, false);
    for (Label* l : {LblTazzle, LblTazzle2, Lblevel, LblGrade}) {
        l->setAlign(Label::Align::Center);
        l->setForeColor(TitleBlue);
    }
    LblBegin = building::button(FrameTazzle, QStringLiteral("LblBegin"), QStringLiteral("ImgBegin"), ImgBegin,
                                320, 1380, 2000, 400, 7.5, true);
    LblJigQuit = building::button(FrameTazzle, QStringLiteral("LblJigQuit"), QStringLiteral("ImgJigQuit"),
                                  ImgJigQuit, 320, 1860, 2000, 400, 7.5, true);
    LblNamePlyr = label(FrameTazzle, QStringLiteral("LblNamePlyr"), 120, 2380, 2400, 280, 9, true);
    LblNamePlyr->setAlign(Label::Align::Center);
    LblNamePlyr->setUnderline(true);
    LblNamePlyr->setForeColor(TitleBlue);
    LblNamePlyr->setCursor(Qt::PointingHandCursor);
    LblChxLevel = label(FrameTazzle, QStringLiteral("LblChxLevel"), 120, 2760, 2400, 240, 8.25, true);
    LblChxLevel->setAlign(Label::Align::Center);
    Combo1 = new ComboBox(FrameTazzle, QStringLiteral("Combo1"));
    Combo1->setTwGeometry(320, 3020, 2000, 315);
    Combo1->box()->setFont(QFont(QStringLiteral("Arial"), 7));
    FrameChxLevel =
        panel(FrameTazzle, QStringLiteral("FrameChxLevel"), 320, 3420, 2000, 280, FrameTazzle->backColor());
    // The two halves are 1000 twips each and fill the 2000-twip frame side by side. Index 0 is
    // captioned Easy and index 1 Difficult in ApplyLanguage.
    LblDifficulty = {label(FrameChxLevel, QStringLiteral("LblDifficulty(0)"), 0, 0, 1000, 280, 8.25),
                     label(FrameChxLevel, QStringLiteral("LblDifficulty(1)"), 1000, 0, 1000, 280, 8.25)};
    for (Label* l : LblDifficulty) {
        l->setAlign(Label::Align::Center);
        l->setCursor(Qt::PointingHandCursor);
    }
    chkFaintPicture_ = new OptionButton(FrameTazzle, QStringLiteral("chkFaintPicture"));
    chkFaintPicture_->setTwGeometry(320, 3740, 2000, 240);
    chkFaintPicture_->setFontSpec(QStringLiteral("Arial"), 8.25);
    chkFaintPicture_->setForeColor(TitleBlue);
    chkFaintPicture_->setCursor(Qt::PointingHandCursor);
    LblNoAllow = label(FrameTazzle, QStringLiteral("LblNoAllow"), 0, 4000, 2640, 260, 8.25, true);
    LblNoAllow->setAlign(Label::Align::Center);
    LblNoAllow->setForeColor(building::NoticeBlue);
    LblNoAllow->hide();
    LblCongrats = label(FrameTazzle, QStringLiteral("LblCongrats"), 140, 4280, 2360, 700, 8.25, false);
    LblCongrats->setWordWrap(true);
    LblCongrats->setAlign(Label::Align::Center);
    LblCongrats->setForeColor(TitleBlue);
    LblSaver = building::button(FrameTazzle, QStringLiteral("LblSaver"), QStringLiteral("ImgSaver"), ImgSaver,
                                920, 4990, 800, 300, 7.5, true);
    LblMusic = building::button(FrameTazzle, QStringLiteral("LblMusic"), QStringLiteral("ImgMusic"), ImgMusic,
                                120, 5340, 1160, 380, 7.5, true);
    LblShowOptions =
        building::button(FrameTazzle, QStringLiteral("LblShowOptions"), QStringLiteral("ImgShowOptions"),
                         ImgShowOptions, 1360, 5340, 1160, 380, 7.5, true);
}

void FormPuzzBoard::buildPlayFrame()
{
    FrameBoxes = panel(this, QStringLiteral("FrameBoxes"), 2980, 420, 5775, 5775, QColor(0xDD, 0xE3, 0xEE));
    FrameBoxes->hide();
    ImgPuzzPix = image(FrameBoxes, QStringLiteral("ImgPuzzPix"), 0, 0, 5775, 5775);
    ImgPuzzPix->hide();
    ShapePuzzBorder = new Shape(FrameBoxes, QStringLiteral("ShapePuzzBorder"), Shape::Kind::Rectangle);
    ShapePuzzBorder->setTransparent(false);
    ShapePuzzBorder->setBackColor(Qt::white);
    ShapePuzzBorder->setBorder(TitleBlue, 1);
    ShapePuzzBorder->hide();
    ShapePzzChx = new Shape(this, QStringLiteral("ShapePzzChx"));
    ShapePzzChx->setBorder(TitleBlue, 1);
    ShapePzzChx->hide();
    ImgPzzChx = image(this, QStringLiteral("ImgPzzChx"), 0, 0, 15, 15);
    ImgPzzChx->hide();
    // The tiles are indexed from 1 to 144, so 145 slots are made and slot 0 is never filled by
    // this loop.
    ImgFlip.resize(145);
    for (int k = 1; k <= 144; ++k) {
        ImgFlip[k] = new PuzzleTile(FrameBoxes, QStringLiteral("ImgFlip(%1)").arg(k));
        // Every tile starts hidden, 480 twips square, at the play frame's top-left corner.
        ImgFlip[k]->setTwGeometry(0, 0, 480, 480);
        ImgFlip[k]->hide();
    }
    Labelshowform2 = label(this, QStringLiteral("Labelshowform2"), 0, 0, 3880, 1080, 9.75, true);
    Labelshowform2->setAlign(Label::Align::Center);
    Labelshowform2->setWordWrap(true);
    Labelshowform2->hide();
}

void FormPuzzBoard::buildPanels()
{
    FrameOptions =
        panel(this, QStringLiteral("FrameOptions"), 8900, 420, 2900, 5900, QColor(0xF4, 0xF6, 0xFA));
    FrameOptions->hide();
    ImgHideOptions =
        image(FrameOptions, QStringLiteral("ImgHideOptions"), 2600, 60, 240, 240, QStringLiteral("ImgXoutA"));
    ImgHideOptions->setCursor(Qt::PointingHandCursor);
    LblPlayPuzz = label(FrameOptions, QStringLiteral("LblPlayPuzz"), 200, 600, 2500, 300, 10, true);
    LblPlayPuzz->setAlign(Label::Align::Center);
    LblPlayPuzz->setCursor(Qt::PointingHandCursor);
    LblPlayPuzz->setCaption(QStringLiteral("Jouer  PUZZLE"));
    LblAbout = label(FrameOptions, QStringLiteral("LblAbout"), 200, 1000, 2500, 300, 10, true);
    LblAbout->setAlign(Label::Align::Center);
    LblAbout->setCursor(Qt::PointingHandCursor);

    FrameQuit = panel(this, QStringLiteral("FrameQuit"), 380, 2340, 2180, 1320, Qt::white);
    FrameQuit->setBorder(TitleBlue, 1);
    FrameQuit->hide();
    ShapeGame = new Shape(FrameQuit, QStringLiteral("ShapeGame"));
    ShapeGame->hide();
    LabelPMG = label(FrameQuit, QStringLiteral("LabelPMG"), 80, 80, 2020, 560, 7, true);
    LabelPSG = label(FrameQuit, QStringLiteral("LabelPSG"), 80, 680, 2020, 560, 7, true);
    for (Label* l : {LabelPMG, LabelPSG}) {
        l->setWordWrap(true);
        l->setAlign(Label::Align::Left);
        l->setCursor(Qt::PointingHandCursor);
    }
    LblCntDwnEnd = label(FrameQuit, QStringLiteral("LblCntDwnEnd"), 360, 260, 1460, 560, 24, true);
    LblCntDwnEnd->setAlign(Label::Align::Center);
    LblCntDwnEnd->setForeColor(TitleBlue);
    LblCancel = label(FrameQuit, QStringLiteral("LblCancel"), 540, 880, 1100, 300, 9.75, true);
    LblCancel->setAlign(Label::Align::Center);
    LblCancel->setCaption(QStringLiteral("Cancel"));
    LblCancel->setCursor(Qt::PointingHandCursor);
}

void FormPuzzBoard::addValues()
{
    // Each value is a name with a getter that returns optional text. Only FaintPicture also takes
    // a setter.
    values_.add(QStringLiteral("PuzzleGame"),
                [this]() -> std::optional<QString> { return puzzleGameCode(program_.board.game); });
    values_.add(QStringLiteral("PuzzleLevel"),
                [this]() -> std::optional<QString> { return QString::number(program_.board.level); });
    values_.add(QStringLiteral("PuzzleDifficulty"),
                [this]() -> std::optional<QString> { return program_.board.difficultyTag(); });
    // Flags read as "-1" for true and "0" for false, and the FaintPicture setter takes the same
    // two texts.
    values_.add(QStringLiteral("PuzzleRunning"),
                [this]() -> std::optional<QString> { return program_.board.running ? "-1" : "0"; });
    // Setting it arranges the option as the player's click would, without remembering it.
    values_.add(
        QStringLiteral("FaintPicture"),
        [this]() -> std::optional<QString> { return program_.faintPicture ? "-1" : "0"; },
        [this](const QString& text) {
            // Any other text is refused. The setter returns false and leaves the option as it was.
            if (text != QLatin1String("-1") && text != QLatin1String("0"))
                return false;
            setFaintPicture(text == QLatin1String("-1"));
            return true;
        });
    values_.add(QStringLiteral("PuzzleEndCountdown"),
                [this]() -> std::optional<QString> { return QString::number(countdown_->count()); });
}

void FormPuzzBoard::load()
{
    // The window is resized before it is centred, so centreOnScreen works from the small opening
    // size.
    resizeTw(4800, 2775);
    game_.state.LargeScreen = ScreenInfo::largeScreen(game_.state.LargeScreen);
    centreOnScreen(0.21);
    program_.session.clear();
    // The tick count restarts from zero, so each load runs the set-up ticks from the first again.
    // The timer then calls setupTick at the constructor's 1500 interval.
    setupTick_ = 0;
    timerSetupz_->start();
    // The player need not wait out the opening: a click on the board, or on the splash behind it,
    // hurries it on.
    hurry_->arm({this, game_.window<Form2>()});
    // ApplyLanguage also re-applies the difficulty and faint-picture settings kept in program_.
    ApplyLanguage();
    // On a screen narrower than 800 pixels, the title shows the screen-size warning instead of the
    // game's name.
    const bool wide = ScreenInfo::sizePx().width() >= 800;
    LblPeriodTtl->setCaption(wide ? pick(game_.state.LanguageFlag, "Play Orvanto Jigsaw Mixer Game",
                                         "Jouer à Orvanto Jigsaw Mélangeur")
                                  : pick(game_.state.LanguageFlag, "Screen size must be at least 8oo x 600",
                                         "Écran doit être au moins à 8oo x 600"));
    LblLtsPlay->setCaption(pick(game_.state.LanguageFlag, "PUZZLE", "CASSE-TÊTE"));
    LblCongrats->tag = QStringLiteral("done");
    show();
    raise();
}

// Ticks 1, 2, 4 and 6 do nothing. Tick 3 dresses the board, tick 5 loads Form3, and tick 7 ends
// the opening. A count past 24 is set to 17, the timer stops and the press catcher is released.
void FormPuzzBoard::setupTick()
{
    ++setupTick_;
    if (setupTick_ > 24) {
        setupTick_ = 17;
        timerSetupz_->stop();
        hurry_->disarm();
        return;
    }
    switch (setupTick_) {
    case 3:
        game_.parts().puzzleBoardDressing().dressBoard();
        break;
    case 5:
        game_.load(QStringLiteral("Form3"));
        break;
    case 7: {
        if (Form2* about = game_.window<Form2>())
            about->endSplash();
        game_.sound().playEffect(QStringLiteral("ZelFrmz"));
        // Stopping the timer here also ends hurryOpening's loop, which runs only while the timer
        // is enabled.
        timerSetupz_->stop();
        hurry_->disarm();
        timerSetupz_->tag = QStringLiteral("fresh");
        LblPeriodTtl->setCaption(QStringLiteral("Orvanto Tazzlepack"));
        // A level of 0 means none chosen yet. The first level is then taken from firstPuzzleLevel,
        // given the box size for SmallBox at level 1 and the game's random source.
        if (program_.board.level == 0)
            program_.board.level = firstPuzzleLevel(boxSizeForLevel(SmallBox, 1), game_.random());
        // The level is applied before play lays out the idle board, so the layout works with it.
        applyLevel(program_.board.level, false);
        play();
        break;
    }
    default:
        break;
    }
}

// Pressing at tick 2 runs ticks 3 to 7 here back to back. The board is dressed, Form3 loads and
// play starts, all before the press returns, and the press goes no further.
void FormPuzzBoard::hurryOpening()
{
    // Each pass is one set-up tick without its wait; the last one stops the timer. The count is
    // bounded as the timer's own is.
    for (int guard = 0; guard < 25 && timerSetupz_->enabled(); ++guard)
        setupTick();
}

void FormPuzzBoard::play()
{
    const qint16 lang = game_.state.LanguageFlag;
    game_.sound().startButtonTune(MusicContext::Jigsaw);
    LblMusic->setToolTip(pick(lang, "OFF", "Arret"));
    ImgLtsPlay->hide();
    LblLtsPlay->hide();
    FrameOptions->hide();
    // The opening picture, its caption and the options panel are hidden first, so the idle layout
    // starts from the full board only.
    idleLayout();
    LblPeriodTtl->setCaption(puzzleBoardTitle(program_.board.game, lang, false));
    FrameTazzle->show();
    FrameBoxes->show();
    // The backdrop covers the screen and is lowered beneath everything, then the board is raised
    // back above it.
    if (Form3* backdrop = game_.window<Form3>()) {
        backdrop->coverScreen();
        backdrop->show();
        backdrop->lower();
        raise();
    }
    // The greeting depends on the language and on a draw from the game's random source.
    LblCongrats->setCaption(puzzleGreeting(PuzzleGame::Mixer, lang, game_.random().draw(12), true));
}

void FormPuzzBoard::unload()
{
    // All three timers stop and the press catcher is released first, so no tick or press reaches
    // the board while its tiles, session, notice and values are cleared.
    timerSetupz_->stop();
    hurry_->disarm();
    timerComet_->stop();
    tiles_->clear();
    program_.session.clear();
    notice_->windowUnloading();
    countdown_->timer().stop();
    values_.clear();
    // Closing on its own (the countdown), the board hands back to the main board.
    if (game_.state.QuitFlag != QLatin1String("QuitAll")) {
        Form2* about = game_.window<Form2>();
        // The start window is switched back only when its marker reads TazzlePlaying. On QuitAll
        // nothing is handed back.
        if (about && about->switchMarker() == QLatin1String("TazzlePlaying"))
            about->PuzzAndFlipSwitch();
    }
}

// Every caption here is chosen with pick by LanguageFlag, between an English and a French text.
void FormPuzzBoard::ApplyLanguage()
{
    const qint16 lang = game_.state.LanguageFlag;
    LblNamePlyr->setCaption(pick(lang, "Game  Choices", "Choix de Jeux"));
    LabelPMG->setCaption(
        pick(lang,
             "            Puzzle     Mixer     Game                     place puzzle pieces together.   "
             "            Click here to play this game",
             "     Jeu  Casse-Tête  Mélangeur               assembler toutes les pièces.             "
             "   Clicker ici pour jouer ce jeu"));
    LabelPSG->setCaption(
        pick(lang,
             "         Puzzle   Scrambler   Game                  guess where pieces belong.        "
             "         Click here to play this game",
             "       Jeu  Casse-Tête  Brouilleur                  deviner où vont les pièces        "
             "           Clicker ici pour jouer ce jeu"));
    Combo1->setToolTip(pick(lang, "# of Pieces", "# de Pièces"));
    LblDifficulty[0]->setCaption(pick(lang, "Easy", "Facile"));
    LblDifficulty[1]->setCaption(pick(lang, "Difficult", "Difficile"));
    chkFaintPicture_->setCaption(pick(lang, "Faint Picture", "Image en Filigrane"));
    chkFaintPicture_->setToolTip(pick(lang, "The picture faintly inside the frame, where the pieces go",
                                      "L'image en filigrane dans le cadre, là où vont les pièces"));
    LblBegin->setCaption(pick(lang, "BEGIN", "Débuter"));
    LblJigQuit->setCaption(pick(lang, "End", "FIN"));
    LblJigQuit->setToolTip(pick(lang, "Quit Puzzle", "casse-tête"));
    LblSaver->setCaption(pick(lang, "Save", "Sauver"));
    ImgCloseWndw->setToolTip(pick(lang, "Exit Game", "Quitter Jeu"));
    LblMusic->setCaption(pick(lang, "Music", "Musique"));
    LblShowOptions->setCaption(QStringLiteral("Options"));
    LblAbout->setCaption(pick(lang, "About", "À-Propos"));
    LblTazzle->setCaption(puzzleGameTitle(lang));
    LblTazzle2->setCaption(puzzleGameSubtitle(program_.board.game, lang));
    // This ends by re-applying the difficulty and faint-picture state from program_, so those
    // controls match it under the new captions.
    setDifficulty(program_.board.difficult);
    setFaintPicture(program_.faintPicture);
}

void FormPuzzBoard::ShowNotice(NoticeScheme scheme, const QString& shortText, const QString& infoText)
{
    // The scheme is kept in lastScheme_ before the notice line shows the short and info texts.
    lastScheme_ = scheme;
    notice_->show(scheme, shortText, infoText);
}

} // namespace tz
