// Picture set 2 of the match games, "Nature": 64 pictures "ImgHRA(0..63)", 64 x 64, each a different
// thing of the outdoors on one of four pale skies. This file holds the sky, the plants and the
// mushrooms.
#include "../Catalogue.h"
#include "Doodle.h"
#include "NatureMotifs.h"
#include "Parts.h"

namespace tzgen
{

using namespace art;
using namespace doodle;

namespace
{

// Shared colours: kSun for motif 0, kLeaf for the stem leaf, the green tree and the green leaf,
// kTrunk for both tree trunks, and kCloud for motif 6.
const QColor kSun(255, 206, 40), kLeaf(70, 170, 60), kTrunk(140, 90, 50), kCloud(250, 252, 255);

// Draws twelve rays first and the disc last, so the disc sits on top of them. Each ray runs from r
// + 4 to r + 10 out from c, leaving a gap of 4 between the disc and its rays. With r = 14 at (32,
// 32), the rays span 18..24 from the centre, which is 8..56 on the grid.
void sun(QPainter& p, const QPointF& c, double r, const QColor& col)
{
    p.setPen(QPen(shade(col, -0.1), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // The angles are 30 degrees apart. Because y grows downward in Qt, i = 3 gives kPi / 2, a
        // ray pointing straight down.
        const double a = i * kPi / 6;
        p.drawLine(QPointF(c.x() + (r + 4) * std::cos(a), c.y() + (r + 4) * std::sin(a)),
                   QPointF(c.x() + (r + 10) * std::cos(a), c.y() + (r + 10) * std::sin(a)));
    }
    disc(p, c, r, r, col);
}

// Builds the cloud from three puffs (left, a taller middle, right) over a rounded base from c.x -
// 20s to c.x + 20s and from c.y to c.y + 10s. Every size scales with s, so at s = 1.2 around x =
// 32 the base spans x 8..56.
QPainterPath cloudPath(const QPointF& c, double s)
{
    QPainterPath path;
    path.addEllipse(c + QPointF(-12 * s, 2 * s), 10 * s, 8 * s);
    path.addEllipse(c + QPointF(-2 * s, -5 * s), 12 * s, 11 * s);
    path.addEllipse(c + QPointF(11 * s, 1 * s), 10 * s, 9 * s);
    path.addRoundedRect(QRectF(c.x() - 20 * s, c.y(), 40 * s, 10 * s), 5 * s, 5 * s);
    return united(path);
}

// Each petal is an ellipse of half-width `width` and half-length 0.55 * len, centred 0.55 * len
// above the origin, so it reaches from the centre out to 1.1 * len. save/restore around each petal
// keeps the rotations from adding up. The heart, of radius 0.35 * len, is drawn last and hides the
// petal roots. For example, 5 petals of len 20 are turned 72 degrees apart, reach 22 out, and get
// a heart of radius 7.
void flower(QPainter& p, const QPointF& c, int petals, double len, double width, const QColor& petal,
            const QColor& heart)
{
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / petals);
        QPainterPath pp;
        pp.addEllipse(QPointF(0, -len * 0.55), width, len * 0.55);
        shape(p, pp, petal, 1.2);
        p.restore();
    }
    disc(p, c, len * 0.35, len * 0.35, heart, 1.2);
}

// The stem always ends at y = 60, whatever `top` is. The one leaf leaves the stem at y = 50 and
// spans x to x + 16. Callers draw the stem before the bloom so the bloom covers its top end.
void stem(QPainter& p, double x, double top)
{
    line(p, QPointF(x, top), QPointF(x, 60), QColor(60, 140, 50), 3);
    QPainterPath leaf;
    leaf.moveTo(x, 50);
    leaf.quadTo(x + 12, 40, x + 16, 46);
    leaf.quadTo(x + 10, 54, x, 50);
    shape(p, leaf, kLeaf, 1.2);
}

// The trunk rectangle (28..36 by 36..60) is drawn before the crown. The crown's main ellipse
// reaches down to y = 40 and hides the top of the trunk. The gradient rectangle is slightly larger
// than the trunk.
void tree(QPainter& p, const QColor& crown)
{
    p.setPen(ink(kTrunk));
    p.setBrush(lit(kTrunk, QRectF(27, 34, 10, 26)));
    p.drawRect(QRectF(28, 36, 8, 24));
    QPainterPath c;
    c.addEllipse(QPointF(32, 24), 18, 16);
    c.addEllipse(QPointF(20, 32), 10, 9);
    c.addEllipse(QPointF(44, 32), 10, 9);
    shape(p, united(c), crown);
}

// The stalk starts at y = 30 and the cap's flat lower edge is at y = 34. Drawing the cap second
// therefore covers the top of the stalk. closeSubpath closes the dome's curve with a straight base
// from (56, 34) back to (8, 34).
void mushroom(QPainter& p, const QColor& cap, bool dots)
{
    QPainterPath s;
    s.addRoundedRect(QRectF(25, 30, 14, 26), 5, 5);
    shape(p, s, QColor(245, 235, 215));
    QPainterPath c;
    c.moveTo(8, 34);
    c.cubicTo(8, 6, 56, 6, 56, 34);
    c.closeSubpath();
    shape(p, c, cap);
    if (dots) {
        // The pen is cleared so the four white spots have no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(22, 22), 4, 3.5);
        p.drawEllipse(QPointF(38, 17), 3.5, 3);
        p.drawEllipse(QPointF(46, 28), 3, 2.6);
        p.drawEllipse(QPointF(16, 30), 2.5, 2.2);
    }
}

// The stem top at y = 34 lies under the bloom, whose lowest point is (32, 38). The first five
// points form the three-pointed rim, and the two cubics round the cup back to the start point.
void tulip(QPainter& p, const QColor& col)
{
    stem(p, 32, 34);
    QPainterPath t;
    t.moveTo(20, 14);
    t.lineTo(26, 22);
    t.lineTo(32, 10);
    t.lineTo(38, 22);
    t.lineTo(44, 14);
    t.cubicTo(46, 30, 40, 38, 32, 38);
    t.cubicTo(24, 38, 18, 30, 20, 14);
    shape(p, t, col);
}

// The blade runs from the base corner (12, 52) to the tip (54, 10) and back along a second curve.
// The midrib and veins are darker shades of the same colour.
void leaf(QPainter& p, const QColor& col)
{
    QPainterPath l;
    l.moveTo(12, 52);
    l.cubicTo(8, 24, 30, 8, 54, 10);
    l.cubicTo(54, 34, 38, 56, 12, 52);
    shape(p, l, col);
    line(p, QPointF(12, 52), QPointF(46, 18), shade(col, -0.35), 1.5);
    for (int i = 1; i <= 3; ++i) {
        // The vein roots step 8.5 along the midrib's diagonal: i = 1 gives (20.5, 43.5) and i = 3
        // gives (37.5, 26.5). Each root sends one vein up-left and one to the right.
        const QPointF a(12 + i * 8.5, 52 - i * 8.5);
        line(p, a, a + QPointF(-2, -9), shade(col, -0.3), 1);
        line(p, a, a + QPointF(9, 2), shade(col, -0.3), 1);
    }
}

} // namespace

// Draws on the 64 x 64 grid in whatever transform the caller has set. Motifs 0..30 have their own
// cases. Every other value, including 31 and anything outside 0..31, falls to the wave in
// `default`.
void drawSkyAndPlants(QPainter& p, int motif)
{
    switch (motif) {
    case 0:
        sun(p, QPointF(32, 32), 14, kSun);
        break;
    case 1: { // sunset over the sea
        // The clip keeps only the part of the sun above y = 40, so it sets on the sea's top edge.
        // save/restore drops the clip before the sea and the glints are drawn.
        p.save();
        p.setClipRect(QRectF(0, 0, 64, 40));
        sun(p, QPointF(32, 40), 16, QColor(255, 120, 40));
        p.restore();
        p.fillRect(QRectF(2, 40, 60, 22), QColor(40, 110, 190));
        line(p, QPointF(10, 46), QPointF(26, 46), QColor(255, 170, 90), 2);
        line(p, QPointF(34, 52), QPointF(54, 52), QColor(255, 170, 90), 2);
        break;
    }
    // Subtracting the disc of radius 20 at (42, 24) from the disc of radius 22 at (30, 32) leaves
    // the crescent on the lower left.
    case 2: {
        QPainterPath m;
        m.addEllipse(QPointF(30, 32), 22, 22);
        QPainterPath cut;
        cut.addEllipse(QPointF(42, 24), 20, 20);
        shape(p, m.subtracted(cut), QColor(255, 226, 80));
        break;
    }
    case 3:
        disc(p, QPointF(32, 32), 22, 22, QColor(232, 232, 210));
        disc(p, QPointF(24, 26), 5, 5, QColor(200, 200, 180), 1);
        disc(p, QPointF(39, 38), 6, 6, QColor(200, 200, 180), 1);
        disc(p, QPointF(38, 22), 3, 3, QColor(200, 200, 180), 1);
        break;
    case 4:
        poly(p, star(QPointF(32, 34), 5, 26, 11), QColor(255, 214, 40));
        break;
    case 5:
        poly(p, star(QPointF(32, 34), 5, 26, 11, kPi / 5 * 0.5), QColor(240, 110, 200));
        poly(p, star(QPointF(50, 12), 4, 7, 2), QColor(255, 255, 255), 1);
        break;
    case 6:
        shape(p, cloudPath(QPointF(32, 32), 1.2), kCloud);
        break;
    case 7:
        shape(p, cloudPath(QPointF(32, 24), 1.05), QColor(200, 208, 222));
        // Four drops at x = 16, 26, 36 and 46; i % 2 staggers them between y = 46 and y = 52.
        for (int i = 0; i < 4; ++i)
            disc(p, QPointF(16 + i * 10, 46 + (i % 2) * 6), 2.5, 4, QColor(60, 140, 240), 1);
        break;
    case 8:
        shape(p, cloudPath(QPointF(32, 22), 1.05), QColor(140, 146, 160));
        // The cloud's base reaches y of about 32.5. The bolt starts at y = 30, so it is drawn over
        // the cloud's lower edge.
        poly(p,
             QPolygonF{QPointF(34, 30), QPointF(24, 46), QPointF(32, 46), QPointF(26, 62), QPointF(44, 40),
                       QPointF(35, 40), QPointF(42, 30)},
             QColor(255, 220, 30), 1.2);
        break;
    case 9: {
        p.save();
        p.translate(32, 32);
        // Each arm first turns 60 degrees more, so six arms make a full circle. Each arm is a
        // spoke of length 24 with two branches leaving it 14 out. The restore undoes the
        // translation and the accumulated rotation.
        for (int i = 0; i < 6; ++i) {
            p.rotate(60);
            line(p, QPointF(0, 0), QPointF(0, -24), QColor(40, 120, 220), 3.2);
            line(p, QPointF(0, -14), QPointF(-7, -20), QColor(40, 120, 220), 2.4);
            line(p, QPointF(0, -14), QPointF(7, -20), QColor(40, 120, 220), 2.4);
        }
        p.restore();
        break;
    }
    case 10:
        disc(p, QPointF(32, 45), 15, 14, Qt::white);
        disc(p, QPointF(32, 22), 11, 10, Qt::white);
        eye(p, QPointF(28, 19), 1.6);
        eye(p, QPointF(36, 19), 1.6);
        poly(p, QPolygonF{QPointF(32, 23), QPointF(41, 25), QPointF(32, 26)}, QColor(255, 130, 30), 1);
        // The scarf band (y 29..33) is laid over the joint between the head and the body.
        p.fillRect(QRectF(21, 29, 22, 4), QColor(220, 40, 50));
        break;
    case 11: {
        const QColor bands[] = {QColor(230, 50, 50), QColor(250, 150, 30), QColor(250, 220, 40),
                                QColor(70, 180, 70), QColor(60, 130, 230), QColor(140, 80, 200)};
        for (int i = 0; i < 6; ++i) {
            p.setPen(QPen(bands[i], 4, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            // The radii are 26, 22, ..., 6. They step by 4, the same as the pen width, so
            // neighbouring bands touch. drawArc counts angles in 1/16 degree, so 0 to 180 * 16 is
            // the upper half about (32, 48). The outer edge of the outer band runs from x = 4 to x
            // = 60.
            const double r = 26 - i * 4;
            p.drawArc(QRectF(32 - r, 48 - r, 2 * r, 2 * r), 0, 180 * 16);
        }
        break;
    }
    case 12: { // umbrella
        QPainterPath u;
        u.moveTo(6, 30);
        u.cubicTo(8, 6, 56, 6, 58, 30);
        for (int i = 0; i < 4; ++i)
            u.quadTo(52 - i * 13, 24, 45.5 - i * 13, 30);
        shape(p, u, QColor(230, 50, 90));
        line(p, QPointF(32, 12), QPointF(32, 52), QColor(90, 60, 40), 2.4);
        p.setBrush(Qt::NoBrush);
        // The lower half of an 8-pixel circle centred at (36, 52) curls the handle's hook
        // rightward from the foot of the shaft.
        p.drawArc(QRectF(32, 48, 8, 8), 180 * 16, 180 * 16);
        break;
    }
    case 13: {
        QPainterPath d;
        d.moveTo(32, 6);
        // A drop with its tip at (32, 6), widest between x = 14 and x = 50 at y = 42, and round at
        // the bottom y = 60.
        d.cubicTo(44, 24, 50, 32, 50, 42);
        d.cubicTo(50, 54, 40, 60, 32, 60);
        d.cubicTo(24, 60, 14, 54, 14, 42);
        d.cubicTo(14, 32, 20, 24, 32, 6);
        shape(p, d, QColor(70, 160, 245));
        break;
    }
    case 14:
        flower(p, QPointF(32, 32), 12, 24, 4.5, Qt::white, QColor(255, 200, 30));
        break;
    case 15:
        // The stem's top at y = 30 sits under the heart centred at y = 24, so the join does not
        // show.
        stem(p, 32, 30);
        flower(p, QPointF(32, 24), 5, 20, 7, QColor(255, 120, 180), QColor(255, 230, 90));
        break;
    case 16:
        stem(p, 32, 30);
        flower(p, QPointF(32, 24), 6, 18, 6, QColor(90, 140, 250), Qt::white);
        break;
    case 17:
        tulip(p, QColor(235, 40, 50));
        break;
    case 18:
        tulip(p, QColor(255, 210, 40));
        break;
    case 19:
        stem(p, 32, 36);
        flower(p, QPointF(32, 26), 16, 24, 4, QColor(255, 190, 20), QColor(120, 70, 30));
        break;
    case 20: { // bell flowers
        line(p, QPointF(14, 8), QPointF(50, 20), QColor(60, 140, 50), 2.5);
        for (int i = 0; i < 3; ++i) {
            // The bells step 12 across and 4 down, the same slope as the branch (12 down over 36
            // across), so they hang evenly below it.
            const double x = 20 + i * 12, y = 14 + i * 4;
            QPainterPath b;
            b.moveTo(x - 6, y + 4);
            b.cubicTo(x - 7, y + 22, x + 7, y + 22, x + 6, y + 4);
            b.cubicTo(x + 3, y + 1, x - 3, y + 1, x - 6, y + 4);
            shape(p, b, QColor(160, 110, 230), 1.2);
        }
        break;
    }
    case 21:
        p.fillRect(QRectF(29, 48, 6, 12), kTrunk);
        poly(p,
             QPolygonF{QPointF(32, 4), QPointF(14, 30), QPointF(22, 30), QPointF(10, 50), QPointF(54, 50),
                       QPointF(42, 30), QPointF(50, 30)},
             QColor(30, 130, 70));
        break;
    case 22:
        tree(p, kLeaf);
        break;
    case 23:
        tree(p, QColor(240, 130, 30));
        break;
    case 24: { // cactus in a pot
        QPainterPath c;
        // The column, the two arms and the two bars joining them are merged with united. The pot
        // is drawn afterwards: its top at y = 50 covers the column's foot at y = 52. The flower
        // sits on the column's top.
        c.addRoundedRect(QRectF(26, 8, 12, 44), 6, 6);
        c.addRoundedRect(QRectF(14, 20, 8, 18), 4, 4);
        c.addRoundedRect(QRectF(42, 14, 8, 18), 4, 4);
        c.addRect(QRectF(18, 32, 10, 6));
        c.addRect(QRectF(36, 26, 10, 6));
        shape(p, united(c), QColor(60, 160, 80));
        poly(p, QPolygonF{QPointF(18, 50), QPointF(46, 50), QPointF(42, 62), QPointF(22, 62)},
             QColor(200, 100, 50));
        disc(p, QPointF(32, 8), 4, 3, QColor(255, 100, 160), 1);
        break;
    }
    case 25:
        leaf(p, kLeaf);
        break;
    case 26:
        leaf(p, QColor(232, 110, 30));
        break;
    case 27: { // four-leaf clover
        // The stem is drawn first so the leaves cover its upper end.
        line(p, QPointF(32, 34), QPointF(40, 60), QColor(50, 130, 50), 3);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(32, 30);
            // 45 + i * 90 turns the four heart-shaped leaves into an X about (32, 30). Each heart
            // starts at the centre and has its notch at (0, -14).
            p.rotate(45 + i * 90);
            QPainterPath h;
            h.moveTo(0, 0);
            h.cubicTo(-14, -8, -10, -22, 0, -14);
            h.cubicTo(10, -22, 14, -8, 0, 0);
            shape(p, h, QColor(60, 170, 70), 1.2);
            p.restore();
        }
        break;
    }
    case 28:
        mushroom(p, QColor(225, 40, 40), true);
        break;
    case 29:
        mushroom(p, QColor(160, 100, 50), false);
        break;
    case 30: { // mountain with snow
        poly(p, QPolygonF{QPointF(2, 56), QPointF(24, 14), QPointF(34, 30), QPointF(42, 20), QPointF(62, 56)},
             QColor(120, 110, 150));
        poly(p,
             QPolygonF{QPointF(17, 28), QPointF(24, 14), QPointF(31, 26), QPointF(26, 24), QPointF(22, 29)},
             Qt::white, 1);
        break;
    }
    default: { // a sea wave
        QPainterPath w;
        w.moveTo(4, 56);
        w.cubicTo(4, 20, 40, 8, 56, 24);
        w.cubicTo(44, 18, 34, 28, 42, 36);
        w.cubicTo(48, 42, 56, 38, 60, 34);
        w.lineTo(60, 56);
        w.closeSubpath();
        shape(p, w, QColor(40, 140, 220));
        break;
    }
    }
}

// Maps the 64 x 64 grid onto r: a 160 x 160 r scales by 2.5, and a non-square r stretches the
// picture. Indices below 32 go to the sky and plants; the rest go to fruit and animals. Negative
// indices therefore end in the wave. save/restore hands the caller's transform back unchanged.
void drawNature(QPainter& p, const QRectF& r, int index)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 64, r.height() / 64);
    if (index < 32)
        drawSkyAndPlants(p, index);
    else
        drawFruitAndAnimals(p, index);
    p.restore();
}

void addNature(Catalogue& cat)
{
    // Makes the pictures "ImgHRA(0)" to "ImgHRA(63)", each drawn at 64 x 64 through supersampled.
    for (int i = 0; i < 64; ++i) {
        const QImage img = supersampled(64, 64, 3, [i](QPainter& p) {
            // Four skies in turn, so that neighbours of one kind (a red and a yellow tulip) differ at a
            // glance on small boxes too.
            static const QColor skies[4][2] = {
                {QColor(206, 234, 255), QColor(240, 252, 236)},
                {QColor(255, 236, 200), QColor(255, 252, 236)},
                {QColor(214, 246, 222), QColor(248, 255, 240)},
                {QColor(255, 222, 232), QColor(255, 248, 246)},
            };
            QLinearGradient bg(0, 0, 0, 64);
            // i % 4 cycles the skies, so i = 17 uses sky 1 and i = 18 uses sky 2.
            bg.setColorAt(0, skies[i % 4][0]);
            bg.setColorAt(1, skies[i % 4][1]);
            p.fillRect(QRectF(0, 0, 64, 64), bg);
            // The border is the sky's top colour, darkened. A 1.5 pen centred 0.75 in from the
            // edge keeps the whole stroke inside the picture.
            p.setPen(QPen(shade(skies[i % 4][0], -0.25), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(0.75, 0.75, 62.5, 62.5));
            // Passing the full 64 x 64 rectangle gives a scale of 1, so the motif is drawn at its
            // own size.
            drawNature(p, QRectF(0, 0, 64, 64), i);
        });
        cat.addLibraryPicture(QStringLiteral("ImgHRA(%1)").arg(i), img);
    }
}

} // namespace tzgen
