/*
 * A hidden window whose 3 s timer turns the library's 13 bars and 15 tube pictures clockwise once
 * the library window is loaded. It then tells the main scenery and unloads itself. Each tick first
 * tries the bars, again on later ticks while the library is absent, then turns the tubes, calls
 * tubesReady and unloads. Turned bars are tagged "good", the tag dressSideBars checks, and
 * tubes[1] is tagged "alldone".
 */
#include "scenery/FrmRotate.h"

#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "platform/Clock.h"
#include "platform/Tiling.h"
#include "scenery/MainScenery.h"

namespace tz
{

namespace
{
// Entry step_ - 1 fills library tube step_, so this order fixes which tube slot gets which item.
const char* const TubeItems[] = {"TUBEBLU1", "TUBEBLU2",  "TUBEGLD1",  "TUBEGLD2",  "TUBEGRN1",
                                 "TUBEGRN2", "TUBEORNG1", "TUBEORNG2", "TUBEORNG3", "TUBEPINK",
                                 "TUBEPPL1", "TUBEPPL2",  "TUBESLVR",  "TUBEWHT1",  "TUBEWHT2"};
} // namespace

FrmRotate::FrmRotate(Game& game) : Form(game.stage(), QStringLiteral("frmRotate")), game_(game)
{
    setCaption(QStringLiteral("Rotate Image"));
    resizeTw(8085, 1545);
    setBackColor(Qt::white);
    hide();
    centreOnScreen();
    timeRefresh_ = std::make_unique<Timer>(game_.clock(), QStringLiteral("TimeRefresh"), 3000);
    // The tag stays "new" until the turning finishes, then is cleared.
    timeRefresh_->tag = QStringLiteral("new");
    timeRefresh_->onTick = [this] { tick(); };
    registerTimer(timeRefresh_.get());
    timeRefresh_->start();
}

FrmRotate::~FrmRotate() = default;

void FrmRotate::tick()
{
    // The bars need the library; until it is loaded the first bar is tried again on the next tick.
    if (!barsDone_ && !turnBars())
        return;
    timeRefresh_->stop();
    timeRefresh_->tag.clear();
    turnTubes();
    MainScenery::of(game_).tubesReady();
    game_.unload(QString::fromLatin1(WindowName));
}

bool FrmRotate::turnBars()
{
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (!lib) {
        // Without the library, no bar is touched and the tick returns before the tubes.
        step_ = 1;
        return false;
    }
    for (step_ = 1; step_ <= 13; ++step_) {
        // The first bar is the window's own copy of the blue bar.
        const QImage bar = step_ == 1 ? ItemStore::libraryPicture(QStringLiteral("frmRotate.ImgFirst"))
                                      : lib->bars[step_]->picture();
        // If the window's own copy is missing, the library's bar 1 is turned instead.
        const QImage turned = rotateClockwise(bar.isNull() ? lib->bars[step_]->picture() : bar);
        lib->ImgBarV[step_]->setPicture(QStringLiteral("ImgBarV(%1)").arg(step_), turned);
        lib->ImgBarV[step_]->tag = QStringLiteral("good");
    }
    barsDone_ = true;
    MainScenery::of(game_).barsReady();
    return true;
}

void FrmRotate::turnTubes()
{
    FrmPeriod* lib = game_.window<FrmPeriod>();
    for (step_ = 1; step_ <= 15; ++step_) {
        QImage tube;
        // Each item is read up to MaxAttempts times and stops at the first readable image.
        for (int attempt = 0; attempt < MaxAttempts && tube.isNull(); ++attempt) {
            if (const auto bytes = ItemStore::load(QString::fromLatin1(TubeItems[step_ - 1])))
                tube = QImage::fromData(*bytes);
        }
        // A tube that cannot be read leaves the library's plain tile in place.
        if (!tube.isNull() && lib)
            lib->tubes[step_]->setPicture(lib->tubes[step_]->name(), rotateClockwise(tube));
    }
    // Only tube 1 carries the completion tag, set even if some tubes could not be read.
    if (lib)
        lib->tubes[1]->tag = QStringLiteral("alldone");
}

} // namespace tz
