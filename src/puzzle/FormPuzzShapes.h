// The play surface of the puzzle board: the big layout, beside the board narrowed to a strip. It
// hosts JigSaw always, and Puzzle Mixer and Puzzle Scrambler when the picture is larger than the
// board's play frame: it lays out the puzzle the session deals (showing the jigsaw's progress on its
// title bar while it is cut), draws it, and hands the session the mouse, on its canvas of pieces or
// on the Scrambler's cells. The end of a puzzle is drawn by the board's end (PuzzleEnd), which
// shows the finished picture here.
#pragma once

#include "platform/ModelValues.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "puzzle/PieceCanvas.h"
#include "puzzle/core/PuzzleCompletion.h"
#include "puzzle/core/PuzzleLayout.h"

#include <QVector>
#include <memory>

namespace tz
{

class Game;
class Timer;
class FormPuzzBoard;
struct PuzzleProgram;

class FormPuzzShapes : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "FormPuzzShapes";
    FormPuzzShapes(Game& game, PuzzleProgram& program);
    ~FormPuzzShapes() override;

    void unload() override;
    // Closes the surface without a word to the board: a new puzzle begins and lays the board out
    // itself (nothing is put back, nothing is cancelled).
    void closeQuietly();

    // Plays the puzzle the chooser handed over in the PuzzleProgram record (picture, grid, cut
    // kind): places the surface beside the narrowed board, asks the board's scenery for its back,
    // and once the back is painted cuts, deals and lets the player play.
    void startPuzzle();
    // Places the surface beside the board, narrowed to a strip, and titles both.
    void PuzzDrawPattern();
    // Lays the surface out for the cut kind, cuts and deals.
    void DessinePzzBrd();
    // The end of the puzzle played here: the surface switched off, its close button gone, the
    // whole picture over the pieces with the congratulation in its middle.
    void showFinished(const Congratulation& c);
    // A new scenery on the board while the surface is on show (over a finished puzzle): the
    // surface takes the board's bar, title colour and exit picture, and the new back under its
    // pieces or picture.
    void takeBoardScenery();
    // The board's faint picture option: a faint image of the picture inside the frame, under the
    // pieces of Puzzle Mixer and JigSaw.
    void showFaintPicture(bool shown);

    bool playing() const { return playing_; }
    bool complete() const { return complete_; }
    // Waiting for the scenery to paint the back before dealing.
    bool waitingForBack() const { return waitingForBack_; }
    // How long the surface waits for its back before it deals on a plain one: one retry period of
    // the drawing jobs.
    static constexpr int BackWaitMs = 3000;

    // Title bar
    Image* ImgTitleBar;
    Label* LblPeriodTtl;
    Image* ImgCloseWndw;
    // The play area: the board back and the Mixer's or the jigsaw's pieces
    PieceCanvas* PicturePzzBrd;
    Label* LblCourtesy;
    Label* LblPuzzComplete;
    // The Scrambler's cells over a copy of the board back
    Panel* FrameMasks;
    QVector<Panel*> ImgMask; // ImgMask[1..N], made as the Scrambler needs them

  private:
    // The cut kind's layout on the play area; a jigsaw shows its progress as it is cut.
    PuzzleLayout layOut();
    void titleJigsaw();
    void titleSquares(CutKind kind, int pieceCount);
    void layOutCells();
    void cellPressed(int cell, const MouseInfo& m);
    void cellReleased(int cell, const MouseInfo& m);
    void showCell(int cell);
    void hideCells();
    void showCongratulation(const Congratulation& c);
    void closeClicked();

    // The play area in pixels, the size of the back it deals on.
    QSize playAreaPx() const;
    void requestBack();
    // Asks the board's scenery for a back of the play area's size; the answer carries the request.
    void askForBack();
    void backArrived(quint64 request, const QImage& back);
    void dealOnPlainBack();
    QColor borderColour() const;
    QString pictureTitle() const;
    QString pictureCredit() const;
    void setTitle(const QString& text, bool addPieces);
    void showCredit(bool borderShown, const QRect& pictureRectPx, QWidget* over);
    void colourCredit();
    void readyToPlay();
    // The picture as the chooser fitted it.
    QSize picturePx() const;
    // The puzzle laid out here, while the canvas shows it.
    const PuzzleLayout* layout() const;

    Game& game_;
    PuzzleProgram& program_;
    bool playing_ = false;
    bool complete_ = false;
    bool problem_ = false;
    bool closed_ = false;
    bool quiet_ = false;         // closing without a word to the board
    bool creditInFrame_ = false; // the credit line lies inside the frame round the picture
    // The back the pieces are dealt on, and the request it answers: a back that answers an
    // earlier request, or comes after the surface closed, is ignored.
    QImage back_;
    quint64 backRequest_ = 0;
    bool waitingForBack_ = false;
    // Dealt already: the back that answers the last request goes under the pieces as they lie
    // (the scenery's back after a plain one, or a new scenery's).
    bool backToReplace_ = false;
    std::unique_ptr<Timer> backWait_;
    // The Scrambler's cells: the face-down tile, and each piece at the device's resolution.
    QImage faceDown_;
    std::vector<QImage> cellPictures_; // piece k at k - 1
};

} // namespace tz
