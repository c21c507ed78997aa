// Opening the update window over the board, from an about panel's "Verify Recent Version".
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "platform/DataFolder.h"
#include "platform/Shell.h"
#include "update/FrmUpdate.h"

namespace tz
{

namespace
{
scenery::BoardLook boardLook(const Form1& b)
{
    scenery::BoardLook look;
    look.family = b.ImgBtnChoice->tag;
    look.buttonPicture = b.ImgBtnChoice->pictureName();
    look.barPicture = b.ImgBottom->pictureName();
    look.titleColour = b.LblPeriodTtl->foreColor();
    look.panelColour = b.FrameTazzle->backColor();
    look.playFace = b.ImgBegin->pictureName();
    look.playCaption = b.LblBegin->foreColor();
    look.textColour = b.LblColorChoice->foreColor();
    look.accentColour = b.LblColorChoice->backColor();
    look.tubeName = b.PicTube1->tag;
    look.tubesCrossTiled = b.ImgTube2->tag == QLatin1String("Xtiled");
    return look;
}
} // namespace

void Game::dressUpdateFrom(Form1& board)
{
    scenery::SharedLook shared;
    const Control* tubeMark = library_ ? library_->control(QStringLiteral("ImgTubeBlu1")) : nullptr;
    shared.tubesPrepared = tubeMark && tubeMark->tag == QLatin1String("alldone");
    if (Form2* about = form2_)
        shared.lastBack = about->Label34->tag;
    const scenery::UpdateLook look = scenery::dressUpdateWindow(boardLook(board), shared, random_);
    const Control* tubeTile = board.control(QStringLiteral("NPBtile"));
    update_->applyLook(look, board.PictureTile->picture(), tubeTile ? tubeTile->picture() : QImage());
}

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
    if (Form1* board = form1_)
        dressUpdateFrom(*board);
    update_->applyLanguage();
}

} // namespace tz
