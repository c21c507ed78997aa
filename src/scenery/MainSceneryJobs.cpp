// The main board's side of the drawing jobs: extracting backs and tubes, tiling them over the
// board's surfaces, the backdrop behind the game window and the rotated bars and tubes arriving.
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "platform/Clock.h"
#include "platform/Twips.h"
#include "platform/ui/Surface.h"
#include "scenery/MainScenery.h"

namespace tz
{

using namespace scenery;

bool MainScenery::retryWindowLoaded() const
{
    return game_.window<Form2>() != nullptr;
}

bool MainScenery::puzzleReady() const
{
    return window() && ctl("LblPlayPuzz").tag == QLatin1String("ready");
}

bool MainScenery::startupMarkerSet() const
{
    return !startupMarker_.isEmpty();
}

QString MainScenery::storedBackName()
{
    Form2* about = game_.window<Form2>();
    Control* back = about ? about->control(QStringLiteral("Label34")) : nullptr;
    if (!back)
        return QStringLiteral("BCKSLVR5");
    if (back->tag.isEmpty())
        back->tag = QStringLiteral("BCKSLVR5");
    return back->tag;
}

void MainScenery::sizeTileToBoard()
{
    if (window())
        ctl("PictureTile")
            .setTwGeometry(0, 0, ctl("PictureTazzle").twWidth(), ctl("PictureTazzle").twHeight());
}

void MainScenery::startWindowTakesTiledBack()
{
    if (board_.PictureTile)
        startWindowTakes(board_.PictureTile->pixels(), QStringLiteral("PictureTile"));
}

bool MainScenery::backdropExists() const
{
    return game_.window<Form3>() != nullptr;
}

bool MainScenery::dressingChainRunning() const
{
    return changeSetColor || firstGameChain();
}

bool MainScenery::puzzleActive() const
{
    return game_.state.mainWindow.activeGameTag() == QLatin1String("Puzzle");
}

void MainScenery::tubeTiled()
{
    // Before PLAY the start window shows the tube tile too when the tubes span the boxes frame.
    if (ctl("ImgTube2").tag == QLatin1String("Xtiled") && !ctl("PictureTazzle").shown())
        startWindowTakes(board_.NPBtile->pixels(), QStringLiteral("NPBtile"));
}

void MainScenery::windowsToFront()
{
    // The about panel and the update window stay over the board they belong to.
    for (const char* name : {"Form2", "frmUpdate"})
        if (Form* w = game_.window(QString::fromLatin1(name)); w && w->shown())
            w->raise();
}

// ---- The rotated pictures arrive -----------------------------------------------------------

void MainScenery::barsReady()
{
    FrmPeriod* lib = library();
    if (!window() || !lib || lib->Frame1->tag.isEmpty())
        return;
    const int code = dress.barCode;
    if (code >= 1 && code <= 13 && lib->ImgBarV[code]->tag == QLatin1String("good")) {
        ctl("ImgLeft").takePicture(*lib->ImgBarV[code]);
        ctl("ImgRight").takePicture(*lib->ImgBarV[code]);
        lib->Frame1->tag.clear();
    }
}

void MainScenery::tubesReady()
{
    if (window() && tubesPrepared()) {
        jobs_->post(DrawingJobs::Slot::TubeBack1);
        runJobs();
    }
}

} // namespace tz
