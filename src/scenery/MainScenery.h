// The sceneries of the main board: the start-up dress of the start window, the full dress of the
// game window (colours, button pictures, bars, tubes, board back, box faces), the "Sceneries" and
// "Image Backs" commands, the choice of the animated button faces that ends a dressing chain, the
// board's drawing jobs and the screen backdrop behind the game window.
//
// What the two boards' sceneries share is in BoardScenery; the controls are reached by their names.
#pragma once

#include "app/core/PartRequests.h"
#include "scenery/BoardScenery.h"

namespace tz
{

class Form1;
class Game;

class MainScenery : public SceneryRequests, public BoardScenery
{
  public:
    explicit MainScenery(Game& game);
    ~MainScenery() override;
    // The game's scenery, as the scenery part installed it.
    static MainScenery& of(Game& game);

    // What the shell asks.
    void chooseRandomScenery() override { startupScenery(); }
    void arrangeBackdrop() override;
    void dressButtonScheme() override;
    void dressFirstGame() override { prepareFirstGame(); }
    void redrawBoardImage() override;
    void optionsPanelLaidOut(bool shown, bool widthChanged) override;

    // Adds the scenery's own controls to the main window (surfaces, board image, frame, plate).
    void buildControls(Form1& f);

    // A scenery change is under way (from the Sceneries click to the end of its chain).
    bool changeSetColor = false;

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

    // The main board's retry timer (3 s).
    Timer& Timer4Tiling() { return retryTimer(); }

    // The board image and board frame commands ("Board Image", "Board Border"), which also end
    // every dressing chain.
    void boardImageCommand();
    void boardFrameCommand();

    // The rotated bars are ready: the side bars take the scenery's own if they still wait.
    void barsReady();
    // The rotated tubes are ready: the first tube back is drawn.
    void tubesReady();

    // JobBoard
    bool retryWindowLoaded() const override;
    bool puzzleReady() const override;
    bool startupMarkerSet() const override;
    QString storedBackName() override;
    void sizeTileToBoard() override;
    void startWindowTakesTiledBack() override;
    bool backdropExists() const override;
    bool dressingChainRunning() const override;
    bool puzzleActive() const override;
    void openPictureChooser() override {}

  protected:
    void tubeTiled() override;
    void windowFollowsScreen() override;
    void windowsToFront() override;

  private:
    Form1* form1() const;
    bool firstGameChain() const;
    // The board image is being drawn again for a board laid out anew.
    bool boardChangeChain_ = false;
    int boxCount() const;
    // The family drawn at start-up, until the first game's dressing takes it.
    void setStartupMarker(const QString& family);
    QString startupMarker_;
    void startWindowTakes(const QImage& tiled, const QString& name);
    void dressChooser();
    // The screen measured again; true when the game window was laid out for a new screen class.
    bool followScreen();
    // A class change seen while the start window showed, laid out when the game window opens.
    bool layoutForScreenPending_ = false;
    void finishFirstGame();
    void defineValues();
};

} // namespace tz
