// The sceneries of the puzzle board, the twin of the main board's: its dress at its third set-up
// tick and at every "Scenes" click (colours, button pictures, bars, tubes, the back behind the
// play frame, the face of the idle tiles, the animated Begin face), its drawing jobs (the back
// painted before the picture chooser opens, the play surface's back) and its backdrop. The shared
// steps are BoardScenery's; this holds where the puzzle board differs.
#pragma once

#include "app/core/PartRequests.h"
#include "scenery/BoardScenery.h"

#include <QObject>
#include <QPointer>

namespace tz
{

class FormPuzzBoard;
class Surface;

class PuzzleBoardScenery : public PuzzleBoardDressing, public BoardScenery
{
  public:
    explicit PuzzleBoardScenery(Game& game);
    ~PuzzleBoardScenery() override;
    // The game's puzzle-board scenery, as the scenery part installed it.
    static PuzzleBoardScenery& of(Game& game);

    // What the puzzle board asks.
    void dressBoard() override;
    void prepareForPicture() override;
    void drawTileFace() override;
    void paintPlaySurface(QSize pixels, std::function<void(const QImage&)> take) override;

    void applyScenery();
    // "Scenes": a new scenery, refused while a puzzle runs.
    void sceneriesClicked();
    // ChoisiBtn: the Begin button's resting face and animation; at the end of a chain, finishes it.
    void chooseButtonFaces() override;
    // The last back a scenery chose for this board (the chooser's reading, "BCKSLVR5" at first).
    QString lastBack() const { return lastBack_; }

    // JobBoard
    bool retryWindowLoaded() const override;
    bool puzzleReady() const override;
    bool startupMarkerSet() const override { return false; }
    QString storedBackName() override;
    void sizeTileToBoard() override;
    void tileBack() override;
    void startWindowTakesTiledBack() override {}
    bool backdropExists() const override;
    bool dressingChainRunning() const override { return changeSetColor_ || firstDressing_; }
    bool puzzleActive() const override { return true; }
    void openPictureChooser() override;
    bool playSurfaceLoaded() const override;
    void tilePlaySurface() override;

  protected:
    bool tubeTakesBoardPicture() const override;
    void tubeTiled() override;
    scenery::BackdropInputs backdropInputs() const override;
    void windowsToFront() override;
    void windowFollowsScreen() override;

  private:
    FormPuzzBoard* puzzleBoard() const;
    // The scenery's controls on a newly opened board (the board is made again at every visit).
    void buildControls(FormPuzzBoard& board);
    // The tubes beside the play frame and the side bars follow the board's layout.
    void placeTubesAndBars();
    // The play frame's back and board picture follow its size.
    void fitBackToFrame();
    // The window's own back, behind the panels and the play frame, from under the title strip down
    // to the information line: the scenery's back tiled over it, as on the main board.
    void placeWindowBack();
    void tileWindowBack();
    // The play frame's colour follows the face: white behind a round face, the text colour else.
    void colourPlayFrame();
    void hoverBegin();
    void hoverAround();

    bool changeSetColor_ = false;
    bool firstDressing_ = false;
    QString lastBack_;
    QSize surfacePixels_;
    std::function<void(const QImage&)> takeSurfaceBack_;
    std::unique_ptr<QObject> follower_;
    QPointer<Surface> windowBack_;
};

} // namespace tz
