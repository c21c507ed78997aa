// A drawing surface: a control that keeps what is drawn on it, in pixels, in an image in memory.
// Boards tile their backs onto surfaces, copy between them, read and write single pixels and draw
// paths; the surface paints its pixels one to one (at the screen's device-pixel ratio) and keeps
// them while it is hidden, moved or covered.
#pragma once

#include "platform/ui/Control.h"

#include <QPainterPath>
#include <QPen>

namespace tz
{

class Surface : public Control
{
    Q_OBJECT
  public:
    Surface(QWidget* parent, const QString& name);

    // The pixels; sized with the control (one pixel per 15 twips).
    const QImage& pixels() const { return pixels_; }
    QSize pixelSize() const { return pixels_.size(); }
    // A surface that sizes itself to the picture loaded into it.
    void setAutoSize(bool on) { autoSize_ = on; }

    void setTwGeometry(int left, int top, int width, int height) override;

    // Clears to the background colour.
    void clear();
    void fill(const QColor& c);
    void fillRect(const QRect& r, const QColor& c);
    // Draws a picture at the top left (and sizes the surface to it when it sizes itself); the
    // surface then answers to the picture's name.
    void load(const QString& name, const QImage& picture);
    // Covers the surface with copies of a picture or of another surface's pixels.
    void tileFrom(const QImage& source, const QString& sourceName = {});
    void tileFrom(const Surface& source);
    // A plain block copy of another surface's pixels to (x, y).
    void copyFrom(const Surface& source, int x, int y);
    QRgb pixel(int x, int y) const;
    void setPixel(int x, int y, const QColor& c);
    void drawPath(const QPainterPath& path, const QPen& pen, const QBrush& brush = Qt::NoBrush);
    // Replaces every pixel with a picture of the same size (or takes its size when sizing itself).
    void setPixels(const QImage& image, const QString& name);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void resizePixels(QSize size);
    void changed(const QString& name);

    QImage pixels_;
    bool autoSize_ = false;
};

} // namespace tz
