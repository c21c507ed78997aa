// The play area of the play surface: one control that paints the board back, the frame round the
// picture and every piece of a Puzzle Mixer or JigSaw over it, in stacking order, and hands the
// mouse to the puzzle session. It draws what the session holds; each piece is rendered once per
// device-pixel ratio from the picture at that resolution (crisp on HiDPI screens) and then only
// moved. The device's pixels enter through the layout's DeviceScale alone, so a piece at its home
// covers exactly its slice of the picture and settled pieces meet without seams. Scripts name the
// pieces "Picture1(k)" and, for a jigsaw, their masks "ImgMask(k)".
#pragma once

#include "platform/ui/Control.h"
#include "puzzle/core/PuzzleSession.h"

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

    // Shows the session's puzzle as it stands (the Scrambler's only at its end, as the whole
    // picture) over the board back, and hands the mouse to the session while it runs. The picture
    // is the chosen picture at any resolution: it is drawn at the layout's size.
    void showPuzzle(PuzzleSession& session, QImage picture, QImage back, QColor borderColour);
    // The board back behind the pieces, changed under them as they lie.
    void setBack(QImage back);
    const QImage& back() const { return back_; }
    void clear();
    // The faint image of the picture inside the frame, under the pieces of Puzzle Mixer and JigSaw.
    void setFaintPicture(bool shown);
    bool faintPicture() const { return faint_; }
    // Shows the whole picture over the assembled pieces (the end of a puzzle); the mouse is ignored.
    void finish();
    bool finished() const { return finished_; }
    // The puzzle shown: null once it was cleared, here or in the session (a new deal).
    const PicturePuzzle* puzzle() const;
    bool hasPuzzle() const { return puzzle() != nullptr; }
    // The drag games' pieces as they lie (null for the Scrambler).
    const PuzzleCanvas* model() const;

    // Called after every release that let go of a piece.
    std::function<void(const PuzzleStep&)> onDrop;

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
    int unitsPerPixel() const;
    QPoint toUnits(QPointF px) const;
    QRect unitsToPx(const QRect& units) const;
    QRect pictureUnits() const;
    void render(qreal dpr);

    PuzzleSession* session_ = nullptr;
    quint64 generation_ = 0;
    QImage picture_;
    QImage back_;
    QColor borderColour_;
    bool finished_ = false;
    bool faint_ = false;
    qreal renderedDpr_ = 0;
    quint64 renderedFor_ = 0; // the session's deal the sprites were rendered for
    QPixmap backPixmap_;
    QPixmap whole_;
    QPixmap faintPixmap_;
    std::vector<QPixmap> sprites_;
};

} // namespace tz
