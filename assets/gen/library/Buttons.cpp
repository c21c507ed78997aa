// Buttons of the library: the twenty button pictures a scenery copies onto every button of a window
// ("ImgBlubig1" ... "ImgWhtbig"), the button faces "ImgBtnz(n)" (per family a resting face and four
// animation frames, in which a streak of light crosses the face), and the standard and highlighted
// close pictures "ImgXoutA" / "ImgXoutB".
#include "../Catalogue.h"
#include "Art.h"
#include "Palette.h"
#include "Parts.h"

namespace tzgen
{

using namespace art;

namespace
{

constexpr int kFaceW = 80, kFaceH = 40;
constexpr int kButtonW = 96, kButtonH = 32;

void body(QPainter& p, const QRectF& r, double radius, const Tone& t)
{
    if (t.finish == Finish::Metal)
        metalBody(p, r, radius, t.base, t.base.lightness() > 190 ? 0.55 : 0.8);
    else
        jellyBody(p, r, radius, t.base);
}

// A small four-pointed sparkle; the faces that also serve as box faces carry one in the middle.
void sparkle(QPainter& p, const QPointF& c, double size, const QColor& colour)
{
    QPainterPath s;
    s.moveTo(c.x(), c.y() - size);
    s.quadTo(c.x(), c.y(), c.x() + size, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() + size);
    s.quadTo(c.x(), c.y(), c.x() - size, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() - size);
    p.setPen(QPen(shade(colour, -0.5), size / 8));
    p.setBrush(colour);
    p.drawPath(s);
}

QImage face(const QString& toneKey, double shift, double glow, bool emblem)
{
    const Tone t = tone(toneKey);
    return supersampled(kFaceW, kFaceH, 3, [&](QPainter& p) {
        const QRectF r(1, 1, kFaceW - 2, kFaceH - 2);
        const double radius = kFaceH * 0.38;
        if (glow > 0) {
            // The animation lights the face from inside, a little more on each frame.
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(shade(t.base, 0.7), int(90 * glow)));
            p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
        }
        Tone lit = t;
        lit.base = shade(t.base, 0.12 * glow);
        body(p, r, radius, lit);
        if (emblem)
            sparkle(p, r.center() + QPointF(0, 2), kFaceH * 0.28, shade(t.base, 0.75));
        jellyShine(p, r, radius, t.finish == Finish::Jelly ? 1.0 : 0.7, shift);
    });
}

QImage buttonPicture(const ButtonVariant& v, int variantNumber)
{
    Tone t = tone(v.toneKey);
    t.base = buttonBase(v);
    return supersampled(kButtonW, kButtonH, 3, [&](QPainter& p) {
        const QRectF r(0.5, 0.5, kButtonW - 1, kButtonH - 1);
        body(p, r, 7, t);
        // Each variant of a family keeps the family's body and adds its own trim.
        p.setBrush(Qt::NoBrush);
        switch (variantNumber % 3) {
        case 0:
            p.setPen(QPen(withAlpha(shade(t.base, -0.45), 150), 0.8));
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 5, 5);
            break;
        case 1:
            p.setPen(QPen(withAlpha(shade(t.base, 0.7), 140), 0.7, Qt::DotLine));
            p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 4.5, 4.5);
            break;
        default:
            break;
        }
        jellyShine(p, r, 7, 0.5);
    });
}

QImage closePicture(bool highlighted)
{
    const QColor base = highlighted ? QColor(214, 52, 48) : QColor(200, 204, 212);
    const QColor cross = highlighted ? QColor(255, 255, 255) : QColor(70, 72, 80);
    return supersampled(16, 16, 6, [&](QPainter& p) {
        const QRectF r(0.5, 0.5, 15, 15);
        jellyBody(p, r, 3, base);
        jellyShine(p, r, 3, 0.7);
        p.setPen(QPen(cross, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.8, 4.8), QPointF(11.2, 11.2));
        p.drawLine(QPointF(11.2, 4.8), QPointF(4.8, 11.2));
    });
}

struct FaceSet {
    int resting;
    int firstFrame; // the four animation frames follow; -1 when the set has none
    const char* toneKey;
};

} // namespace

QImage buttonFace(const QString& toneKey, int w, int h)
{
    return face(toneKey, -1, 0, false).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void addButtonPictures(Catalogue& cat)
{
    int number = 0;
    QString family;
    for (const ButtonVariant& v : buttonVariants()) {
        // ImgBlubig1, ImgBlubig2 ... : the trim cycles within a family.
        const QString f = v.picture.left(v.picture.indexOf(QStringLiteral("big")));
        number = f == family ? number + 1 : 0;
        family = f;
        cat.addLibraryPicture(v.picture, buttonPicture(v, number));
    }
    cat.addLibraryPicture(QStringLiteral("ImgXoutA"), closePicture(false));
    cat.addLibraryPicture(QStringLiteral("ImgXoutB"), closePicture(true));
}

void addButtonFaces(Catalogue& cat)
{
    // Resting face and first animation frame per family; 0 and 14..17 are a silver set and 29..33 a
    // red one, kept for the decorations.
    static const FaceSet sets[] = {
        {2, 6, "Blu1"},    {34, 35, "Blu2"}, {39, 40, "Gld2"}, {44, 45, "Grn2"}, {49, 50, "Orng1"},
        {54, 55, "Pink2"}, {59, 60, "Ppl1"}, {64, 65, "Wht"},  {29, 30, "Red"},  {0, 14, "Chr"},
    };
    auto name = [](int n) { return QStringLiteral("ImgBtnz(%1)").arg(n); };
    for (const FaceSet& s : sets) {
        cat.addLibraryPicture(name(s.resting), face(QString::fromLatin1(s.toneKey), -1, 0, false));
        for (int k = 0; k < 4; ++k)
            cat.addLibraryPicture(name(s.firstFrame + k), face(QString::fromLatin1(s.toneKey),
                                                               0.12 + 0.25 * k, 0.35 + 0.2 * k, false));
    }
    // The three faces that serve only as box faces carry a sparkle.
    cat.addLibraryPicture(name(3), face(QStringLiteral("Blu4"), -1, 0, true));
    cat.addLibraryPicture(name(4), face(QStringLiteral("Gld1"), -1, 0, true));
    cat.addLibraryPicture(name(5), face(QStringLiteral("Gld2"), -1, 0.3, true));
}

} // namespace tzgen
