#include "app/Form2.h"

#include "app/FrmPeriod.h"

#include "app/CaptionPass.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "app/UpdateWindow.h"
#include "app/core/Captions.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Shell.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "scores/ui/RulesPanel.h"
#include "scores/ui/ScoreBoardPanel.h"
#include "update/core/UpdateSite.h"

#include <QCoreApplication>
#include <QEvent>

namespace tz
{

namespace
{
const QColor LinkGrey = fromBgr(0x808080);
const QColor LinkBlue = fromBgr(0xFF0000);
const QColor TitleBlue = fromBgr(0x7B4E35);
} // namespace

Form2::Form2(Game& game)
    : Form(game.stage(), QStringLiteral("Form2")), game_(game),
      timerAbout_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerAbout"), 5000))
{
    registerTimer(timerAbout_.get());
    resizeTw(3320, 3620);

    FrameAbout = new Panel(this, QStringLiteral("FrameAbout"));
    FrameAbout->setTwGeometry(200, 200, 2960, 3220);
    FrameAbout->setBackColor(Qt::white);

    ImgFrameAboutBckpic = new Image(FrameAbout, QStringLiteral("ImgFrameAboutBckpic"));
    ImgFrameAboutBckpic->setTwGeometry(0, 0, 2960, 3220);
    ImgFrameAboutBckpic->setLibraryPicture(QStringLiteral("Form2.ImgFrameAboutBckpic"));

    ImgNow = new Image(FrameAbout, QStringLiteral("ImgNow"));
    ImgNow->setTwGeometry(-160, 120, 3000, 2940);
    ImgNow->setLibraryPicture(QStringLiteral("Form2.ImgNow"));
    ImgNow->setPictureOpacity(0.22); // a watermark behind the panel's texts

    ImgAbtTop = new Image(FrameAbout, QStringLiteral("ImgAbtTop"));
    ImgAbtTop->setTwGeometry(100, 160, 2760, 300);
    ImgAbtTop->setLibraryPicture(QStringLiteral("Form2.ImgAbtTop"));

    auto centred = [this](const char* name, int l, int t, int w, int h) {
        auto* lbl = new Label(FrameAbout, QString::fromLatin1(name));
        lbl->setTwGeometry(l, t, w, h);
        lbl->setAlign(Label::Align::Center);
        return lbl;
    };
    // Layout places; the panel's first showing moves them 160 twips right and down.
    Label30 = centred("Label30", -60, 340, 2600, 300);
    Label30->setFontSpec(QStringLiteral("Arial"), 12, true);
    Label30->setForeColor(TitleBlue);

    LblVersionQ = centred("LblVersionQ", -60, 660, 2600, 260);
    LblVersionQ->setFontSpec(QStringLiteral("Arial"), 9);
    LblVersionQ->setForeColor(TitleBlue);

    ImgUpdater = new Image(FrameAbout, QStringLiteral("ImgUpdater"));
    ImgUpdater->setTwGeometry(160, 1020, 2160, 360);
    ImgUpdater->setLibraryPicture(QStringLiteral("Form2.ImgUpdater"));
    LabelGetVer = centred("LabelGetVer", 160, 1020, 2160, 360);
    LabelGetVer->setVCenter(true);

    ImgUpdater2 = new Image(FrameAbout, QStringLiteral("ImgUpdater2"));
    ImgUpdater2->setTwGeometry(160, 1480, 2160, 360);
    ImgUpdater2->setLibraryPicture(QStringLiteral("Form2.ImgUpdater2"));
    LblWebsitehome = centred("LblWebsitehome", 160, 1480, 2160, 360);
    LblWebsitehome->setVCenter(true);
    LblWebsitehome->setCaption(QUrl(UpdateSite::built().makerPage).host());
    LblWebsitehome->setCursor(Qt::PointingHandCursor);

    Label33 = centred("Label33", -60, 2090, 2600, 420);
    Label33->setFontSpec(QStringLiteral("Times New Roman"), 18, true);
    Label33->setForeColor(TitleBlue);
    LblOVXyear = centred("LblOVXyear", -60, 2520, 2600, 240);
    LblOVXyear->setCaption(QStringLiteral("© 2026"));
    LblOVXyear->setForeColor(TitleBlue);

    for (Label* link : {LabelGetVer, LblWebsitehome}) {
        link->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        link->setForeColor(LinkGrey);
        hookLink(link);
    }
    // Anywhere else on the panel the links turn grey again.
    for (Control* c :
         std::initializer_list<Control*>{FrameAbout, ImgFrameAboutBckpic, ImgNow, ImgAbtTop, Label30,
                                         LblVersionQ, Label33, LblOVXyear, ImgUpdater, ImgUpdater2}) {
        c->onMouseMove = [this](const MouseInfo&) {
            LabelGetVer->setForeColor(LinkGrey);
            LblWebsitehome->setForeColor(LinkGrey);
        };
    }
    LabelGetVer->onClick = [this] {
        // The board waits while the update window is open.
        if (Form1* board = game_.window<Form1>())
            board->setEnabled(false);
        LabelGetVer->setForeColor(LinkGrey);
        openUpdateWindow(game_);
    };
    LblWebsitehome->onClick = [this] {
        LblWebsitehome->setForeColor(LinkGrey);
        openWebPage(UpdateSite::built().makerPage);
    };

    Line1_1 = new Line(FrameAbout, QStringLiteral("Line1(1)"));
    Line1_1->setEnds(2880, 300, 2880, 3160);
    Line1_2 = new Line(FrameAbout, QStringLiteral("Line1(2)"));
    Line1_2->setEnds(-120, 3160, 3360, 3160);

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
                                 board->Labelshowform2->hide();
                         },
                         [this] { hidePanels(); }};
    rules_ = std::make_unique<RulesPanel>(host, FrameInstruct, ImgFrameInstrBckpic);
    scoreBoard_ = std::make_unique<ScoreBoardPanel>(host);

    timerAbout_->onTick = [this] {
        // The panel hides; the board takes the mouse again unless the update window still needs it.
        FrameAbout->hide();
        hide();
        const bool updateLoaded = game_.isLoaded(QStringLiteral("frmUpdate"));
        timerAbout_->stop();
        if (Form1* board = game_.window<Form1>(); board && (!aboutOwner_ || aboutOwner_ == board)) {
            board->Labelshowform2->setVisible(updateLoaded);
            if (!updateLoaded)
                board->setEnabled(true);
            return;
        }
        if (aboutOwner_) {
            if (Control* banner = aboutOwner_->control(QStringLiteral("Labelshowform2")))
                banner->hide();
            if (!updateLoaded)
                aboutOwner_->setEnabled(true);
        }
    };
}

Form2::~Form2() = default;

Timer& Form2::TimerAbout()
{
    return *timerAbout_;
}

void Form2::hookLink(Label* link)
{
    link->onMouseMove = [this, link](const MouseInfo&) {
        LabelGetVer->setForeColor(link == LabelGetVer ? LinkBlue : LinkGrey);
        LblWebsitehome->setForeColor(link == LblWebsitehome ? LinkBlue : LinkGrey);
    };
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
    // Every press reaches the game's filter first, even on the splash's disabled controls (which
    // neither take it nor pass it up).
    QCoreApplication::instance()->installEventFilter(this);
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
    if (timerAbout_->tag == QLatin1String("done"))
        return;
    for (Control* c :
         std::initializer_list<Control*>{Label30, LblVersionQ, ImgUpdater, LabelGetVer, ImgUpdater2,
                                         LblWebsitehome, Label33, LblOVXyear, ImgNow})
        c->moveTw(c->twLeft() + 160, c->twTop() + 160);
    ImgAbtTop->moveTw(100, 160);
    timerAbout_->tag = QStringLiteral("done");
}

void Form2::setPanelColours(const QColor& back, const QColor& lines, int lineEndY)
{
    setBackColor(back);
    FrameAbout->setBackColor(back);
    Line1_1->setEnds(2880, 300, 2880, lineEndY);
    Line1_2->setEnds(-120, lineEndY, 3360, lineEndY);
    Line1_1->setColor(lines);
    Line1_2->setColor(lines);
}

void Form2::showSplash()
{
    applyFirstTimeLayout();
    setPanelColours(Qt::white, Qt::white, 3160);
    resizeTw(3320, 3620);
    FrameAbout->moveTw(200, 200);
    hidePanels();
    FrameAbout->show();
    centreOnScreen(0.11);
    setCaption(pick(game_.state.LanguageFlag, "About Tazzlepack", "À-Propos Tazzlepack"));
    show();
    raise();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !isEnabled() &&
        FrameAbout->shown() && (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        if (Form1* board = game_.window<Form1>())
            board->hurryStartup();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void Form2::hidePanels()
{
    FrameAbout->hide();
    FrameInstruct->hide();
    scoreBoard_->frame()->hide();
}

void Form2::endSplash()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (!isHidden())
        hide();
    setEnabled(true);
    FrameAbout->hide();
    setPanelColours(buttonFace(), buttonFace(), 3120);
}

void Form2::applyLanguage()
{
    const qint16 lang = game_.state.LanguageFlag;
    applyFixedCaptions(*this, lang);
    LblVersionQ->setCaption(QStringLiteral("Version  ") + game_.state.VersionNow);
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
    // The version query names the game of the about panel opened last.
    game_.update.AboutGameName = board->ActiveGameTag();
    showForBoard(*board);
    placeOverBoard();
    setCaption(pick(game_.state.LanguageFlag, "About Tazzlepack", "À-Propos Tazzlepack"));
    startAboutTimer();
}

void Form2::showOverBoard(Form& board, const QRect& areaTwips, const QString& caption)
{
    game_.update.AboutGameName = QStringLiteral("Puzzle");
    showForBoard(board);
    centreOnScreen(0.11);
    placeOver(areaTwips);
    setCaption(caption);
    startAboutTimer();
}

void Form2::showForBoard(Form& board)
{
    aboutOwner_ = &board;
    applyFirstTimeLayout();
    board.setEnabled(false);
    setPanelColours(Qt::white, buttonFace(), 3120);
    if (!ImgAbtTop->setLibraryPicture(QStringLiteral("ImgBarWht1")))
        ImgAbtTop->setLibraryPicture(QStringLiteral("Form2.ImgAbtTop"));
    resizeTw(3360, 3620);
    FrameAbout->moveTw(200, 200);
    hidePanels();
    FrameAbout->show();
}

void Form2::startAboutTimer()
{
    show();
    setEnabled(true);
    raise();
    if (!timerAbout_->enabled()) {
        timerAbout_->setInterval(5000);
        timerAbout_->start();
    }
    SonsHear(QStringLiteral("ZelMNU"));
}

} // namespace tz

namespace tz
{

void Form2::placeOverBoard()
{
    centreOnScreen(0.11);
    Form1* board = game_.window<Form1>();
    if (!board)
        return;
    const Control* boxes = board->FrameBoxes;
    placeOver(QRect(board->twLeft() + boxes->twLeft(), board->twTop() + boxes->twTop(), boxes->twWidth(),
                    boxes->twHeight()));
}

void Form2::placeOver(const QRect& area)
{
    // Over the board's boxes: centred on them where they are larger than the window.
    int left = twLeft();
    int top = twTop();
    if (area.width() > twWidth()) {
        const int v = roundEven((area.width() - twWidth()) / 2.0 + area.left() + 300);
        if (v > 0)
            left = v;
    }
    if (area.height() > twHeight()) {
        const int v = roundEven((area.height() - twHeight()) / 2.0 + area.top() + 300);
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
