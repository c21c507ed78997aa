// Opening the update window over the board, from an about panel's "Verify Recent Version".
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "platform/DataFolder.h"
#include "platform/Shell.h"
#include "update/FrmUpdate.h"

namespace tz
{

void Game::loadUpdate()
{
    if (update_) {
        update_->raise();
        return;
    }
    UpdateHost host{clock_,
                    network(),
                    update,
                    UpdateSite::built(),
                    state.VersionNow,
                    DataFolder::path(),
                    [this] { return state.LanguageFlag; },
                    [this] { return state.PlayerName; },
                    [](const QString& url) { openWebPage(url); },
                    [this](bool overButton) {
                        request(overButton ? QStringLiteral("button face Update")
                                           : QStringLiteral("button face rest"));
                    },
                    [this] { unloadUpdate(); }};
    update_ = new FrmUpdate(*stage_, std::move(host));
    state.UpdateLoaded = -1;

    std::optional<FrmUpdate::BoardArea> over;
    if (Form1* board = form1_) {
        const Control* boxes = board->FrameBoxes;
        over = FrmUpdate::BoardArea{board->twLeft(), board->twTop(),   boxes->twLeft(),
                                    boxes->twTop(),  boxes->twWidth(), boxes->twHeight()};
    }
    update_->open(over);
    // The about panel and its window step aside.
    if (Form2* about = form2_) {
        about->FrameAbout->hide();
        about->hide();
    }
    if (sound_)
        sound_->updateWindowTune(update.SiteVersion != state.VersionNow);
    // The window takes the look of the board it shows over.
    if (form1_)
        request(QStringLiteral("dress frmUpdate from Form1"));
    update_->applyLanguage();
}

} // namespace tz
