#include "app/Form2.h"

#include "app/AboutPanel.h"

#include "app/FrmPeriod.h"

#include "app/CaptionPass.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "app/PlayAreaPanel.h"
#include "app/UpdateWindow.h"
#include "app/WindowFramePanel.h"
#include "app/core/Captions.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "scores/ui/RulesPanel.h"
#include "scores/ui/ScoreBoardPanel.h"

namespace tz
{

Form2::Form2(Game& game)
    : Form(game.stage(), QStringLiteral("Form2")), game_(game),
      timerAbout_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerAbout"), 5000))
{
    registerTimer(timerAbout_.get());
    // The scenery heard the new size first (it listens from the game's installation on, before any
    // window loads) and has centred the main window, which placeOverBoard reads.
    connect(&ScreenInfo::watch(), &ScreenWatch::sizeChanged, this, [this](QSize) { followScreen(); });
    resizeTw(3320, 3620);

    about_ = std::make_unique<AboutPanel>(this, game_.ask());
    about_->onGetVersion = [this] {
        // The board waits while the update window is open.
        if (Form1* board = game_.window<Form1>())
            board->setEnabled(false);
        openUpdateWindow(game_);
    };

    FrameInstruct = new Panel(this, QStringLiteral("FrameInstruct"));
    FrameInstruct->setTwGeometry(0, 0, 5540, 5540);
    FrameInstruct->hide();
    ImgFrameInstrBckpic = new Image(FrameInstruct, QStringLiteral("ImgFrameInstrBckpic"));
    ImgFrameInstrBckpic->setTwGeometry(0, 0, 5540, 5540);
    Label34 = new Label(this, QStringLiteral("Label34"));
    Label34->hide();

    const PanelHost host{*this,
                         [this] { return game_.state.LanguageFlag; },
                         [this](const QString& effect) { SonsHear(effect); },
                         [this](bool on) {
                             if (Form1* board = game_.window<Form1>())
                                 board->setEnabled(on);
                         },
                         [this] { placeOverBoard(); },
                         [this] {
                             if (Form1* board = game_.window<Form1>())
                                 board->frame().showUpdateBanner(false);
                         },
                         [this] { hidePanels(); }};
    rules_ = std::make_unique<RulesPanel>(host, FrameInstruct, ImgFrameInstrBckpic);
    scoreBoard_ = std::make_unique<ScoreBoardPanel>(host);

    // The panel over the board need not be waited out: a click on it closes it at once.
    about_->hideOnTimeOrClick(*this, *timerAbout_, [this] { aboutTimeUp(); });
}

void Form2::aboutTimeUp()
{
    timerAbout_->stop();
    if (about_->holdWhileAimedAt([this] { aboutTimeUp(); }))
        return;
    // The panel hides; the board takes the mouse again unless the update window still needs it.
    about_->FrameAbout->hide();
    hide();
    Form1* board = game_.window<Form1>();
    const bool updateLoaded = game_.isLoaded(QStringLiteral("frmUpdate"));
    if (board)
        board->frame().showUpdateBanner(updateLoaded);
    if (!updateLoaded && board)
        board->setEnabled(true);
}

Form2::~Form2() = default;

Timer& Form2::TimerAbout()
{
    return *timerAbout_;
}

void Form2::SonsHear(const QString& soundName)
{
    game_.sound().playEffect(soundName);
}

void Form2::load()
{
    // Every text of the panel is in place before it first reaches the screen, so the splash's
    // first frame is whole.
    applyLanguage();
    showSplash();
    setEnabled(false);
    raise();
    game_.showSplashNow();
    game_.openSound();
    game_.load(QStringLiteral("FrmPeriod"));
    game_.load(QStringLiteral("Form1"));
}

void Form2::unload()
{
    game_.sound().shutdown();
}

void Form2::applyFirstTimeLayout()
{
    about_->applyFirstTimeLayout(timerAbout_->tag);
}

void Form2::setPanelColours(const QColor& back, const QColor& lines, int lineEndY)
{
    setBackColor(back);
    about_->setColours(back, lines, lineEndY);
}

void Form2::showSplash()
{
    about_->holdWhileAimedAt(nullptr);
    applyFirstTimeLayout();
    setPanelColours(Qt::white, Qt::white, 3160);
    resizeTw(3320, 3620);
    about_->FrameAbout->moveTw(200, 200);
    hidePanels();
    about_->FrameAbout->show();
    placement_ = Placement::Splash;
    centreOnScreen(0.11);
    setCaption(pick(game_.state.LanguageFlag, "About Tazzlepack", "À-Propos Tazzlepack"));
    show();
    raise();
}

void Form2::hidePanels()
{
    about_->FrameAbout->hide();
    FrameInstruct->hide();
    scoreBoard_->frame()->hide();
}

void Form2::endSplash()
{
    if (!isHidden())
        hide();
    setEnabled(true);
    about_->FrameAbout->hide();
    setPanelColours(buttonFace(), buttonFace(), 3120);
}

void Form2::applyLanguage()
{
    const qint16 lang = game_.state.LanguageFlag;
    applyFixedCaptions(*this, lang);
    about_->applyLanguage(lang, game_.state.VersionNow);
    setCaption(pick(lang, "About Tazzlepack", "À-Propos Tazzlepack"));
    rules_->applyLanguage(lang);
    scoreBoard_->applyLanguage(lang);
}

} // namespace tz

namespace tz
{

void Form2::showFromMainBoard()
{
    Form1* board = game_.window<Form1>();
    if (!board)
        return;
    applyFirstTimeLayout();
    // The version query names the game of the about panel opened last.
    game_.update.AboutGameName = board->ActiveGameTag();
    board->setEnabled(false);
    setPanelColours(Qt::white, buttonFace(), 3120);
    about_->showWhiteBar();
    resizeTw(3360, 3620);
    about_->FrameAbout->moveTw(200, 200);
    hidePanels();
    about_->FrameAbout->show();
    placeOverBoard();
    setCaption(pick(game_.state.LanguageFlag, "About Tazzlepack", "À-Propos Tazzlepack"));
    presentAboutWindow(*this, *about_, *timerAbout_);
    SonsHear(QStringLiteral("ZelMNU"));
}

} // namespace tz

namespace tz
{

void Form2::followScreen()
{
    if (placement_ == Placement::OverBoard)
        placeOverBoard();
    else
        centreOnScreen(0.11);
}

void Form2::placeOverBoard()
{
    placement_ = Placement::OverBoard;
    centreOnScreen(0.11);
    Form1* board = game_.window<Form1>();
    if (!board)
        return;
    // Over the board's boxes: centred on them where they are larger than the window.
    const Control* boxes = &board->playArea().boxesFrame();
    int left = twLeft();
    int top = twTop();
    if (boxes->twWidth() > twWidth()) {
        const int l = board->twLeft() + boxes->twLeft() + 300;
        const int v = roundEven((boxes->twWidth() - twWidth()) / 2.0 + l);
        if (v > 0)
            left = v;
    }
    if (boxes->twHeight() > twHeight()) {
        const int v =
            roundEven((boxes->twHeight() - twHeight()) / 2.0 + board->twTop() + boxes->twTop() + 300);
        if (v > 0)
            top = v;
    }
    moveTw(left, top);
}

} // namespace tz

namespace tz
{

QString Form2::switchMarker() const
{
    return ImgFrameInstrBckpic->tag;
}

void Form2::setSwitchMarker(const QString& marker)
{
    ImgFrameInstrBckpic->tag = marker;
}

void Form2::PuzzAndFlipSwitch()
{
    const QString marker = switchMarker();
    const bool toPuzzle = marker == QLatin1String("PuzzlePlaying");
    if (!toPuzzle && marker != QLatin1String("TazzlePlaying"))
        return;
    const QString board = toPuzzle ? QStringLiteral("FormPuzzBoard") : QStringLiteral("Form1");
    if (!toPuzzle) {
        // The chooser and the play surface go with the puzzle board, silently.
        game_.unload(QStringLiteral("Frm2PuzzPix"));
        game_.unload(QStringLiteral("FormPuzzShapes"));
    }
    if (Form* coming = game_.window(board)) {
        coming->show();
        coming->setEnabled(true);
        coming->raise();
        return;
    }
    // The board to come loads: the about panel stands in for it meanwhile.
    showSplash();
    setEnabled(true);
    setSwitchMarker({});
    game_.load(board);
}

} // namespace tz
