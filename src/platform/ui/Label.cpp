#include "platform/ui/Label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tz
{

namespace
{
double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : Control(parent, name)
{
    setCaption(caption);
}

void Label::setAlign(Align a)
{
    align_ = a;
    update();
}

void Label::setWordWrap(bool on)
{
    wrap_ = on;
    update();
}

void Label::setVCenter(bool on)
{
    vcenter_ = on;
    update();
}

void Label::setFace(const Control* face)
{
    face_ = face;
    update();
}

int Label::paintFlags() const
{
    int flags = vcenter_ ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= align_ == Align::Center  ? Qt::AlignHCenter
             : align_ == Align::Right ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (wrap_)
        flags |= Qt::TextWordWrap;
    return flags;
}

QFont Label::paintFont() const
{
    QFont f = font();
    if (!face_ || caption().isEmpty())
        return f;
    // Measured in bold, so that a caption turning bold under the pointer keeps its size.
    QFont bold = f;
    bold.setBold(true);
    // As the caption's room is read: its painted box inside the label, a margin on each side.
    const double design = f.pointSizeF();
    for (double pt = design; pt >= design * 0.75; pt -= 0.25) {
        bold.setPointSizeF(pt);
        const QRect need = QFontMetrics(bold).boundingRect(rect(), paintFlags(), caption());
        if (need.left() >= ButtonMarginPx && width() - 1 - need.right() >= ButtonMarginPx) {
            f.setPointSizeF(pt);
            return f;
        }
    }
    f.setPointSizeF(design * 0.75);
    return f;
}

QColor Label::faceColour() const
{
    const QImage& pic = face_ ? face_->picture() : QImage();
    if (pic.isNull())
        return face_ ? face_->backColor() : backColor();
    if (pic.cacheKey() == faceKey_)
        return faceColour_;
    // The middle of the face, where the caption stands, averaged.
    const QRect middle(pic.width() / 5, pic.height() / 4, std::max(1, pic.width() * 3 / 5),
                       std::max(1, pic.height() / 2));
    const QImage part = pic.copy(middle).convertToFormat(QImage::Format_RGB32);
    qint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    const qint64 n = qint64(part.width()) * part.height();
    faceKey_ = pic.cacheKey();
    faceColour_ = QColor(int(r / n), int(g / n), int(b / n));
    return faceColour_;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(p);
    paintPicture(p);
    if (caption().isEmpty())
        return;
    const QColor text = textColor();
    p.setFont(paintFont());
    if (const QColor face = face_ ? faceColour() : QColor();
        face_ && contrastRatio(text, face) < ReadableContrast) {
        // A thin outline that stands out from the face: dark on a light face, white on a dark one.
        const QColor dark(0x20, 0x20, 0x20), light(Qt::white);
        QColor outline = contrastRatio(dark, face) >= contrastRatio(light, face) ? dark : light;
        // Softened, so that small type keeps its open shapes.
        outline.setAlpha(190);
        p.setPen(outline);
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            p.drawText(rect().translated(d), paintFlags(), caption());
    }
    p.setPen(text);
    p.drawText(rect(), paintFlags(), caption());
}

bool Label::readProperty(const QString& prop, QString& out) const
{
    if (prop != QLatin1String("room"))
        return Control::readProperty(prop, out);
    // Measured as painted: the same type, wrapping and alignment.
    const QRect need = QFontMetrics(paintFont()).boundingRect(rect(), paintFlags(), caption());
    const int left = need.left(), right = width() - 1 - need.right();
    int room = std::min(left, right);
    if (align_ == Align::Left)
        room = right;
    else if (align_ == Align::Right)
        room = left;
    out = QString::number(caption().isEmpty() ? width() : room);
    return true;
}

} // namespace tz
