// The puzzle board's about panel, shown on the chooser's window: from the board's About label and
// 5 s after a finished puzzle. It hides itself after 5 s.
#include "puzzle/Frm2PuzzPix.h"

#include "app/AboutPanel.h"
#include "app/Game.h"
#include "app/UpdateWindow.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Texts.h"
#include "puzzle/FormPuzzBoard.h"

namespace tz
{

void Frm2PuzzPix::buildAbout()
{
    about_ = std::make_unique<AboutPanel>(this, game_.ask());
    about_->FrameAbout->hide();
    about_->onGetVersion = [this] {
        // The board waits while the update window is open.
        if (auto* board = game_.window<FormPuzzBoard>())
            board->setEnabled(false);
        openUpdateWindow(game_);
    };
    // The panel need not be waited out: a click on it closes it at once, as its five seconds would.
    about_->hideOnTimeOrClick(*this, *timerAbout_, [this] { aboutTick(); });
}

void Frm2PuzzPix::showAbout()
{
    auto* board = game_.window<FormPuzzBoard>();
    const qint16 lang = game_.state.LanguageFlag;
    // The version query names the game of the about panel opened last.
    game_.update.AboutGameName = program_.board.game == PuzzleGame::Scrambler
                                     ? QStringLiteral("Puzzle Scrambler")
                                     : QStringLiteral("Puzzle Mixer");
    chooserOpen_ = chooserOpen_ || (!isHidden() && FramePuzzleOps->shown());
    about_->applyFirstTimeLayout(timerAbout_->tag);
    about_->applyLanguage(lang, game_.state.VersionNow);
    if (board)
        board->setEnabled(false);
    setBackColor(Qt::white);
    about_->setColours(Qt::white, buttonFace(), 3120);
    about_->showWhiteBar();
    // The window shows nothing else while the panel is up.
    FramePuzzleOps->hide();
    resizeTw(3360, 3620);
    about_->FrameAbout->moveTw(200, 200);
    about_->FrameAbout->show();
    about_->FrameAbout->raise();
    Form* surface = game_.window(QStringLiteral("FormPuzzShapes"));
    if (surface && surface->shown()) {
        moveTw(surface->twLeft() + (surface->twWidth() - twWidth()) / 2,
               surface->twTop() + (surface->twHeight() - twHeight()) / 2);
    } else {
        placeOverBoard();
    }
    setCaption(pick(lang, "About Jigsaw Mixer Game", "À-Propos Jigsaw Mélangeur"));
    presentAboutWindow(*this, *about_, *timerAbout_);
    game_.sound().playEffect(QStringLiteral("ZelMNU"));
}

void Frm2PuzzPix::aboutTick()
{
    timerAbout_->stop();
    if (about_->holdWhileAimedAt([this] { aboutTick(); }))
        return;
    about_->FrameAbout->hide();
    hide();
    if (auto* board = game_.window<FormPuzzBoard>()) {
        if (!game_.isLoaded(QStringLiteral("frmUpdate")))
            board->setEnabled(true);
    }
    // A chooser that was open when the panel came up is there again, as it was.
    if (chooserOpen_) {
        chooserOpen_ = false;
        FramePuzzleOps->show();
        if (fileView_)
            showFileView();
        else
            showLibraryView();
        setCaption(pick(game_.state.LanguageFlag, "Puzzle Images", "Casse-Tête Images"));
        show();
        raise();
    }
}

void showPuzzleBoardAbout(Game& game)
{
    auto* chooser = qobject_cast<Frm2PuzzPix*>(game.load(QString::fromLatin1(Frm2PuzzPix::WindowName)));
    if (chooser)
        chooser->showAbout();
}

} // namespace tz
