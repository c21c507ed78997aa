/*
 * Queues drawing requests in fixed slots and serves them one at a time in a set priority, each
 * through calls on the board. A slot holds a request name until it is served. current_ holds the
 * job in progress and blocks every other job while it is non-empty. pending_ counts posted work,
 * and tiled() counts it down. run serves jobs until none can go on and reports whether to retry,
 * and retryTick drives those retries and gives up after a run of idle ticks.
 */
#include "scenery/core/DrawingJobs.h"

namespace tz::scenery
{

namespace
{
const QString Refresh = QStringLiteral("ImgSqChr");
const QString SceneryRetile = QStringLiteral("ImgSqPpl");
const QString LayoutRetile = QStringLiteral("ImgSqPnk");
const QString PuzzlePreparation = QStringLiteral("PuzzvaDessine");
const QString TubeBack = QStringLiteral("DessineBGDos");
} // namespace

bool DrawingJobs::post(Slot s, const QString& request)
{
    // An empty request, or a post to an occupied slot, is refused and not counted; pending_ stops
    // rising at 255.
    if (request.isEmpty() || !at(s).isEmpty())
        return false;
    if (pending_ < 255)
        ++pending_;
    at(s) = request;
    return true;
}

bool DrawingJobs::post(Slot s)
{
    switch (s) {
    case Slot::Refresh:
        return post(s, Refresh);
    case Slot::SceneryRetile:
        return post(s, SceneryRetile);
    case Slot::LayoutRetile:
        return post(s, LayoutRetile);
    case Slot::PuzzlePreparation:
        return post(s, PuzzlePreparation);
    case Slot::TubeBack1:
    case Slot::TubeBack2:
    case Slot::TubeBack3:
        return post(s, TubeBack);
    case Slot::BackResource:
    case Slot::PlaySurface:
        // These two slots have no fixed request name, so only the two-argument post can fill them.
        return false; // needs a back's name, or the surface's own request
    }
    return false;
}

bool DrawingJobs::anyPosted() const
{
    for (const QString& s : slots_)
        if (!s.isEmpty())
            return true;
    return false;
}

void DrawingJobs::tiled()
{
    // Only the tube job ends here; every other job clears current_ itself.
    if (current_ == TubeBack)
        current_.clear();
    if (pending_ > 0)
        --pending_;
}

bool DrawingJobs::run()
{
    // One request at a time, in the fixed order, as long as one can run.
    while (serveOne())
        ++served_;
    // True only while work is still posted and the board's retry window is loaded, which tells the
    // caller to try again.
    if (!board_.retryWindowLoaded() || !anyPosted())
        return false;
    return true;
}

bool DrawingJobs::retryTick()
{
    // Only ticks that find nothing pending are counted. After MaxIdleTicks of them, one call
    // returns false and counting starts again from zero.
    if (idleTicks_ >= MaxIdleTicks) {
        idleTicks_ = 0;
        return false;
    }
    if (pending_ == 0)
        ++idleTicks_;
    return run();
}

bool DrawingJobs::serveOne()
{
    if (!anyPosted() && current_.isEmpty())
        return false;
    // step records which kind of job this call started, so the later blocks finish only that job.
    enum { Idle = 0, Backdrop = 44, Back = 55, Tube = 77 } step = Idle;

    // The play surface's back comes first, once its window is there.
    if (!at(Slot::PlaySurface).isEmpty() && current_.isEmpty() && board_.playSurfaceLoaded()) {
        // The play surface job starts and finishes within this call, before any other slot is
        // looked at.
        current_ = at(Slot::PlaySurface);
        board_.tilePlaySurface();
        tiled();
        at(Slot::PlaySurface).clear();
        current_.clear();
        return true;
    }

    // Refresh of the backdrop.
    if (!at(Slot::Refresh).isEmpty() && current_.isEmpty()) {
        current_ = Refresh;
        at(Slot::Refresh).clear();
        step = Backdrop;
    }

    // A back to extract: the start-up's back, or the puzzle preparation once its board is ready.
    QString backName;
    // A job already in current_ skips this start and every later one, so the call then serves
    // nothing.
    if (step == Idle && current_.isEmpty()) {
        if (!at(Slot::BackResource).isEmpty()) {
            backName = at(Slot::BackResource);
            current_ = backName;
        } else if (!at(Slot::PuzzlePreparation).isEmpty() && board_.puzzleReady()) {
            // The puzzle job loads the board's stored back, not a slot value, and its request
            // stays in the slot until the Back completion below.
            backName = board_.storedBackName();
            board_.sizeTileToBoard();
            current_ = at(Slot::PuzzlePreparation);
        }
        if (!backName.isEmpty()) {
            board_.loadBack(backName);
            step = Back;
        }
    }

    // The back tiled again over the board surface.
    if (step == Idle && current_.isEmpty() &&
        (!at(Slot::SceneryRetile).isEmpty() || !at(Slot::LayoutRetile).isEmpty())) {
        // Scenery retile goes before layout retile, and only the slot that matched is cleared, so
        // the other waits for a later call.
        current_ = !at(Slot::SceneryRetile).isEmpty() ? at(Slot::SceneryRetile) : at(Slot::LayoutRetile);
        if (at(Slot::SceneryRetile) == current_)
            at(Slot::SceneryRetile).clear();
        if (at(Slot::LayoutRetile) == current_)
            at(Slot::LayoutRetile).clear();
        board_.tileBack();
        tiled();
        step = Backdrop;
    }

    if (step == Back) {
        const bool startup = board_.startupMarkerSet();
        // A fresh back is tiled only at start-up or for a puzzle preparation. At start-up the
        // start window takes it, faces are chosen, and the job ends here with no backdrop refresh.
        if (startup || !at(Slot::PuzzlePreparation).isEmpty()) {
            board_.tileBack();
            tiled();
        }
        if (startup && current_ == at(Slot::BackResource)) {
            board_.startWindowTakesTiledBack();
            at(Slot::BackResource).clear();
            current_.clear();
            board_.chooseButtonFaces();
            return true;
        }
    }

    // A refresh or a new back renews the backdrop behind the game window.
    const bool backdropJob =
        current_ == Refresh || current_ == SceneryRetile || current_ == LayoutRetile ||
        (current_ == PuzzlePreparation && at(Slot::PuzzlePreparation) == PuzzlePreparation);
    // The backdrop is renewed only if it exists and no puzzle is ready. A puzzle preparation
    // counts only while its slot still holds the request.
    if ((step == Backdrop || step == Back) && board_.backdropExists() && backdropJob &&
        !board_.puzzleReady()) {
        board_.refreshBackdrop();
        tiled();
    }

    if (step == Backdrop && (current_ == Refresh || current_ == SceneryRetile || current_ == LayoutRetile)) {
        const bool refresh = current_ == Refresh;
        current_.clear();
        if (refresh)
            board_.enableWindow();
        // While the dressing chain runs, the finished tiling is recorded in tilingDone before the
        // button faces are chosen.
        if (board_.dressingChainRunning()) {
            tilingDone = true;
            board_.chooseButtonFaces();
        }
        return true;
    }

    if (step == Back) {
        if (current_ == PuzzlePreparation && at(Slot::PuzzlePreparation) == PuzzlePreparation &&
            board_.puzzleActive() && board_.puzzleReady())
            board_.openPictureChooser();
        if (!current_.isEmpty() && current_ == at(Slot::PuzzlePreparation))
            at(Slot::PuzzlePreparation).clear();
        // A back served without the start-up marker is done too; it never stays as the current job.
        if (!current_.isEmpty() && current_ == at(Slot::BackResource))
            at(Slot::BackResource).clear();
        current_.clear();
        return true;
    }

    // The tube picture tiled over the boxes frame.
    if (current_.isEmpty()) {
        // One tube slot is served per call, the first one holding the request, and tiled() clears
        // current_ for it.
        for (Slot s : {Slot::TubeBack1, Slot::TubeBack2, Slot::TubeBack3}) {
            if (at(s) == TubeBack) {
                current_ = at(s);
                at(s).clear();
                board_.tileTube();
                tiled();
                return true;
            }
        }
    }
    return false;
}

} // namespace tz::scenery
