// The play area of the play surface: one control that paints the board back and every piece of a
// Puzzle Mixer or JigSaw over it, in stacking order, and passes the mouse to the drag interactor.
// Each piece is rendered once per device-pixel ratio from the picture at that resolution (crisp on
// HiDPI screens) and then only moved; a piece at its home covers exactly its slice of the picture,
// so settled pieces meet without seams. Scripts name the pieces "Picture1(k)" and, for a jigsaw,
// their masks "ImgMask(k)".
#pragma once

#include "platform/ui/Control.h"
#include "puzzle/core/PuzzleCanvas.h"

#include <QPixmap>
#include <functional>
#include <vector>

namespace tz
{

class PieceCanvas : public Control
{
    Q_OBJECT
  public:
    PieceCanvas(QWidget* parent, const QString& name);

    struct PieceSpec {
        QPoint home;  // top-left corner in the assembled picture (units)
        QSize size;   // units
        QImage mask;  // jigsaw: Grayscale8 in picture pixels, 0 inside; null for a rectangle
        QPoint start; // where the deal put it (units, on the canvas)
    };
    struct Setup {
        DragRules rules = DragRules::Mixer;
        int unitsPerPixel = 15; // 15 for twips, 1 for pixels
        QPoint origin;          // where the picture's top-left corner lies on the canvas (units)
        QSize pictureUnits;     // the assembled picture (units)
        QImage picture;         // the chosen picture at any resolution: scaled to pictureUnits
        std::vector<PieceSpec> pieces;
        QImage back;         // the board back behind the pieces, canvas pixels
        QRect border;        // canvas pixels; empty when no border shows
        QColor borderColour; // its colour
    };
    // Lays the pieces out; the puzzle is then played until finish() or clear().
    void setPuzzle(Setup setup);
    // The board back behind the pieces, changed under them as they lie.
    void setBack(QImage back);
    const QImage& back() const { return setup_.back; }
    // Pieces brought to the front after dealing, in order (indexes from 0).
    void raisePiece(int index);
    void clear();
    // Shows the whole picture over the assembled pieces (the end of a puzzle); the mouse is ignored.
    void finish();
    bool finished() const { return finished_; }
    bool hasPuzzle() const { return model_ != nullptr; }
    const PuzzleCanvas* model() const { return model_.get(); }

    // Called after every drop (a release that had grabbed a piece).
    std::function<void(const PuzzleCanvas::Drop&)> onDrop;

    // The device size of piece k's rendered pixmap (0-based index), once painted.
    QSize pixmapSize(int index) const;
    // The canvas rectangle (pixels) that piece index covers now.
    QRect pieceRectPx(int index) const;

    bool hasPart(const QString& part) const override;
    QString partAt(QPoint px) const override;
    bool partShown(const QString& part) const override;
    QPoint partPoint(const QString& part) const override;
    bool readPartProperty(const QString& part, const QString& prop, QString& out) const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    // A part's index: "Picture1(k)" gives k - 1 with mask false, "ImgMask(k)" with mask true.
    bool parsePart(const QString& part, int& index, bool& mask) const;
    QPoint toUnits(QPointF px) const;
    QRect unitsToPx(const QRect& units) const;
    // Device pixels of a units position, measured from the picture's origin so that pieces at home
    // tile the picture exactly.
    QPoint deviceAt(QPoint units, qreal dpr) const;
    QRect sliceDevice(int index, qreal dpr) const;
    void render(qreal dpr);

    Setup setup_;
    std::unique_ptr<PuzzleCanvas> model_;
    bool finished_ = false;
    qreal renderedDpr_ = 0;
    QPixmap back_;
    QPixmap whole_;
    std::vector<QPixmap> sprites_;
};

} // namespace tz
