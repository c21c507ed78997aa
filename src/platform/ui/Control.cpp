/*
 * Provides a base widget that keeps its geometry in twips and converts it to pixels. It paints its
 * background, picture and text colours by hand and turns mouse events into optional callbacks with
 * twip positions. Each control registers with the nearest enclosing Form when constructed and
 * unregisters when destroyed. ink() picks a text colour readable over the ground beneath the text
 * and may set a veil colour. paintVeil draws that veil, so ink must run before it in a paint pass.
 * readProperty exposes state as text by property name.
 */
#include "platform/ui/Control.h"

#include "platform/Colors.h"
#include "platform/Contrast.h"
#include "platform/Twips.h"
#include "platform/ui/Form.h"
#include "platform/ui/Ground.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

namespace tz
{

// While this is empty, setLibraryPicture always fails.
std::function<QImage(const QString&)> Control::libraryPictureLoader;

namespace
{
QString yesNo(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

Control::Control(QWidget* parent, const QString& name) : QWidget(parent), name_(name)
{
    setMouseTracking(true);
    // Mouse events stop here instead of reaching the parent widget, so a press on a control is not
    // also handled by the window beneath it.
    setAttribute(Qt::WA_NoMousePropagation);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    // Registration relies on the parent given at construction. A Form that is itself a Control
    // finds itself here and so does not register with itself.
    if (Form* owner = form(); owner && owner != this)
        owner->registerControl(this);
}

Control::~Control()
{
    if (Form* owner = form(); owner && owner != this)
        owner->unregisterControl(this);
}

Form* Control::form() const
{
    // Starts at this widget itself, so callers compare the result against this to exclude a Form
    // that derives from Control.
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        if (auto* f = qobject_cast<Form*>(const_cast<QWidget*>(w)))
            return f;
    }
    return nullptr;
}

void Control::setTwGeometry(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    // Negative sizes become 0. The twip values are kept as given for readProperty, while the pixel
    // geometry is rounded: 100 twips wide is 6.67, so 7 pixels.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    setGeometry(twipsToPx(left_), twipsToPx(top_), twipsToPx(width_), twipsToPx(height_));
    emit geometryChangedTw();
}

void Control::setCaption(const QString& text)
{
    if (caption_ == text)
        return;
    caption_ = text;
    update();
}

void Control::setBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void Control::setItalic(bool on)
{
    QFont f = font();
    f.setItalic(on);
    setFont(f);
}

void Control::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void Control::setFontSpec(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    setFont(f);
}

void Control::setForeColor(const QColor& c)
{
    fore_ = c;
    update();
}

void Control::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void Control::setColourFading(bool on)
{
    fading_ = on;
    update();
}

void Control::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Control::setPicture(const QString& name, const QImage& image)
{
    // A null image also clears the name, so the "picture" property reads empty whenever no picture
    // is shown.
    pictureName_ = image.isNull() ? QString() : name;
    picture_ = image;
    update();
}

bool Control::setLibraryPicture(const QString& name)
{
    const QImage img = libraryPictureLoader ? libraryPictureLoader(name) : QImage();
    if (img.isNull())
        return false;
    setPicture(name, img);
    return true;
}

void Control::clearPicture()
{
    setPicture({}, {});
}

void Control::setPictureOpacity(qreal opacity)
{
    pictureOpacity_ = opacity;
    update();
}

void Control::setStretch(bool on)
{
    stretch_ = on;
    update();
}

QColor Control::textColor() const
{
    // A control switched off itself shows grey text; one inside a disabled window looks as usual.
    return ownEnabled() ? fore_ : disabledFore_;
}

QColor Control::ink() const
{
    const QColor wanted = textColor();
    // The veil is reset first, so a fading control or an earlier pass never leaves a stale veil
    // behind.
    veil_ = QColor();
    if (fading_) {
        // With colour fading on, the wanted colour is used as is, without sampling the ground.
        ink_ = wanted;
        return ink_;
    }
    const QImage ground = groundUnder(*this);
    const qreal dpr = ground.devicePixelRatio();
    const QRect letters = textBox();
    // The text box is in widget coordinates and the ground image is in device pixels. At ratio 2,
    // a box at (10,4) of 30x12 samples the image from (20,8) over 60x24.
    const QRect box(QPoint(int(letters.left() * dpr), int(letters.top() * dpr)),
                    QSize(int(letters.width() * dpr), int(letters.height() * dpr)));
    const QVector<QColor> rows = rowsUnder(ground, box);
    const double needed = neededContrast(textType());
    ink_ = readableOver(wanted, rows, needed);
    veil_ = veilFor(ink_, rows, needed);
    return ink_;
}

void Control::paintVeil(QPainter& p) const
{
    // Nothing is drawn when ink left no veil (fading on, or veilFor gave none) or when there is no
    // text box.
    if (!veil_.isValid() || textBox().isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(veil_);
    // The rounded rectangle reaches 2 pixels past the letters on each side and 1 above and below.
    p.drawRoundedRect(QRectF(textBox()).adjusted(-2, -1, 2, 1), 3, 3);
    p.restore();
}

void Control::setDisabledForeColor(const QColor& c)
{
    disabledFore_ = c;
    update();
}

void Control::paintGround(QPainter& p)
{
    paintBackground(p);
    paintPicture(p);
}

void Control::paintBackground(QPainter& p)
{
    if (!transparent_)
        p.fillRect(rect(), back_);
}

void Control::paintPicture(QPainter& p)
{
    if (picture_.isNull())
        return;
    // Opacity goes back to 1 on each way out, so later drawing with the same painter is not faded.
    p.setOpacity(pictureOpacity_);
    if (!stretch_) {
        p.drawImage(0, 0, picture_);
        p.setOpacity(1.0);
        return;
    }
    // Stretched pictures are scaled once per size and kept: boards repaint them all the time.
    const qreal dpr = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * dpr).toSize();
    // The key joins the image's cache key with the target size in device pixels. A new picture or
    // a resize scales anew, while repaints at the same size reuse the pixmap: a 200x100 control at
    // ratio 2 keys on 400x200.
    const QString key =
        QStringLiteral("tzpic:%1:%2x%3").arg(picture_.cacheKey()).arg(target.width()).arg(target.height());
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm = QPixmap::fromImage(picture_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The ratio makes the pixmap draw at the widget's logical size.
        pm.setDevicePixelRatio(dpr);
        QPixmapCache::insert(key, pm);
    }
    p.drawPixmap(0, 0, pm);
    p.setOpacity(1.0);
}

void Control::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p);
    paintPicture(p);
}

MouseInfo Control::mouseInfo(const QMouseEvent* e) const
{
    const QPointF pos = e->position();
    // A move has no changed button, so the held buttons are reported instead. Positions are
    // truncated to whole pixels and then multiplied by 15, so x 10.7 becomes 150 twips.
    return MouseInfo{e->button() != Qt::NoButton ? e->button()
                                                 : Qt::MouseButton(int(e->buttons() & Qt::MouseButtonMask)),
                     pxToTwips(int(pos.x())), pxToTwips(int(pos.y()))};
}

void Control::mousePressEvent(QMouseEvent* e)
{
    // Only a left press can later make a click.
    pressed_ = e->button() == Qt::LeftButton;
    if (onMouseDown)
        onMouseDown(mouseInfo(e));
    e->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press on this control and a release still inside it. A release outside
    // gives only the mouse-up.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    // Handlers may delete this control (a window unloading itself): take copies first.
    auto up = onMouseUp;
    auto clicked = onClick;
    // The pointer becomes null if the mouse-up handler deleted the control, and then the click is
    // skipped.
    QPointer<Control> self(this);
    if (up)
        up(mouseInfo(e));
    if (self && click && clicked)
        clicked();
    e->accept();
}

void Control::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) {
        // The handler is copied before the call, so the callable being run survives if the handler
        // is replaced or the control deleted during the call.
        auto move = onMouseMove;
        move(mouseInfo(e));
    }
    e->accept();
}

void Control::leaveEvent(QEvent* e)
{
    if (onMouseLeave) {
        auto leave = onMouseLeave;
        leave();
    }
    QWidget::leaveEvent(e);
}

bool Control::readProperty(const QString& prop, QString& out) const
{
    // Unknown property names return false and leave out unchanged. Colours are written by bgrText
    // and flags as "true" or "false".
    if (prop == QLatin1String("caption"))
        out = caption_;
    else if (prop == QLatin1String("tooltip"))
        out = toolTip();
    else if (prop == QLatin1String("visible"))
        out = yesNo(shown());
    else if (prop == QLatin1String("enabled"))
        out = yesNo(ownEnabled());
    else if (prop == QLatin1String("bold"))
        out = yesNo(bold());
    else if (prop == QLatin1String("italic"))
        out = yesNo(italic());
    else if (prop == QLatin1String("underline"))
        out = yesNo(underline());
    else if (prop == QLatin1String("left"))
        out = QString::number(left_);
    else if (prop == QLatin1String("top"))
        out = QString::number(top_);
    else if (prop == QLatin1String("width"))
        out = QString::number(width_);
    else if (prop == QLatin1String("height"))
        out = QString::number(height_);
    else if (prop == QLatin1String("forecolor"))
        out = bgrText(fore_);
    else if (prop == QLatin1String("textcolor"))
        out = bgrText(textColor());
    else if (prop == QLatin1String("inkcolor"))
        out = ink_.isValid() ? bgrText(ink_) : QString();
    else if (prop == QLatin1String("fits")) {
        // Whether the caption, wrapped where it may, stays inside the control's box.
        const QRect need = QFontMetrics(font()).boundingRect(rect(), Qt::TextWordWrap, caption_);
        // Measured with the control's own font inside its pixel rect, so false means the wrapped
        // caption needs more width or height.
        out = yesNo(need.width() <= width() && need.height() <= height());
    } else if (prop == QLatin1String("backcolor"))
        out = bgrText(back_);
    else if (prop == QLatin1String("picture"))
        out = pictureName_;
    else if (prop == QLatin1String("tag"))
        out = tag;
    else if (prop == QLatin1String("fontname"))
        out = font().family();
    else if (prop == QLatin1String("fontsize"))
        out = QString::number(font().pointSizeF());
    else
        return false;
    return true;
}

} // namespace tz
