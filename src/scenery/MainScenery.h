// The sceneries of the main board: the start-up dress of the start window, the full dress of the
// game window (colours, button pictures, bars, tubes, board back, box faces), the "Sceneries" and
// "Image Backs" commands, the choice of the animated button faces that ends a dressing chain, the
// board's drawing jobs and the screen backdrop behind the game window.
//
// The routines work on a SceneryBoard: the controls of one board. The main window hands over its
// own; a second board dresses itself by handing over its twins.
#pragma once

#include "app/core/PartRequests.h"
#include "media/Extraction.h"
#include "scenery/core/Backdrop.h"
#include "scenery/core/DrawingJobs.h"
#include "scenery/core/SceneryTables.h"

#include <QPointer>
#include <memory>

namespace tz
{

class Control;
class Form;
class Form1;
class Game;
class Image;
class Panel;
class Shape;
class Surface;
class Timer;

// The controls a scenery dresses on a board, with their names as the board gives them.
struct SceneryBoard {
    Form* window = nullptr;
    Surface* picSource = nullptr;   // the board back as extracted
    Surface* PictureTile = nullptr; // the back tiled over the board surface
    Surface* OPBsource = nullptr;   // the tube tile
    Surface* NPBtile = nullptr;     // the tube tile tiled over the boxes frame
    Image* ImgBckPic = nullptr;     // the board image behind the boxes
    Image* ImgTubex = nullptr;      // the tube frame around it
    Shape* ShapeCenter = nullptr;   // the centre plate
    Image* ImgFlip0 = nullptr;      // the face of unturned boxes
    Image* ImgDescPic = nullptr;    // the picture beside the start window's description
};

class MainScenery : public SceneryRequests, public scenery::JobBoard
{
  public:
    explicit MainScenery(Game& game);
    ~MainScenery() override;
    // The game's scenery, as the scenery part installed it.
    static MainScenery& of(Game& game);

    // What the shell asks.
    void chooseRandomScenery() override { startupScenery(); }
    void arrangeBackdrop() override { showBackdropForPlay(); }
    void dressFirstGame() override { prepareFirstGame(); }

    // Adds the scenery's own controls to the main window (surfaces, board image, frame, plate).
    void buildControls(Form1& f);
    const SceneryBoard& board() const { return board_; }

    // The scenery values every routine reads.
    scenery::Family family = scenery::Family::Blue;
    scenery::Variants variants;
    scenery::Dress dress;
    int BarCode() const { return dress.barCode; }
    // A scenery change is under way (from the Sceneries click to the end of its chain).
    bool changeSetColor = false;
    // What the board image shows: "Back" or "Tubes".
    QString backgroundChoice;

    // The start window's random dress (start-up stage).
    void startupScenery();
    // The full dress of the game window: the first game (with the start-up's draws) or a fresh draw.
    void applyScenery();
    // The first game's preparation: the board's set-up runs it once after start-up.
    void prepareFirstGame();
    void sceneriesClicked();
    void imageBacksClicked();
    // Chooses the animated button faces; at the end of a dressing chain, finishes it.
    void chooseButtonFaces() override;

    // The drawing jobs of the main board and their retry timer (3 s).
    scenery::DrawingJobs& jobs() { return *jobs_; }
    void runJobs();
    Timer& Timer4Tiling() { return *timer4Tiling_; }

    // The board image and board frame commands ("Board Image", "Board Border"), which also end
    // every dressing chain.
    void boardImageCommand();
    void boardFrameCommand();

    // The play command's part: shows the backdrop and re-arranges its decorations if they show.
    void showBackdropForPlay();
    // Lays the decorations out around the game window.
    void arrangePix();
    scenery::BackdropState backdropState;

    // The rotated bars are ready: the side bars take the scenery's own if they still wait.
    void barsReady();
    // The rotated tubes are ready: the first tube back is drawn.
    void tubesReady();

    // Loads an embedded picture by its item name (through the extraction and its substitute).
    QImage itemPicture(const QString& name, ExtractionPurpose purpose);

    // JobBoard
    bool retryWindowLoaded() const override;
    bool puzzleReady() const override;
    bool startupMarkerSet() const override;
    QString storedBackName() override;
    void sizeTileToBoard() override;
    void loadBack(const QString& name) override;
    void tileBack() override;
    void startWindowTakesTiledBack() override;
    bool backdropExists() const override;
    void refreshBackdrop() override;
    void enableWindow() override;
    bool dressingChainRunning() const override;
    bool puzzleActive() const override;
    void openPictureChooser() override {}
    void tileTube() override;

  private:
    Form1* form1() const;
    // The family drawn at start-up, until the first game's dressing takes it.
    void setStartupMarker(const QString& family);
    QString startupMarker_;
    void startWindowTakes(const QImage& tiled, const QString& name);
    void dressColours(Form1& f);
    void refaceUnturnedBoxes(Form1& f);
    void dressChooser();
    void finishFirstGame(Form1& f);
    void titleAndStartLabels(Form1& f);
    void chooseBackdrop();
    void defineValues();

    Game& game_;
    SceneryBoard board_;
    std::unique_ptr<scenery::DrawingJobs> jobs_;
    std::unique_ptr<Timer> timer4Tiling_;
    Extraction extraction_;
    scenery::Variants saved_;
};

} // namespace tz
