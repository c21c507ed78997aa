// Board-size Puzzle Mixer and Puzzle Scrambler, hosted on the board's own tiles ImgFlip(k) inside
// its play frame. The puzzle session deals and plays it; the tiles show it and hand the session the
// mouse: the Mixer's tiles are its pieces, dragged home with the left button (they snap within 300
// twips and stay there), the Scrambler's tiles are its face-down cells, revealed and swapped two at
// a time by clicks.
#pragma once

#include "platform/ui/Picture.h"
#include "puzzle/core/PuzzleSession.h"

#include <QImage>
#include <vector>

namespace tz
{

class Game;
class FormPuzzBoard;
struct PuzzleProgram;

// A tile whose edges fall on the pixels its twips round to, left and right alike: tiles that meet
// in twips meet on screen, without a seam or an overlap.
class PuzzleTile : public Image
{
    Q_OBJECT
  public:
    PuzzleTile(QWidget* parent, const QString& name);
    void setTwGeometry(int left, int top, int width, int height) override;
};

class TilePuzzle
{
  public:
    TilePuzzle(Game& game, FormPuzzBoard& board, PuzzleProgram& program);

    // Cuts the chosen picture into the tiles and deals them (Mixer), or lays the face-down cells
    // over the arrangement drawn at Begin (Scrambler).
    void start();
    // The tiles host no puzzle any more (the tiles themselves are the board's to hide).
    void clear();
    bool playing() const { return hosting_ && session().running(); }
    // The board's faint picture option: a faint image of the picture inside the frame, under the
    // Mixer's tiles.
    void showFaintPicture(bool shown);

  private:
    const PuzzleSession& session() const;
    const PuzzleLayout& layout() const;
    void startMixer();
    void startScrambler();
    void cutPieces(QSize cellPx);
    void wireTile(int k);
    // Where the mouse is in the play frame (twips): the tile's place and the point inside it.
    QPoint inFrame(int k, const MouseInfo& m) const;
    void pressed(int k, const MouseInfo& m);
    void moved(int k, const MouseInfo& m);
    void released(int k, const MouseInfo& m);
    void placePiece(int index);
    void settled(int index);
    void showCell(int k);

    Game& game_;
    FormPuzzBoard& board_;
    PuzzleProgram& program_;
    bool hosting_ = false;
    std::vector<QImage> pieces_;   // piece k at k - 1
    std::vector<QImage> selected_; // the same with the selection's single-line border
    Image* faint_ = nullptr;       // the faint picture, made when first shown
    QImage faintImage_;
};

} // namespace tz
