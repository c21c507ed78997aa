// The update window as a part of the game, opened from an about panel's "Verify Recent Version".
#include "app/UpdateWindow.h"

#include "app/AboutPanel.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/WindowFramePanel.h"
#include "platform/DataFolder.h"
#include "update/FrmUpdate.h"

namespace tz
{

namespace
{
// A board's control by name: the main board and the puzzle board are dressed alike, and either may
// lack a part of the dressing.
const Control* part(const Form& board, const char* name)
{
    return board.control(QString::fromLatin1(name));
}

QString pictureOf(const Form& board, const char* name)
{
    const Control* c = part(board, name);
    return c ? c->pictureName() : QString();
}

scenery::BoardLook boardLook(const Form& b)
{
    scenery::BoardLook look;
    auto tagOf = [&b](const char* name) {
        const Control* c = part(b, name);
        return c ? c->tag : QString();
    };
    auto fore = [&b](const char* name) {
        const Control* c = part(b, name);
        return c ? c->foreColor() : QColor();
    };
    auto back = [&b](const char* name) {
        const Control* c = part(b, name);
        return c ? c->backColor() : QColor();
    };
    look.family = tagOf("ImgBtnChoice");
    look.buttonPicture = pictureOf(b, "ImgBtnChoice");
    look.barPicture = pictureOf(b, "ImgBottom");
    look.titleColour = fore("LblPeriodTtl");
    look.panelColour = back("FrameTazzle");
    look.playFace = pictureOf(b, "ImgBegin");
    look.playCaption = fore("LblBegin");
    look.textColour = fore("LblColorChoice");
    look.accentColour = back("LblColorChoice");
    look.tubeName = tagOf("PicTube1");
    look.tubesCrossTiled = tagOf("ImgTube2") == QLatin1String("Xtiled");
    return look;
}

// The update window takes the look of the board it shows over.
void dressUpdateFrom(Game& game, FrmUpdate& window, const Form& board)
{
    scenery::SharedLook shared;
    // The scenery keeps the last draws and the tubes' mark in the image library, where both boards'
    // sceneries write them; the window's button rests and plays with the board's faces.
    if (FrmPeriod* library = game.window<FrmPeriod>()) {
        shared.tubesPrepared = library->tubesPrepared();
        shared.buttonVariant = library->savedDraws.button;
        shared.tubeVariant = library->savedDraws.tube;
        library->faces[QString::fromLatin1(FrmUpdate::WindowName)] = library->faces.value(board.name());
    }
    // The last back a scenery chose: the main board's on the about panel, the puzzle board's on its
    // picture chooser while that is loaded.
    const Form* chooser = board.name() == QLatin1String("Form1") ? game.window(QStringLiteral("Form2"))
                                                                 : game.window(QStringLiteral("Frm2PuzzPix"));
    if (const Control* back = chooser ? part(*chooser, "Label34") : nullptr)
        shared.lastBack = back->tag;
    const scenery::UpdateLook look = scenery::dressUpdateWindow(boardLook(board), shared, game.random());
    const Control* boardTile = part(board, "PictureTile");
    const Control* tubeTile = part(board, "NPBtile");
    window.applyLook(look, boardTile ? boardTile->picture() : QImage(),
                     tubeTile ? tubeTile->picture() : QImage());
}

std::optional<FrmUpdate::BoardArea> areaOf(const Form& board)
{
    const Control* boxes = part(board, "FrameBoxes");
    if (!boxes)
        return std::nullopt;
    return FrmUpdate::BoardArea{board.twLeft(), board.twTop(),    boxes->twLeft(),
                                boxes->twTop(), boxes->twWidth(), boxes->twHeight()};
}

// Over the puzzle board: centred over its play surface while that is on show (which waits, disabled,
// until the update window closes), else over the board's play frame like the main board.
void openOverPuzzleBoard(Game& game, FrmUpdate& w, Form& board)
{
    Form* surface = game.window(QStringLiteral("FormPuzzShapes"));
    if (surface && surface->shown()) {
        w.open(std::nullopt);
        w.moveTw(surface->twLeft() + (surface->twWidth() - w.twWidth()) / 2,
                 surface->twTop() + (surface->twHeight() - w.twHeight()) / 2);
        surface->setEnabled(false);
        w.surfaceDisabled = true;
    } else if (!surface || board.twWidth() > 3600) {
        w.open(areaOf(board));
    } else {
        w.open(std::nullopt);
    }
}

// Closing the window gives the boards the mouse again, and the banner that pointed to it goes.
void closeUpdateWindow(Game& game)
{
    const FrmUpdate* w = game.window<FrmUpdate>();
    const bool surfaceDisabled = w && w->surfaceDisabled;
    game.unload(QString::fromLatin1(FrmUpdate::WindowName));
    if (game.state.QuitFlag == QLatin1String("QuitAll"))
        return;
    if (Form1* board = game.window<Form1>()) {
        board->setEnabled(true);
        board->frame().showUpdateBanner(false);
    }
    if (surfaceDisabled) {
        if (Form* surface = game.window(QStringLiteral("FormPuzzShapes")))
            surface->setEnabled(true);
    }
    if (Form* puzzleBoard = game.window(QStringLiteral("FormPuzzBoard"))) {
        puzzleBoard->setEnabled(true);
        if (Control* banner = puzzleBoard->control(QStringLiteral("Labelshowform2")))
            banner->hide();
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
                    [&game](const QString& url) { return game.ask().openWebPage(url); },
                    [&game](const QString& folder) { return game.ask().showFolder(folder); },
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
    Form1* board = game.window<Form1>();
    Form* puzzleBoard = board ? nullptr : game.window(QStringLiteral("FormPuzzBoard"));
    if (board)
        w->open(areaOf(*board));
    else if (puzzleBoard)
        openOverPuzzleBoard(game, *w, *puzzleBoard);
    else
        w->open(std::nullopt);
    // The about panel and its window step aside.
    if (Form2* about = game.window<Form2>()) {
        about->about().FrameAbout->hide();
        about->hide();
    }
    if (Form* chooser = game.window(QStringLiteral("Frm2PuzzPix"))) {
        Control* about = chooser->control(QStringLiteral("FrameAbout"));
        if (about && about->shown()) {
            about->hide();
            chooser->hide();
        }
    }
    if (game.soundOpen())
        game.sound().updateWindowTune(game.update.SiteVersion != game.state.VersionNow);
    // The window takes the look of the board it shows over.
    if (board)
        dressUpdateFrom(game, *w, *board);
    // Over either board the dressing gives the smiley one of the library's small pictures; the
    // puzzle board's choice-button picture, which the opening gives it first, would stand at the
    // panel's foot as a button with no caption.
    if (puzzleBoard)
        dressUpdateFrom(game, *w, *puzzleBoard);
    w->applyLanguage();
}

} // namespace tz
