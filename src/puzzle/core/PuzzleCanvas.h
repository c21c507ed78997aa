// The pieces of a surface and the one interactor that drags them: pieces stacked in order (later
// ones over earlier ones, the grabbed one on top), a press hit-tested against the pieces' shapes top
// first, a drag that never takes a piece off the surface, and the snap and completion rules of
// Puzzle Mixer and JigSaw. Units are the surface's own: twips for Mixer pieces, pixels for jigsaw
// pieces.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace tz
{

enum class DragRules {
    Mixer, // rectangles; snap within 300 twips and freeze there, silently
    JigSaw // shaped pieces; snap within 20 pixels with "ZelOpsNext", never freeze
};

class PuzzleCanvas
{
  public:
    struct Piece {
        QPoint position; // top-left corner on the surface
        QSize size;
        QPoint target; // home plus the border offset
        QImage mask;   // Grayscale8, 0 inside the shape; a null mask is a full rectangle
        bool frozen = false;
        QRect rect() const { return {position, size}; }
    };
    struct Drop {
        int piece = -1; // index of the dropped piece, -1 when nothing was dragged
        bool snapped = false;
        bool completed = false;
        QString sound; // the effect to play, empty for none
    };

    // area: the surface the pieces lie on, from (0, 0).
    PuzzleCanvas(DragRules rules, QSize area) : rules_(rules), area_(area) {}
    QSize area() const { return area_; }

    // Adds a piece on top of the others; piece k of the puzzle is index k - 1. A mask is black
    // inside the piece's shape and white outside, in any format.
    int add(QPoint position, QSize size, QPoint target, QImage mask = {});
    const Piece& piece(int index) const { return pieces_[size_t(index)]; }
    int count() const { return int(pieces_.size()); }
    // Indexes from the bottom of the stack to the top.
    const std::vector<int>& stacking() const { return order_; }
    void raise(int index);
    // Sends a piece to the bottom of the stack.
    void lower(int index);

    // The topmost piece whose shape covers the point, or -1.
    int pieceAt(QPoint point) const;

    // The interactor. A press grabs the piece under the pointer and brings it to the front (a frozen
    // piece ignores it); moving with the left button held drags it; the release tests the snap.
    int press(QPoint point);
    // Returns the area to repaint: where the piece was and where it is now (empty when nothing moved).
    // A piece dragged past an edge of the surface stops at that edge, wholly on the surface; one the
    // deal left hanging over an edge is never taken further out, and what it has come in it keeps.
    QRect move(QPoint point, bool leftButtonHeld);
    Drop release();
    int grabbed() const { return grabbed_; }

    bool complete() const;
    int snapTolerance() const { return rules_ == DragRules::Mixer ? 300 : 20; }

  private:
    DragRules rules_;
    QSize area_;
    std::vector<Piece> pieces_;
    std::vector<int> order_;
    int grabbed_ = -1;
    QPoint grabPoint_;
    // Where the grabbed piece's corner may go: the surface, widened to where it lay when grabbed.
    QRect reach_;
};

} // namespace tz
