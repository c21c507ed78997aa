/*
 * Builds FrameQuit with its dial, digit and Cancel button, and runs the close countdown through a
 * CloseCountdown. closingCountdownSteps turns each count into digit, sound and quit steps.
 * closeClicked starts the count, places the panel on the board or on the start window, and puts a
 * drawn farewell sentence on the window's info line, moving that line onto the start window when
 * the board is hidden. cancel and putFarewellBack undo this. The running count is published as the
 * "EndCountdown" value; windowUnloading stops the timer and drops that value.
 */
#include "app/ClosingCountdownPanel.h"

#include "app/Building.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "app/NoticeLine.h"
#include "app/PlayAreaPanel.h"
#include "app/WindowFramePanel.h"
#include "platform/Texts.h"

namespace tz
{

namespace
{
// Where the dial and the farewell line stand on the start window (twips): the dial over the
// description, the line under it on a band of its own across the window, above the copyright line.
constexpr int StartWindowDialTop = 880;
const QRect StartWindowLine(0, 1960, 4800, 440);

// The three farewell lines, English and French, by the draw 1..6.
QString farewellLine(int r, qint16 lang)
{
    // The draw maps to different sentences in the two languages: in French 2 and 4 give the first,
    // 1 and 3 the second, 5 and 6 the third; in English 2 and 5, 3 and 4, and 1 and 6.
    if (lang == French) {
        switch (r) {
        case 2:
        case 4:
            return QStringLiteral(
                "Vous avez quelques secondes pour changer d'avis avant que le Jeu ne cesse");
        case 1:
        case 3:
            return QStringLiteral(
                "Le Jeu se terminera dans quelques secondes, pousser le bouton Annuler si vous "
                "changer d'avis");
        default:
            return QString::fromUtf8(
                "Quelques secondes avant que le Jeu ne cesse pour vérifier si vous voulez "
                "vraiment quitter");
        }
    }
    switch (r) {
    case 2:
    case 5:
        return QStringLiteral("You have a few seconds to change your mind before the Game Ends");
    case 3:
    case 4:
        return QStringLiteral("The Game Will End in a few seconds, push Cancel button to change your mind");
    default:
        return QStringLiteral(
            "A few seconds left before the Game Ends to verify if you really wish to leave");
    }
}
} // namespace

ClosingCountdownPanel::ClosingCountdownPanel(Game& game, Form1& window)
    : game_(game), window_(window), countdown_(game.clock()), values_(game.values())
{
    using namespace building;
    window.registerTimer(&countdown_.timer());
    // The panel starts hidden in the board frame at top 6000; cancel returns it to that top.
    FrameQuit = panel(&window.playArea().boxesFrame(), QStringLiteral("FrameQuit"), 2370, 6000, 1040, 1040,
                      Qt::white);
    FrameQuit->setTransparent(true);
    FrameQuit->hide();
    ImgCDtime =
        image(FrameQuit, QStringLiteral("ImgCDtime"), 0, 0, 1040, 1040, QStringLiteral("Form1.ImgCDtime"));
    LblCntDwnEnd = label(FrameQuit, QStringLiteral("LblCntDwnEnd"), 360, 180, 420, 480, 15.75, true);
    LblCntDwnEnd->setForeColor(Qt::red);
    LblCntDwnEnd->setCaption(QStringLiteral("5"));
    LblCntDwnEnd->setAlign(Label::Align::Center);
    ImgCancel =
        image(FrameQuit, QStringLiteral("ImgCancel"), 220, 760, 600, 240, QStringLiteral("Form1.ImgCancel"));
    LblCancel = label(FrameQuit, QStringLiteral("LblCancel"), 220, 780, 600, 220, 8.25);
    LblCancel->setCaption(QStringLiteral("Cancel"));
    LblCancel->setAlign(Label::Align::Center);
    LblCancel->setForeColor(TitleBlue);
    LblCancel->setCursor(Qt::PointingHandCursor);
    LblCancel->setFace(ImgCancel);

    LblCancel->onClick = [this] { cancel(); };
    // Cancel turns bold under the pointer. Moving over its picture or the frame unbolds it as well
    // as leaving it.
    alsoOnMove(LblCancel, [this] { LblCancel->setBold(true); });
    alsoOnLeave(LblCancel, [this] { LblCancel->setBold(false); });
    for (Control* c : std::initializer_list<Control*>{ImgCancel, FrameQuit})
        alsoOnMove(c, [this] { LblCancel->setBold(false); });
    // The quit flag "QuitAll" is set before the windows close; Form1::unload reads it to skip
    // handing a puzzle switch to Form2.
    closingCountdownSteps(
        game_, window_, countdown_, LblCntDwnEnd,
        [this] {
            game_.state.QuitFlag = QStringLiteral("QuitAll");
            game_.quitAllWindows();
        },
        // Centred on the dial.
        [this] { LblCntDwnEnd->moveTw((FrameQuit->twWidth() - LblCntDwnEnd->twWidth()) / 2, 260); });
    // Read-only value: no setter is given, so the count can be read but not changed through the
    // values.
    values_.add(QStringLiteral("EndCountdown"),
                [this]() -> std::optional<QString> { return QString::number(countdown_.count()); });
}

void ClosingCountdownPanel::windowUnloading()
{
    // Stopping the timer first means no count step runs against a window being unloaded.
    countdown_.timer().stop();
    values_.clear();
}

void ClosingCountdownPanel::closeClicked()
{
    window_.playEffect(QStringLiteral("ZelDNZ"));
    // The click sound plays every time, but a second click during a count changes neither the
    // drawn sentence nor the panel's place.
    if (countdown_.running())
        return;
    farewellDraw_ = game_.random().draw(6);
    countdown_.begin();
    // The digit is reset and hidden for the new count; the count step shows it again from 5 down.
    LblCntDwnEnd->setCaption(QStringLiteral("5"));
    // The digit shows from five on, so each digit stands for one second.
    LblCntDwnEnd->hide();
    // On the game window the panel is centred on the board; before PLAY it stands on the start
    // window, where the player sees it and can cancel, above its farewell line.
    const bool onBoard = window_.playArea().shown();
    Control* host = onBoard ? static_cast<Control*>(&window_.playArea().boxesFrame()) : &window_;
    // The panel is reparented only when the host changes between the board and the start window.
    if (FrameQuit->parentWidget() != host)
        FrameQuit->setParent(host);
    // On the board the panel is centred vertically. For a host 3000 twips high: (3000 - 1040) / 2
    // = 980.
    const int top = onBoard ? (host->twHeight() - FrameQuit->twHeight()) / 2 : StartWindowDialTop;
    int left = FrameQuit->twLeft();
    // The left is centred only when the host is wider than the panel; otherwise the panel keeps
    // its current left.
    if (host->twWidth() > FrameQuit->twWidth())
        left = (host->twWidth() - FrameQuit->twWidth()) / 2;
    FrameQuit->moveTw(left, top);
    FrameQuit->show();
    FrameQuit->raise();
    showFarewell();
}

void ClosingCountdownPanel::showFarewell()
{
    Label* line = window_.frame().infoLine();
    line->setCaption(farewellLine(farewellDraw_, game_.state.LanguageFlag));
    if (window_.playArea().shown()) {
        line->show();
        return;
    }
    farewellOnStartWindow_ = true;
    // The line's game-window geometry is saved before the move, so putFarewellBack can restore it
    // exactly.
    gameWindowLine_ = QRect(line->twLeft(), line->twTop(), line->twWidth(), line->twHeight());
    line->setTwGeometry(StartWindowLine.left(), StartWindowLine.top(), StartWindowLine.width(),
                        StartWindowLine.height());
    line->setWordWrap(true);
    line->setVCenter(true);
    line->setTransparent(false);
    line->setBackColor(Qt::white);
    line->show();
    line->raise();
}

void ClosingCountdownPanel::putFarewellBack()
{
    Label* line = window_.frame().infoLine();
    // Only a line moved to the start window is restored. Either way the notice line is hidden
    // unless it has a notice of its own.
    if (farewellOnStartWindow_) {
        line->setTwGeometry(gameWindowLine_.left(), gameWindowLine_.top(), gameWindowLine_.width(),
                            gameWindowLine_.height());
        line->setWordWrap(false);
        line->setVCenter(false);
        line->setTransparent(true);
        farewellOnStartWindow_ = false;
    }
    window_.notice().hideInfoLineIfIdle();
}

void ClosingCountdownPanel::applyLanguage(qint16 languageFlag)
{
    // Only a running count rewrites the info line, keeping the same draw; otherwise the line is
    // left to the notices.
    if (countdown_.running())
        window_.frame().infoLine()->setCaption(farewellLine(farewellDraw_, languageFlag));
}

void closingCountdownSteps(Game& game, Form& window, CloseCountdown& countdown, Label* digit,
                           std::function<void()> atZero, std::function<void()> eachTick)
{
    // Tracing the counts: 6 sets the digit but keeps it hidden and silent. Each of 5 to 1 shows
    // the digit, runs eachTick, then plays the tick. 0 disables the window and calls atZero.
    // Counts above 6 do nothing.
    countdown.onCount = [&game, &window, digit, atZero, eachTick](int count) {
        if (count >= 1 && count <= 6) {
            digit->setCaption(QString::number(count));
            if (count <= 5)
                digit->show();
        }
        if (count == 0) {
            // The window stops taking clicks before atZero, so Cancel cannot be pressed while the
            // windows close.
            window.setEnabled(false);
            atZero();
            return;
        }
        if (count <= 5) {
            if (eachTick)
                eachTick();
            game.sound().playEffect(QStringLiteral("ZelZoomCrd"));
        }
    };
}

void ClosingCountdownPanel::cancel()
{
    countdown_.cancel();
    FrameQuit->hide();
    // Back to its build top of 6000 while hidden; the next closeClicked places it again.
    FrameQuit->setTwTop(6000);
    LblCancel->setBold(false);
    putFarewellBack();
}

} // namespace tz
