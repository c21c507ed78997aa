// Picture set 1 of the match games, "Smilies": 37 smiling faces "ImgHRABL(0..36)", 64 x 64. No two
// share both face colour and tile tint, nor face colour and eyes, so that none look alike even on the
// smallest boxes; mouths and a little extra (blush, party hat, bow, curl) add variety.
#include "../Catalogue.h"
#include "Art.h"
#include "Parts.h"

#include <cmath>

namespace tzgen
{

using namespace art;

namespace
{

// Every length in the drawing code is in units of a 64-pixel face. drawSmiley scales them by s =
// r.width() / kSize, so a 128-wide box gives s = 2.
constexpr int kSize = 64;
// index / 8 runs from 0 to 4 for indices 0..36, so kTints[i / 8] and the round passed to extra
// each stay within their five cases.
constexpr int kCount = 37;

// Chosen by index % 8. Faces 0, 8, 16, 24 and 32 share the first colour and differ in tint, eyes
// and extra.
const QColor kFaceColours[8] = {
    QColor(255, 214, 40),  QColor(255, 150, 50),  QColor(150, 214, 60), QColor(90, 180, 250),
    QColor(255, 140, 190), QColor(178, 140, 240), QColor(80, 214, 180), QColor(250, 90, 80),
};

// There is one tint for each round of eight faces. Index 36 is round 4, which uses the last entry.
const QColor kTints[5] = {
    QColor(255, 240, 180), QColor(196, 226, 255), QColor(200, 244, 208),
    QColor(255, 214, 190), QColor(255, 206, 226),
};

const QColor kInk(50, 36, 30);

// Draws one of seven eye styles around eyes at (±9s, -5s), in coordinates centred on the face.
// Style 6, or any value above 5, falls through to the star eyes. The pen and brush are left set on
// the painter, and mouth sets its own before drawing.
void eyes(QPainter& p, int style, double s)
{
    const QPointF l(-9 * s, -5 * s), r(9 * s, -5 * s);
    p.setPen(QPen(kInk, 2.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kInk);
    switch (style) {
    case 0: // round dots
        p.drawEllipse(l, 3.2 * s, 3.6 * s);
        p.drawEllipse(r, 3.2 * s, 3.6 * s);
        break;
    case 1: // happy arcs
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The
        // span from 20° to 160° is the top of the ellipse, an upward arch that reads as a closed,
        // smiling eye.
        p.drawArc(QRectF(l.x() - 5 * s, l.y() - 3 * s, 10 * s, 8 * s), 20 * 16, 140 * 16);
        p.drawArc(QRectF(r.x() - 5 * s, r.y() - 3 * s, 10 * s, 8 * s), 20 * 16, 140 * 16);
        break;
    case 2: // wink
        p.drawEllipse(l, 3.2 * s, 3.6 * s);
        p.setBrush(Qt::NoBrush);
        p.drawLine(r + QPointF(-5 * s, 0.5 * s), r + QPointF(5 * s, -1 * s));
        break;
    case 3: { // hearts
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 30, 70));
        // Each heart starts at its bottom tip, 4.5s below the eye centre. It curves out through
        // the left lobe into the dip at -2.5s, then mirrors back to the tip.
        for (const QPointF& c : {l, r}) {
            QPainterPath h;
            h.moveTo(c + QPointF(0, 4.5 * s));
            h.cubicTo(c + QPointF(-7 * s, -1 * s), c + QPointF(-3 * s, -7 * s), c + QPointF(0, -2.5 * s));
            h.cubicTo(c + QPointF(3 * s, -7 * s), c + QPointF(7 * s, -1 * s), c + QPointF(0, 4.5 * s));
            p.drawPath(h);
        }
        break;
    }
    case 4: { // big cartoon eyes looking up
        p.setPen(QPen(kInk, 1.4 * s));
        for (const QPointF& c : {l, r}) {
            p.setBrush(Qt::white);
            p.drawEllipse(c, 5 * s, 6 * s);
            p.setBrush(kInk);
            // The pupil and its glint are shifted up and to the right, so the eye looks up. The
            // pen is dropped for the glint and restored at the end of each pass, so the second eye
            // gets the same outline as the first.
            p.drawEllipse(c + QPointF(1 * s, -1.5 * s), 2.6 * s, 3 * s);
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawEllipse(c + QPointF(1.8 * s, -2.6 * s), 0.9 * s, 0.9 * s);
            p.setPen(QPen(kInk, 1.4 * s));
        }
        break;
    }
    case 5: { // sunglasses
        p.setPen(QPen(kInk, 1.6 * s));
        p.setBrush(QColor(30, 30, 50));
        p.drawRoundedRect(QRectF(l.x() - 7 * s, l.y() - 4 * s, 13 * s, 8 * s), 3 * s, 3 * s);
        p.drawRoundedRect(QRectF(r.x() - 6 * s, r.y() - 4 * s, 13 * s, 8 * s), 3 * s, 3 * s);
        p.drawLine(QPointF(l.x() + 6 * s, l.y() - 2 * s), QPointF(r.x() - 6 * s, r.y() - 2 * s));
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.2 * s));
        p.drawLine(QPointF(l.x() - 4 * s, l.y() - 1.5 * s), QPointF(l.x() - 1 * s, l.y() - 2.5 * s));
        p.drawLine(QPointF(r.x() - 3 * s, r.y() - 1.5 * s), QPointF(r.x(), r.y() - 2.5 * s));
        break;
    }
    default: { // stars
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        for (const QPointF& c : {l, r}) {
            QPainterPath st;
            for (int i = 0; i < 10; ++i) {
                // Ten points at 36° steps, starting straight up, alternate between outer radius
                // 5.5s and inner radius 2.4s to make a five-pointed star. The first point opens
                // the path with moveTo.
                const double a = -kPi / 2 + i * kPi / 5, rr = (i % 2 ? 2.4 : 5.5) * s;
                const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
                i ? st.lineTo(pt) : st.moveTo(pt);
            }
            st.closeSubpath();
            p.setPen(QPen(kInk, 1.2 * s));
            p.setBrush(QColor(255, 250, 120));
            p.drawPath(st);
        }
        break;
    }
    }
}

// Draws one of six mouths, in the same face-centred units as the eyes. Every style starts from the
// thick, round ink pen set here, and style 5 or above draws the laughing mouth.
void mouth(QPainter& p, int style, double s)
{
    p.setPen(QPen(kInk, 2.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (style) {
    case 0: // smile
        // The span from 200° to 340° is the bottom of a 24s by 20s ellipse centred at y = 4s. It
        // makes a U that dips to about 14s.
        p.drawArc(QRectF(-12 * s, -6 * s, 24 * s, 20 * s), 200 * 16, 140 * 16);
        break;
    case 1: { // big grin with teeth
        QPainterPath m;
        m.moveTo(-12 * s, 3 * s);
        m.quadTo(0, 4 * s, 12 * s, 3 * s);
        m.quadTo(10 * s, 17 * s, 0, 17 * s);
        m.quadTo(-10 * s, 17 * s, -12 * s, 3 * s);
        p.setBrush(QColor(120, 20, 30));
        p.drawPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The teeth band sits just under the top edge of the dark mouth, which runs from y = 3s to
        // y = 17s.
        p.drawRect(QRectF(-9 * s, 4.5 * s, 18 * s, 3.5 * s));
        break;
    }
    case 2: { // tongue out
        p.drawArc(QRectF(-11 * s, -4 * s, 22 * s, 16 * s), 200 * 16, 140 * 16);
        p.setPen(QPen(kInk, 1.5 * s));
        p.setBrush(QColor(240, 90, 110));
        // A chord starting at 180° and spanning 180° is the lower half of a 10s circle: a tongue
        // hanging below the smile, set right of centre.
        p.drawChord(QRectF(-2 * s, 6 * s, 10 * s, 10 * s), 180 * 16, 180 * 16);
        break;
    }
    case 3: // surprised
        p.setBrush(QColor(120, 20, 30));
        p.drawEllipse(QPointF(0, 9 * s), 4.5 * s, 5.5 * s);
        break;
    case 4: { // cat mouth
        QPainterPath m;
        m.moveTo(-9 * s, 6 * s);
        m.quadTo(-4.5 * s, 12 * s, 0, 6 * s);
        m.quadTo(4.5 * s, 12 * s, 9 * s, 6 * s);
        p.drawPath(m);
        break;
    }
    default: { // laughing
        p.setBrush(QColor(120, 20, 30));
        p.drawChord(QRectF(-12 * s, -7 * s, 24 * s, 24 * s), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 100, 120));
        // This chord spans 0° to 180°, the upper half of its ellipse, so the tongue rests on the
        // bottom of the open mouth.
        p.drawChord(QRectF(-6 * s, 8 * s, 12 * s, 9 * s), 0, 180 * 16);
        break;
    }
    }
}

// Adds the extra for a round, because kind is index / 8. Round 0 gets nothing, round 1 blush,
// round 2 a party hat, round 3 a bow and round 4 a curl. The face colour is used only to pick the
// hat colour.
void extra(QPainter& p, int kind, double s, const QColor& face)
{
    switch (kind) {
    case 1: // blush
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 80, 100, 110));
        p.drawEllipse(QPointF(-15 * s, 5 * s), 4.5 * s, 3 * s);
        p.drawEllipse(QPointF(15 * s, 5 * s), 4.5 * s, 3 * s);
        break;
    case 2: { // party hat
        QPainterPath hat;
        hat.moveTo(-9 * s, -20 * s);
        hat.lineTo(4 * s, -31 * s);
        hat.lineTo(10 * s, -17 * s);
        hat.closeSubpath();
        p.setPen(QPen(kInk, 1.4 * s));
        const int hue = face.hsvHue();
        // Makes the hat contrast with the face. The yellow face (255, 214, 40) has a hue of about
        // 49, so its hat is blue. Green, blue, purple and teal faces have hues between 70 and 300
        // and get a yellow hat.
        p.setBrush(hue < 70 || hue > 300 ? QColor(60, 140, 240) : QColor(255, 200, 40));
        p.drawPath(hat);
        p.setBrush(QColor(255, 90, 120));
        p.drawEllipse(QPointF(4 * s, -31 * s), 2.6 * s, 2.6 * s);
        break;
    }
    case 3: { // bow
        p.setPen(QPen(kInk, 1.3 * s));
        p.setBrush(QColor(240, 60, 120));
        QPolygonF a{QPointF(10 * s, -22 * s), QPointF(20 * s, -28 * s), QPointF(20 * s, -16 * s)};
        QPolygonF b{QPointF(10 * s, -22 * s), QPointF(0, -28 * s), QPointF(2 * s, -15 * s)};
        p.drawPolygon(a);
        p.drawPolygon(b);
        p.drawEllipse(QPointF(10 * s, -22 * s), 2.6 * s, 2.6 * s);
        break;
    }
    case 4: { // a curl of hair
        p.setPen(QPen(kInk, 2.4 * s, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath c;
        c.moveTo(0, -25 * s);
        c.cubicTo(-2 * s, -34 * s, 8 * s, -34 * s, 6 * s, -28 * s);
        p.drawPath(c);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Paints face number index, centred in r and scaled to r's width. save and restore hand the caller
// back its transform, pen and brush unchanged.
void drawSmiley(QPainter& p, const QRectF& r, int index)
{
    const int colour = index % 8, round = index / 8;
    // Within one colour the five rounds differ by multiples of 4, and 4 times 1..4 is never a
    // multiple of 7, so no eye style repeats for a colour. Example: index 9 is colour 1, round 1,
    // giving eye style 5 (sunglasses) and mouth (45 + 1) % 6 = 4 (cat mouth).
    const int eyeStyle = (4 * round + colour) % 7; // with the colour, unique for all 37
    const int mouthStyle = (index * 5 + round) % 6;
    const QColor face = kFaceColours[colour];
    const double s = r.width() / kSize;
    p.save();
    p.translate(r.center());
    // The highlight sits up and to the left of the face centre, so the face looks lit from the top
    // left. The rim is darkened with shade(face, -0.3).
    QRadialGradient g(QPointF(-8 * s, -10 * s), 34 * s);
    g.setColorAt(0, shade(face, 0.55));
    g.setColorAt(0.6, face);
    g.setColorAt(1, shade(face, -0.3));
    p.setPen(QPen(shade(face, -0.6), 2 * s));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 4 * s), 24 * s, 24 * s);
    // The face disc is centred 4s below the box centre. Moving the origin by the same amount makes
    // (0, 0) the face centre for the eyes, mouth and extra.
    p.translate(0, 4 * s);
    eyes(p, eyeStyle, s);
    mouth(p, mouthStyle, s);
    extra(p, round, s, face);
    p.restore();
}

// Makes all kCount pictures in index order, in 64 x 64 tile coordinates, and adds each one to the
// catalogue as ImgHRABL(i).
void addSmilies(Catalogue& cat)
{
    for (int i = 0; i < kCount; ++i) {
        const QImage img = supersampled(kSize, kSize, 3, [i](QPainter& p) {
            // A light tile so that the face reads on any board; its tint changes with every round of
            // eight faces, so no two faces share both face colour and tint.
            const QColor tint = kTints[i / 8];
            QRadialGradient bg(QPointF(32, 28), 46);
            bg.setColorAt(0, QColor(255, 255, 255));
            bg.setColorAt(1, tint);
            p.fillRect(QRectF(0, 0, kSize, kSize), bg);
            p.setPen(QPen(shade(tint, -0.2), 1.5));
            p.setBrush(Qt::NoBrush);
            // The 1.5-wide border is centred 0.75 in from each edge, so its stroke spans exactly 0
            // to 1.5 and stays inside the tile.
            p.drawRect(QRectF(0.75, 0.75, kSize - 1.5, kSize - 1.5));
            drawSmiley(p, QRectF(0, 0, kSize, kSize), i);
        });
        cat.addLibraryPicture(QStringLiteral("ImgHRABL(%1)").arg(i), img);
    }
}

} // namespace tzgen
