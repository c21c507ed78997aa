// The drawing jobs of a board: requests to tile a board back, a tube picture or the screen
// backdrop are posted into fixed slots and served by the engine in a fixed order (not in posting
// order). A job that can run is served at once, in the same run; the retry timer only comes back
// for a request that cannot run yet (the puzzle preparation before its board is ready).
#pragma once

#include <QString>
#include <array>

namespace tz::scenery
{

// What the engine asks of its board. Each drawing call tiles or loads at once.
class JobBoard
{
  public:
    virtual ~JobBoard() = default;
    // The window whose loaded state lets the engine retry (the main board's chooser).
    virtual bool retryWindowLoaded() const = 0;
    // The board is ready for a puzzle (its "ready" marker).
    virtual bool puzzleReady() const = 0;
    // The start-up dressing is still waiting for its back (the start-up marker is set).
    virtual bool startupMarkerSet() const = 0;
    // The back stored by the last scenery change (for the puzzle preparation).
    virtual QString storedBackName() = 0;
    virtual void sizeTileToBoard() = 0;
    // Extracts the named back into the back holder.
    virtual void loadBack(const QString& name) = 0;
    // Tiles the back holder over the board-sized surface and shows it.
    virtual void tileBack() = 0;
    // The start window's background images take the tiled surface.
    virtual void startWindowTakesTiledBack() = 0;
    virtual void chooseButtonFaces() = 0;
    virtual bool backdropExists() const = 0;
    // Chooses a new backdrop, tiles it over the screen and brings the game windows to the front.
    virtual void refreshBackdrop() = 0;
    virtual void enableWindow() = 0;
    // A first game's dressing or a scenery change is under way.
    virtual bool dressingChainRunning() const = 0;
    virtual bool puzzleActive() const = 0;
    virtual void openPictureChooser() = 0;
    // Loads the scenery's tube picture and tiles it over the boxes frame as the board picture.
    virtual void tileTube() = 0;
    // The puzzle board's play surface: whether its window is there, and tiling the board's back (or
    // its tube tile) over it, after which it draws its pieces again. The main board has none.
    virtual bool playSurfaceLoaded() const { return false; }
    virtual void tilePlaySurface() {}
};

class DrawingJobs
{
  public:
    enum class Slot {
        Refresh,           // "ImgSqChr": refresh the backdrop, enable the window
        SceneryRetile,     // "ImgSqPpl": tile the new back after a scenery change
        LayoutRetile,      // "ImgSqPnk": tile the back after a re-layout
        BackResource,      // a BCK... name: extract, tile, put behind the start window
        PuzzlePreparation, // "PuzzvaDessine"
        TubeBack1,         // "DessineBGDos" from the tube rotation
        TubeBack2,         // "DessineBGDos" from a scenery change
        TubeBack3,
        PlaySurface, // the puzzle board's play surface wants its back
    };
    static constexpr int SlotCount = 9;
    static constexpr int MaxIdleTicks = 60;

    explicit DrawingJobs(JobBoard& board) : board_(board) {}

    // Posting into a free slot counts a pending job; an occupied slot is left as it is.
    bool post(Slot slot, const QString& request);
    // The standard request of a slot ("ImgSqChr", "ImgSqPpl", "ImgSqPnk", "DessineBGDos").
    bool post(Slot slot);
    const QString& slot(Slot s) const { return slots_[size_t(s)]; }
    const QString& currentJob() const { return current_; }
    int pendingCount() const { return pending_; }
    void setPendingCount(int n) { pending_ = quint8(qBound(0, n, 255)); }
    bool anyPosted() const;
    // Set between the end of a tiling and the finishing of a dressing chain.
    bool tilingDone = false;

    // Serves every request that can run now. Returns whether the retry timer should run.
    bool run();
    // A retry tick: false once 60 idle ticks have passed (the polling stops until the next post).
    bool retryTick();
    int idleTicks() const { return idleTicks_; }
    // Steps served since the board began: one run of the literal engine each, one retry tick apart.
    int stepsServed() const { return served_; }

    // Called by every tiling: frees a tube-back current job and counts a pending job done.
    void tiled();

  private:
    bool serveOne();
    QString& at(Slot s) { return slots_[size_t(s)]; }

    JobBoard& board_;
    std::array<QString, SlotCount> slots_;
    QString current_;
    quint8 pending_ = 0;
    int idleTicks_ = 0;
    int served_ = 0;
};

} // namespace tz::scenery
