/*
 * Surface keeps its content in a premultiplied ARGB QImage and paints it at one image pixel per
 * logical pixel. A geometry change resizes that image but keeps what was already drawn. Most
 * drawing calls paint in Source mode, so alpha replaces pixels rather than blending. Afterwards
 * they either just repaint or, through changed, republish the image as the control's named
 * picture. With auto-size on, load and setPixels make the control take the picture's size instead.
 */
#include "platform/ui/Surface.h"

#include "platform/Tiling.h"
#include "platform/Twips.h"

#include <QPainter>

namespace tz
{

Surface::Surface(QWidget* parent, const QString& name) : Control(parent, name)
{
    setTransparent(false);
    setStretch(false);
}

void Surface::setTwGeometry(int left, int top, int width, int height)
{
    Control::setTwGeometry(left, top, width, height);
    resizePixels(QSize(twipsToPx(twWidth()), twipsToPx(twHeight())));
}

void Surface::resizePixels(QSize size)
{
    if (size == pixels_.size())
        return;
    // What was drawn stays where it was; new room takes the background colour.
    QImage next(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (next.isNull()) {
        pixels_ = QImage();
        return;
    }
    next.fill(backColor());
    if (!pixels_.isNull()) {
        QPainter p(&next);
        // Source mode copies the old pixels unblended, so transparent areas stay transparent
        // instead of showing the new fill through.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, pixels_);
    }
    pixels_ = next;
    update();
}

void Surface::changed(const QString& name)
{
    // Others take the surface's picture as a whole (a board image, the update window's ground):
    // the picture shares the pixels until the next drawing.
    setPicture(name, pixels_);
    setPictureName(name);
}

void Surface::clear()
{
    fill(backColor());
}

void Surface::fill(const QColor& c)
{
    if (pixels_.isNull())
        return;
    pixels_.fill(c);
    // Filling passes an empty name, so a fill republishes the picture with no name.
    changed({});
}

void Surface::fillRect(const QRect& r, const QColor& c)
{
    if (pixels_.isNull())
        return;
    QPainter p(&pixels_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, c);
    // fillRect, copyFrom, setPixel and drawPath only repaint. They do not republish the picture
    // through changed, so anything holding the picture does not see their strokes until a later
    // call that goes through changed.
    update();
}

void Surface::load(const QString& name, const QImage& picture)
{
    if (picture.isNull())
        return;
    if (autoSize_) {
        setPixels(picture, name);
        return;
    }
    QPainter p(&pixels_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture);
    p.end();
    changed(name);
}

void Surface::setPixels(const QImage& image, const QString& name)
{
    // With auto-size on, a picture of the same size as the pixels falls through to the plain copy
    // below.
    if (autoSize_ && image.size() != pixels_.size()) {
        // The control follows its picture; the pixels are the picture itself.
        const int w = pxToTwips(image.width()), h = pxToTwips(image.height());
        // This calls Control's setTwGeometry rather than this class's, so resizePixels does not
        // build and fill a new image that would at once be replaced by the picture.
        Control::setTwGeometry(twLeft(), twTop(), w, h);
        pixels_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        changed(name);
        return;
    }
    if (pixels_.isNull())
        return;
    QPainter p(&pixels_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image);
    p.end();
    changed(name);
}

void Surface::tileFrom(const QImage& source, const QString& sourceName)
{
    if (pixels_.isNull() || source.isNull())
        return;
    tile(pixels_, source);
    changed(sourceName);
}

void Surface::tileFrom(const Surface& source)
{
    tileFrom(source.pixels_, source.pictureName());
}

void Surface::copyFrom(const Surface& source, int x, int y)
{
    if (pixels_.isNull() || source.pixels_.isNull())
        return;
    QPainter p(&pixels_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, source.pixels_);
    p.end();
    update();
}

QRgb Surface::pixel(int x, int y) const
{
    // A point outside the image, or any point on a null image, reads as 0.
    return pixels_.valid(x, y) ? pixels_.pixel(x, y) : QRgb(0);
}

void Surface::setPixel(int x, int y, const QColor& c)
{
    if (!pixels_.valid(x, y))
        return;
    pixels_.setPixelColor(x, y, c);
    update();
}

void Surface::drawPath(const QPainterPath& path, const QPen& pen, const QBrush& brush)
{
    if (pixels_.isNull())
        return;
    QPainter p(&pixels_);
    // Unlike the other drawing calls, paths blend over the existing pixels in the painter's
    // default mode, with antialiased edges.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(path);
    p.end();
    update();
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // One surface pixel per logical pixel; a HiDPI screen scales it without smoothing, so tiled
    // backs stay crisp.
    p.drawImage(QRect(QPoint(0, 0), pixels_.size()), pixels_);
    // Where the widget is larger than the image, the strip on the right and the strip below take
    // the back colour. Their shared corner is filled twice.
    if (pixels_.width() < width() || pixels_.height() < height()) {
        p.fillRect(QRect(pixels_.width(), 0, width() - pixels_.width(), height()), backColor());
        p.fillRect(QRect(0, pixels_.height(), width(), height() - pixels_.height()), backColor());
    }
}

} // namespace tz
