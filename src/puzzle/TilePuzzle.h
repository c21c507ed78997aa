// Board-size Puzzle Mixer and Puzzle Scrambler, played on the board's own tiles ImgFlip(k) inside
// its play frame. The Mixer's tiles are dealt over the frame and dragged home with the left button
// (they snap within 300 twips and stay there); the Scrambler's tiles are face-down cells, each
// holding one piece, revealed and swapped two at a time by clicks.
#pragma once

#include "platform/ui/Picture.h"
#include "puzzle/core/PuzzleCanvas.h"
#include "puzzle/core/PuzzleDeal.h"
#include "puzzle/core/Scrambler.h"

#include <QImage>
#include <memory>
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
    ~TilePuzzle();

    // Cuts the chosen picture into the tiles and deals them (Mixer), or lays the face-down cells
    // over the arrangement drawn at Begin (Scrambler).
    void start();
    // Forgets the puzzle (the tiles themselves are the board's to hide).
    void clear();
    bool playing() const { return mode_ != Mode::None; }

    // The frame position a tile belongs at, and where it stands (twips, in the play frame).
    QPoint target(int k) const;
    QPoint position(int k) const;
    bool placed(int k) const;
    // The Scrambler's cell contents and state, for scripts.
    int pieceInCell(int k) const;

  private:
    enum class Mode { None, Mixer, Scrambler };
    void startMixer();
    void startScrambler();
    void cutPieces(QSize cellPx);
    void wireTile(int k);
    void mixerDown(int k, const MouseInfo& m);
    void mixerMove(int k, const MouseInfo& m);
    void mixerUp(int k);
    void scramblerClick(int k);
    void showCell(int k);
    bool accepting() const;

    Game& game_;
    FormPuzzBoard& board_;
    PuzzleProgram& program_;
    Mode mode_ = Mode::None;
    SquareCut cut_;
    Border border_;
    QPoint cellOrigin_;            // the Scrambler's first cell
    std::vector<QImage> pieces_;   // piece k at k - 1
    std::vector<QImage> selected_; // the same with the selection's single-line border
    std::unique_ptr<PuzzleCanvas> canvas_;
    std::unique_ptr<ScramblerBoard> scrambler_;
};

} // namespace tz
