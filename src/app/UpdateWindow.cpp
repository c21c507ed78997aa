// The update window as a part of the game, opened from an about panel's "Verify Recent Version".
#include "app/UpdateWindow.h"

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
// What the dressing reads from a board: the same names on the main board and the puzzle board.
scenery::BoardLook boardLook(const Form& b)
{
    static Control none(nullptr, QStringLiteral("none"));
    const auto c = [&b](const char* name) -> const Control& {
        const Control* found = b.control(QString::fromLatin1(name));
        return found ? *found : none;
    };
    scenery::BoardLook look;
    look.family = c("ImgBtnChoice").tag;
    look.buttonPicture = c("ImgBtnChoice").pictureName();
    look.barPicture = c("ImgBottom").pictureName();
    look.titleColour = c("LblPeriodTtl").foreColor();
    look.panelColour = c("FrameTazzle").backColor();
    look.playFace = c("ImgBegin").pictureName();
    look.playCaption = c("LblBegin").foreColor();
    look.textColour = c("LblColorChoice").foreColor();
    look.accentColour = c("LblColorChoice").backColor();
    look.tubeName = c("PicTube1").tag;
    look.tubesCrossTiled = c("ImgTube2").tag == QLatin1String("Xtiled");
    return look;
}

// The update window takes the look of the board it shows over. The scenery keeps the last draws
// and the tubes' mark in the image library, where both boards' sceneries write them.
void dressUpdateFrom(Game& game, FrmUpdate& window, const Form& board, std::optional<QString> lastBack)
{
    scenery::SharedLook shared;
    if (const FrmPeriod* library = game.window<FrmPeriod>()) {
        shared.tubesPrepared = library->tubesPrepared();
        shared.buttonVariant = library->savedDraws.button;
        shared.tubeVariant = library->savedDraws.tube;
    }
    shared.lastBack = std::move(lastBack);
    // The window's button rests and plays with the board's faces.
    if (FrmPeriod* library = game.window<FrmPeriod>())
        library->faces[QString::fromLatin1(FrmUpdate::WindowName)] = library->faces.value(board.name());
    const scenery::UpdateLook look = scenery::dressUpdateWindow(boardLook(board), shared, game.random());
    const Control* backTile = board.control(QStringLiteral("PictureTile"));
    const Control* tubeTile = board.control(QStringLiteral("NPBtile"));
    window.applyLook(look, backTile ? backTile->picture() : QImage(),
                     tubeTile ? tubeTile->picture() : QImage());
}

// Closing the window gives the boards the mouse again, and the banner that pointed to it goes.
void closeUpdateWindow(Game& game)
{
    game.unload(QString::fromLatin1(FrmUpdate::WindowName));
    if (game.state.QuitFlag == QLatin1String("QuitAll"))
        return;
    if (Form1* board = game.window<Form1>()) {
        board->setEnabled(true);
        board->Labelshowform2->hide();
    }
}

FrmUpdate* makeUpdateWindow(Game& game)
{
    UpdateHost host{game.clock(),
                    game.network(),
                    game.update,
                    UpdateSite::built(),
                    game.state.VersionNow,
                    DataFolder::path(),
                    [&game] { return game.state.LanguageFlag; },
                    [&game] { return game.state.PlayerName; },
                    [](const QString& url) { openWebPage(url); },
                    [&game](bool overButton) {
                        // The "Update" button's face plays as the board's Begin face does.
                        FrmPeriod* library = game.window<FrmPeriod>();
                        const QString self = QString::fromLatin1(FrmUpdate::WindowName);
                        if (library && overButton)
                            library->startAnimation(self, QStringLiteral("Update"));
                        else if (library)
                            library->stopAnimation(self);
                    },
                    [&game] { closeUpdateWindow(game); }};
    return new FrmUpdate(game.stage(), std::move(host));
}
} // namespace

void installUpdateWindow(Game& game)
{
    game.registerWindow({QString::fromLatin1(FrmUpdate::WindowName), QStringLiteral("UpdateLoaded"), 60,
                         [](Game& g) -> Form* { return makeUpdateWindow(g); }});
    // The version check's memory, and the check step of the update window while it is open.
    ModelValues& values = game.values();
    values.addText(QStringLiteral("SiteVersion"), game.update.SiteVersion);
    values.addText(QStringLiteral("ConnectionState"), game.update.ConnectionState);
    values.addText(QStringLiteral("VersionKnown"), game.update.VersionKnown);
    values.addText(QStringLiteral("AboutGameName"), game.update.AboutGameName);
    values.add(QStringLiteral("CheckStep"), [&game]() -> std::optional<QString> {
        if (FrmUpdate* w = game.window<FrmUpdate>())
            return QString::number(w->model().checkStep());
        return std::nullopt;
    });
}

void openUpdateWindow(Game& game)
{
    if (FrmUpdate* open = game.window<FrmUpdate>()) {
        open->raise();
        return;
    }
    auto* w = qobject_cast<FrmUpdate*>(game.load(QString::fromLatin1(FrmUpdate::WindowName)));
    if (!w)
        return;
    std::optional<FrmUpdate::BoardArea> over;
    Form1* board = game.window<Form1>();
    if (board) {
        const Control* boxes = board->FrameBoxes;
        over = FrmUpdate::BoardArea{board->twLeft(), board->twTop(),   boxes->twLeft(),
                                    boxes->twTop(),  boxes->twWidth(), boxes->twHeight()};
    }
    w->open(over);
    // The about panel and its window step aside.
    if (Form2* about = game.window<Form2>()) {
        about->FrameAbout->hide();
        about->hide();
    }
    if (game.soundOpen())
        game.sound().updateWindowTune(game.update.SiteVersion != game.state.VersionNow);
    // The window takes the look of the board it shows over.
    if (board) {
        Form2* about = game.window<Form2>();
        dressUpdateFrom(game, *w, *board, about ? std::optional<QString>(about->Label34->tag) : std::nullopt);
    }
    w->applyLanguage();
}

} // namespace tz
