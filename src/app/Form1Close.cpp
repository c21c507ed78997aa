// Leaving the game from the main window: the close box starts a five-second count with a Cancel
// button; at zero every window closes.
#include "app/Form1.h"

#include "app/Game.h"
#include "platform/Texts.h"

namespace tz {

namespace {
// The three farewell lines, English and French, by the draw 1..6.
QString farewellLine(int r, qint16 lang)
{
    // The same draw picks different lines by language: a draw of 4 gives the French "quelques
    // secondes pour changer d'avis" line but the English "push Cancel" line, and any draw outside
    // the listed cases falls to each language's default line.
    if (lang == French) {
        switch (r) {
        case 2:
        case 4:
            return QStringLiteral("Vous avez quelques secondes pour changer d'avis avant que le Jeu ne cesse");
        case 1:
        case 3:
            return QStringLiteral("Le Jeu se terminera dans quelques secondes, pousser le bouton Annuler si vous "
                                  "changer d'avis");
        default:
            return QString::fromUtf8("Quelques secondes avant que le Jeu ne cesse pour vérifier si vous voulez "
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
        return QStringLiteral("A few seconds left before the Game Ends to verify if you really wish to leave");
    }
}
}  // namespace

void Form1::closeClicked()
{
    // The sound plays on every click, even one that only meets a running count.
    playEffect(QStringLiteral("ZelDNZ"));
    // From the start window the count cannot be cancelled.
    if (!state().closeCanBeCancelled())
        setEnabled(false);
    // A click while the count runs keeps the count as it is; the disabling above has already
    // happened by then.
    if (countdown_->running())
        return;
    Lblinfo->setCaption(farewellLine(game_.random().draw(6), game_.state.LanguageFlag));
    countdown_->begin();
    LblCntDwnEnd->setCaption(QStringLiteral("5"));
    // FrameQuit is centred on FrameBoxes: with FrameBoxes 5775 twips wide and a FrameQuit 3000
    // wide, left is (5775 - 3000) / 2 = 1387; where FrameBoxes is no wider, FrameQuit keeps its
    // left.
    const int top = (FrameBoxes->twHeight() - FrameQuit->twHeight()) / 2;
    int left = FrameQuit->twLeft();
    if (FrameBoxes->twWidth() > FrameQuit->twWidth())
        left = (FrameBoxes->twWidth() - FrameQuit->twWidth()) / 2;
    FrameQuit->moveTw(left, top);
    FrameQuit->show();
    FrameQuit->raise();
    countdown_->onCount = [this](int count) { countdownStep(count); };
}

void Form1::countdownStep(int count)
{
    // A count of 6 only updates the caption; the label shows from 5 down.
    if (count >= 1 && count <= 6) {
        LblCntDwnEnd->setCaption(QString::number(count));
        if (count <= 5)
            LblCntDwnEnd->show();
    }
    // At zero the window is disabled before every window closes, and the return skips the tick
    // sound.
    if (count == 0) {
        setEnabled(false);
        game_.state.QuitFlag = QStringLiteral("QuitAll");
        game_.quitAllWindows();
        return;
    }
    if (count <= 5) {
        LblCntDwnEnd->moveTw(360, 260);
        playEffect(QStringLiteral("ZelZoomCrd"));
    }
}

void Form1::cancelClicked()
{
    countdown_->cancel();
    FrameQuit->hide();
    // Parked at top 6000 until closeClicked places it again.
    FrameQuit->setTwTop(6000);
    LblCancel->setBold(false);
    // Lblinfo stays up while a notice runs, since ShowNotice uses that label too.
    if (!notice_->running())
        Lblinfo->hide();
}

}  // namespace tz
