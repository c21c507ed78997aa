// What the sceneries of both boards share: the scenery values (family, draws, dress), the controls
// a scenery dresses, reached by their names on the board's window (the two boards give them the
// same names), the board's drawing jobs with their retry timer, the surfaces the backs and tubes
// are tiled on, and the steps of a dressing that both boards take alike. MainScenery dresses the
// main board, PuzzleBoardScenery the puzzle board.
#pragma once

#include "media/Extraction.h"
#include "scenery/core/Backdrop.h"
#include "scenery/core/DrawingJobs.h"
#include "scenery/core/SceneryTables.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

namespace tz
{

class Control;
class Form;
class FrmPeriod;
class Game;
class Image;
class Shape;
class Surface;
class Timer;

// The scenery's own controls on a board (the rest it reaches by name).
struct SceneryBoard {
    QPointer<Form> window;
    QPointer<Surface> picSource;   // the board back as extracted
    QPointer<Surface> PictureTile; // the back tiled over the board surface
    QPointer<Surface> OPBsource;   // the tube tile
    QPointer<Surface> NPBtile;     // the tube tile tiled over the boxes frame
    QPointer<Image> ImgBckPic;     // the board image behind the boxes
    QPointer<Image> ImgTubex;      // the tube frame around it (main board)
    QPointer<Shape> ShapeCenter;   // the centre plate (main board)
    QPointer<Image> ImgFlip0;      // the face of unturned boxes
    QPointer<Image> ImgDescPic;    // the picture beside the start window's description (main board)
};

class BoardScenery : public scenery::JobBoard
{
  public:
    BoardScenery(Game& game, ExtractionBoard which, const QString& retryTimerName);
    ~BoardScenery() override;

    // The scenery values every routine reads.
    scenery::Family family = scenery::Family::Blue;
    scenery::Variants variants;
    scenery::Dress dress;
    int BarCode() const { return dress.barCode; }
    // What the board image shows: "Back" or "Tubes".
    QString backgroundChoice;

    const SceneryBoard& board() const { return board_; }
    Form* window() const { return board_.window; }

    // The board's drawing jobs and their retry timer (3 s, only for work that cannot run yet).
    scenery::DrawingJobs& jobs() { return *jobs_; }
    void runJobs();
    Timer& retryTimer() { return *retryTimer_; }

    // Loads an embedded picture by its item name (through the extraction and its substitute).
    QImage itemPicture(const QString& name, ExtractionPurpose purpose);

    // The backdrop behind the board: a new choice tiled over the screen (the drawing jobs' refresh),
    // the play command's showing of it, and the decorations laid out around the board's window.
    void refreshBackdrop() override;
    void showBackdropForPlay();
    void arrangePix();
    scenery::BackdropState backdropState;

    // JobBoard: what both boards do alike.
    void loadBack(const QString& name) override;
    void tileBack() override;
    void tileTube() override;
    void enableWindow() override;

  protected:
    // A control of the board by name. A name the board lacks answers a detached stand-in, so a
    // dressing never fails on a board that has fewer controls; the stand-in shows nothing.
    Control& ctl(const QString& name) const;
    Control& ctl(const char* name) const { return ctl(QString::fromLatin1(name)); }
    Shape& shape(const char* name) const;
    Surface* surface(const char* name) const;
    bool has(const char* name) const;
    void forEach(std::initializer_list<const char*> names, const std::function<void(Control&)>& fn) const;
    FrmPeriod* library() const;
    bool tubesPrepared() const;

    // The window title takes the colour, made readable over the top bar it is written on.
    void setTitleColour(const QColor& colour);
    // Keeps the draws where both boards and the update window's dressing read them.
    void saveDraws();
    const scenery::Variants& savedDraws() const;
    // The family's tables applied: the bottom bar, the button picture, the text and accent colours
    // (held by ImgBtnChoice and LblColorChoice), the face of unturned boxes and its round mark.
    void dressFromTables(const char* roundMarkHolder);
    // The tube boxes (PicTube1, PicTube2) at the given top and height, or over the boxes frame when
    // the back is the exit picture ("Xtiled"); then the tube pictures and the tube back request.
    void layTubes(int top, int height);
    // The side bars: the scenery's own turned bar once it exists, the white one until then.
    void dressSideBars();
    // A new face for the unturned boxes (drawn from the family's list): the face image, its colour
    // name, the dress's face and round mark; the box-size buttons take it unless it is a button face.
    void takeFace(const scenery::BoxFace& face);
    // Boxes 1 to count not yet found take the current face.
    void refaceUnturnedBoxes(int count = 144);
    // The text, accent and panel colours of the board's outlines and panels.
    void dressPanels();
    // The accent colour on the board's texts, the button picture on its buttons, the text colour
    // on their captions (both boards' names: a board dresses those it has).
    void dressColours();
    // TUBEBLU1 -> ImgTubeBlu1: the library's turned tube of a tube item.
    static QString tubeTileName(const QString& tube);
    // Whether the tiled tube becomes the board picture now, and what follows a tube's tiling.
    virtual bool tubeTakesBoardPicture() const { return true; }
    virtual void tubeTiled() {}
    // What the board's backdrop choice depends on beyond the scenery, and the windows that come to
    // the front over it after its board.
    virtual scenery::BackdropInputs backdropInputs() const { return {}; }
    virtual void windowsToFront() {}
    // The surfaces of a board: made once per window, hidden, moved out of sight when drawn.
    void makeSurfaces(Form& window, QWidget* tileParent);
    // The screen changed size while the board's window is loaded: the window follows it first (the
    // backdrop's decorations go round the window where it now stands).
    virtual void windowFollowsScreen() {}

    Game& game_;
    SceneryBoard board_;
    std::unique_ptr<scenery::DrawingJobs> jobs_;
    std::unique_ptr<Timer> retryTimer_;
    Extraction extraction_;
    ExtractionBoard which_;

  private:
    void chooseBackdrop();
    // The backdrop's picture, its holder's tiled over the whole window (or its plain colour).
    void paintBackdrop();
    // The decorations laid out as the backdrop's layout says (hidden, arranged, or in a ring).
    void layDecorations(scenery::LayoutAction action);
    // A new screen size: the window, then the backdrop measured, painted and laid out again.
    void screenSizeChanged();
    void backdropFollowsScreen();
    // The layout of this board's last backdrop choice; none before the first.
    std::optional<scenery::LayoutAction> decorationLayout_;
    // The decorations the last arrangement was given (shown) and those it left shown: a screen
    // that changes size gives back the ones its margins took, unless something hid them since.
    struct Arrangement {
        bool valid = false;
        std::array<bool, 25> given{}, left{};
    } lastArrangement_;
    QMetaObject::Connection screenWatch_;
    std::unique_ptr<Control> standIn_;
    std::unique_ptr<Shape> standInShape_;
    scenery::Variants ownSaved_;
};

} // namespace tz
