// The drawing jobs of a board: posting, the order of service and what each job draws.
#include "scenery/core/DrawingJobs.h"

#include <QStringList>
#include <gtest/gtest.h>

using tz::scenery::DrawingJobs;
using Slot = DrawingJobs::Slot;

namespace
{

// A board that writes down what the engine asks of it.
struct Board : tz::scenery::JobBoard {
    // Every call that draws or loads something appends one entry here, so a test can compare the
    // exact sequence the engine asked for; the query methods log nothing.
    QStringList log;
    // Defaults: the chooser window is loaded and a backdrop exists, while every other condition is
    // off; each test switches on only what its case needs.
    bool chooserLoaded = true, ready = false, startup = false, backdrop = true, chain = false, puzzle = false;
    bool surface = false;

    bool retryWindowLoaded() const override { return chooserLoaded; }
    bool puzzleReady() const override { return ready; }
    bool startupMarkerSet() const override { return startup; }
    // Fixed, so the puzzle preparation's load step always logs the same "load BCKSLVR5".
    QString storedBackName() override { return QStringLiteral("BCKSLVR5"); }
    void sizeTileToBoard() override { log << QStringLiteral("size tile"); }
    void loadBack(const QString& name) override { log << QStringLiteral("load ") + name; }
    void tileBack() override { log << QStringLiteral("tile back"); }
    void startWindowTakesTiledBack() override { log << QStringLiteral("start window back"); }
    void chooseButtonFaces() override { log << QStringLiteral("faces"); }
    bool backdropExists() const override { return backdrop; }
    void refreshBackdrop() override { log << QStringLiteral("backdrop"); }
    void enableWindow() override { log << QStringLiteral("enable"); }
    bool dressingChainRunning() const override { return chain; }
    bool puzzleActive() const override { return puzzle; }
    void openPictureChooser() override { log << QStringLiteral("chooser"); }
    void tileTube() override { log << QStringLiteral("tile tube"); }
    bool playSurfaceLoaded() const override { return surface; }
    void tilePlaySurface() override { log << QStringLiteral("play surface"); }
};

} // namespace

TEST(DrawingJobs, PostingCountsOnlyIntoAFreeSlot)
{
    Board b;
    DrawingJobs jobs(b);
    // The first post into a free slot is accepted; a second post into the same occupied slot is
    // refused, and the count stays at one.
    EXPECT_TRUE(jobs.post(Slot::SceneryRetile));
    EXPECT_FALSE(jobs.post(Slot::SceneryRetile));
    EXPECT_FALSE(jobs.post(Slot::BackResource)); // a back needs its name
    EXPECT_TRUE(jobs.post(Slot::BackResource, QStringLiteral("BCKGRN3")));
    EXPECT_EQ(jobs.pendingCount(), 2);
    // Two accepted posts give a count of two; the re-tile slot holds "ImgSqPpl" although the post
    // named nothing.
    EXPECT_EQ(jobs.slot(Slot::SceneryRetile), QLatin1String("ImgSqPpl"));
}

TEST(DrawingJobs, WithEverySlotFreeTheEngineDoesNothingAndNeedsNoRetry)
{
    Board b;
    DrawingJobs jobs(b);
    // false means no retry is wanted; the empty log shows the board was not touched at all.
    EXPECT_FALSE(jobs.run());
    EXPECT_TRUE(b.log.isEmpty());
}

TEST(DrawingJobs, RequestsAreServedInTheFixedOrderNotThePostingOrder)
{
    Board b;
    // With the dressing chain running, the refresh and the scenery re-tile each end with "faces";
    // compare the case further down, where the chain is off and neither job logs "faces".
    b.chain = true;
    DrawingJobs jobs(b);
    jobs.post(Slot::TubeBack2);
    jobs.post(Slot::SceneryRetile);
    jobs.post(Slot::Refresh);
    EXPECT_FALSE(jobs.run());
    // Posted as tube back, scenery re-tile, refresh, but served as refresh, scenery re-tile, tube
    // back.
    EXPECT_EQ(b.log, (QStringList{"backdrop", "enable", "faces",    // the refresh
                                  "tile back", "backdrop", "faces", // the scenery re-tile
                                  "tile tube"}));                   // the tube back
    // A run that serves everything clears every slot, the current job name and the pending count,
    // and sets tilingDone.
    EXPECT_FALSE(jobs.anyPosted());
    EXPECT_TRUE(jobs.currentJob().isEmpty());
    EXPECT_EQ(jobs.pendingCount(), 0);
    EXPECT_TRUE(jobs.tilingDone);
}

TEST(DrawingJobs, TheStartUpBackGoesBehindTheStartWindowAndChoosesTheFaces)
{
    Board b;
    b.startup = true;
    DrawingJobs jobs(b);
    jobs.post(Slot::BackResource, QStringLiteral("BCKORNG1"));
    jobs.run();
    // The start-up marker adds "start window back" after the tiling; the posted name, not
    // storedBackName, is what gets loaded.
    EXPECT_EQ(b.log, (QStringList{"load BCKORNG1", "tile back", "start window back", "faces"}));
    EXPECT_TRUE(jobs.slot(Slot::BackResource).isEmpty());
    EXPECT_EQ(jobs.pendingCount(), 0);
}

TEST(DrawingJobs, TheBackdropIsLeftAloneWhileThePuzzleIsReadyOrWhenThereIsNone)
{
    // All four combinations: the backdrop is refreshed only for ready false and backdrop true,
    // while the back is tiled in every case.
    for (bool ready : {false, true}) {
        for (bool backdrop : {false, true}) {
            Board b;
            b.ready = ready;
            b.backdrop = backdrop;
            DrawingJobs jobs(b);
            jobs.post(Slot::LayoutRetile);
            jobs.run();
            EXPECT_EQ(b.log.contains(QStringLiteral("backdrop")), backdrop && !ready) << ready << backdrop;
            EXPECT_TRUE(b.log.contains(QStringLiteral("tile back")));
        }
    }
}

TEST(DrawingJobs, ThePuzzlePreparationWaitsForItsBoardThenOpensTheChooser)
{
    Board b;
    b.puzzle = true;
    DrawingJobs jobs(b);
    jobs.post(Slot::PuzzlePreparation);
    // With the puzzle active but not ready, run draws nothing and returns true to ask for the
    // retry timer.
    EXPECT_TRUE(jobs.run()); // cannot run yet: the retry timer comes back for it
    EXPECT_TRUE(b.log.isEmpty());
    b.ready = true;
    // Once ready, a retry tick serves the job and returns false, since nothing is left.
    EXPECT_FALSE(jobs.retryTick());
    EXPECT_EQ(b.log, (QStringList{"size tile", "load BCKSLVR5", "tile back", "chooser"}));
    EXPECT_FALSE(jobs.anyPosted());
}

TEST(DrawingJobs, TheRetryStopsAfterSixtyIdleTicks)
{
    Board b;
    DrawingJobs jobs(b);
    jobs.post(Slot::PuzzlePreparation);
    // The pending count is forced to zero while the slot stays posted, so each tick counts as
    // idle.
    jobs.setPendingCount(0);
    int ticks = 0;
    // retryTick returns true for MaxIdleTicks ticks and then false; the cap of 100 only keeps a
    // broken stop from looping forever.
    while (jobs.retryTick() && ticks < 100)
        ++ticks;
    EXPECT_EQ(ticks, DrawingJobs::MaxIdleTicks);
    // Stopping also resets the idle counter to zero.
    EXPECT_EQ(jobs.idleTicks(), 0);
    // A pending job keeps the polling going.
    jobs.setPendingCount(1);
    EXPECT_TRUE(jobs.retryTick());
    EXPECT_EQ(jobs.idleTicks(), 0);
}

TEST(DrawingJobs, NoRetryWithoutTheChooserWindow)
{
    Board b;
    b.chooserLoaded = false;
    DrawingJobs jobs(b);
    jobs.post(Slot::PuzzlePreparation);
    // The chooser window is not loaded, so run returns false: no retry is asked for even with the
    // preparation posted.
    EXPECT_FALSE(jobs.run());
}

TEST(DrawingJobs, ThePlaySurfaceWaitsForItsWindowThenIsServedBeforeEveryOtherRequest)
{
    Board b;
    DrawingJobs jobs(b);
    EXPECT_FALSE(jobs.post(Slot::PlaySurface)); // the surface names its own request
    ASSERT_TRUE(jobs.post(Slot::PlaySurface, QStringLiteral("ImgSqGrn")));
    jobs.post(Slot::SceneryRetile);
    // Without its window the surface's request stays, and only it calls for the retry.
    EXPECT_TRUE(jobs.run());
    EXPECT_EQ(b.log, (QStringList{"tile back", "backdrop"}));
    EXPECT_EQ(jobs.slot(Slot::PlaySurface), QLatin1String("ImgSqGrn"));

    b.log.clear();
    b.surface = true;
    jobs.post(Slot::TubeBack1);
    jobs.post(Slot::Refresh);
    EXPECT_FALSE(jobs.run());
    // With the window loaded, the surface comes first, then the refresh, then the tube; there is
    // no "faces" entry because the chain is off.
    EXPECT_EQ(b.log, (QStringList{"play surface", "backdrop", "enable", "tile tube"}));
    EXPECT_FALSE(jobs.anyPosted());
    EXPECT_EQ(jobs.pendingCount(), 0);
}
