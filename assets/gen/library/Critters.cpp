// The second half of the "Nature" set (motifs 32..63): fruit, vegetables and small animals.
#include "Doodle.h"
#include "NatureMotifs.h"

namespace tzgen
{

using namespace art;
using namespace doodle;

namespace
{

// Stalk brown is shared by the apple, cherry, pear, grape and acorn stems; the leaf green is used
// only by the apple leaf.
const QColor kStalk(110, 70, 40), kLeaf(70, 170, 60);

// The body is four cubic curves that start and end at the dips (32,18) and (32,54), which gives
// the notches at top and bottom. It is drawn first so that the stalk and the leaf paint over it.
void apple(QPainter& p, const QColor& col)
{
    QPainterPath a;
    a.moveTo(32, 18);
    a.cubicTo(44, 8, 62, 18, 56, 38);
    a.cubicTo(52, 54, 40, 60, 32, 54);
    a.cubicTo(24, 60, 12, 54, 8, 38);
    a.cubicTo(2, 18, 20, 8, 32, 18);
    shape(p, a, col);
    line(p, QPointF(32, 18), QPointF(35, 6), kStalk, 2.5);
    // The leaf is a lens made of two quadratic curves that leave from and return to (35,10), a
    // point on the stalk line.
    QPainterPath l;
    l.moveTo(35, 10);
    l.quadTo(44, 2, 50, 8);
    l.quadTo(42, 14, 35, 10);
    shape(p, l, kLeaf, 1.2);
}

// Each x is written as 32 + side * dx, so the pass with side = -1 mirrors the side = +1 wing about
// x = 32. For example, the wing tip at dx 26 lands at x 6 and at x 58, and the spots at (14,20)
// and (50,20).
void butterfly(QPainter& p, const QColor& wing)
{
    for (int side : {-1, 1}) {
        QPainterPath w;
        w.moveTo(32, 30);
        w.cubicTo(32 + side * 10, 4, 32 + side * 30, 6, 32 + side * 26, 28);
        w.cubicTo(32 + side * 30, 46, 32 + side * 14, 56, 32, 34);
        shape(p, w, wing);
        disc(p, QPointF(32 + side * 18, 20), 4, 4, shade(wing, 0.6), 1);
    }
    // The body is drawn after both wings so that it covers the seam where they meet at x = 32. The
    // rect spans x 29.5..34.5 and is centred on that line.
    QPainterPath b;
    b.addRoundedRect(QRectF(29.5, 16, 5, 30), 2.5, 2.5);
    shape(p, b, QColor(60, 40, 40), 1);
    // The antennae start just below the body's top edge (y 16) and spread symmetrically to x 25
    // and x 39.
    line(p, QPointF(31, 17), QPointF(25, 8), QColor(60, 40, 40), 1.4);
    line(p, QPointF(33, 17), QPointF(39, 8), QColor(60, 40, 40), 1.4);
}

// The body is a lens running from (8,32) to (48,32), with the eye near the left end.
void fish(QPainter& p, const QColor& col)
{
    QPainterPath f;
    f.moveTo(8, 32);
    f.cubicTo(18, 14, 40, 14, 48, 32);
    f.cubicTo(40, 50, 18, 50, 8, 32);
    // The tail is painted before the body so that the body hides the tail's base between x 44 and
    // x 48.
    poly(p, QPolygonF{QPointF(44, 32), QPointF(60, 20), QPointF(58, 44)}, shade(col, -0.1));
    shape(p, f, col);
    // A gill line is drawn across the body at x 30 in a darker shade of the body colour.
    line(p, QPointF(30, 22), QPointF(30, 42), shade(col, -0.3), 1.2);
    eye(p, QPointF(18, 29), 2.6);
}

// The beak and eye are on the right, so the bird faces right.
void bird(QPainter& p, const QColor& col)
{
    // The body ellipse and the head circle overlap, and united merges them into one outline.
    // Without it the outline would also trace the seam inside, and each piece would get its own
    // gradient. The union's box is x 12..54, y 9..53.
    QPainterPath b;
    b.addEllipse(QPointF(32, 38), 20, 15);
    b.addEllipse(QPointF(44, 24), 10, 10);
    shape(p, united(b), col);
    // The wing is drawn after the body, in a darker shade, so that it lies on top of it.
    QPainterPath w;
    w.moveTo(18, 34);
    w.cubicTo(26, 26, 38, 32, 36, 42);
    w.cubicTo(28, 46, 20, 42, 18, 34);
    shape(p, w, shade(col, -0.15), 1.2);
    // The beak starts at x 53, just inside the head's right edge at x 54.
    poly(p, QPolygonF{QPointF(53, 22), QPointF(62, 26), QPointF(53, 28)}, QColor(255, 170, 30), 1);
    eye(p, QPointF(46, 22), 2.2);
    // The legs start near the body's lower edge at y 53 and reach y 60.
    line(p, QPointF(28, 52), QPointF(26, 60), QColor(230, 140, 30), 2);
    line(p, QPointF(36, 52), QPointF(38, 60), QColor(230, 140, 30), 2);
}

// Two eyes of equal size. The ladybug, caterpillar, frog, owl and bunny use it.
void face2(QPainter& p, const QPointF& l, const QPointF& r, double size)
{
    eye(p, l, size);
    eye(p, r, size);
}

} // namespace

// The motif number picks one drawing on the 64 x 64 grid. Cases 32..62 are explicit, and any other
// value, including numbers outside 32..63, falls through to the starfish. The helpers leave their
// pen and brush on the painter, so each case that calls a QPainter draw function directly sets the
// pen and brush itself first.
void drawFruitAndAnimals(QPainter& p, int motif)
{
    switch (motif) {
    case 32:
        apple(p, QColor(225, 35, 45));
        break;
    case 33:
        apple(p, QColor(130, 200, 50));
        break;
    case 34: // cherries
        // The stems are drawn before the cherries so that the discs cover their lower ends at y
        // 44. Both stems meet at (36,8).
        p.setPen(QPen(kStalk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(20, 44), QPointF(36, 8));
        p.drawLine(QPointF(44, 44), QPointF(36, 8));
        disc(p, QPointF(20, 46), 11, 11, QColor(200, 20, 50));
        disc(p, QPointF(44, 46), 11, 11, QColor(210, 25, 55));
        break;
    case 35: { // strawberry
        // The body is closed at the bottom tip (32,60) and is widest near y 30.
        QPainterPath s;
        s.moveTo(32, 60);
        s.cubicTo(12, 44, 8, 18, 32, 16);
        s.cubicTo(56, 18, 52, 44, 32, 60);
        shape(p, s, QColor(235, 40, 55));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 120));
        // The seeds form a 3 x 3 grid. i % 3 picks the column (x 22, 32, 42) and i / 3 picks the
        // row (y 26, 36, 46). The middle row is pushed 3 right, because i / 3 % 2 is 1 only there.
        // For example, i = 4 gives (35,36).
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF(22 + (i % 3) * 10 + (i / 3 % 2) * 3, 26 + (i / 3) * 10), 1.4, 2);
        // The calyx is a five-point star centred on the top point (32,16), with outer radius 12
        // and inner radius 4. It is drawn last so that it sits over the body.
        poly(p, star(QPointF(32, 16), 5, 12, 4), QColor(60, 160, 50), 1.2);
        break;
    }
    case 36: { // pear
        // The four curves are symmetric about x = 32, and the narrow top meets the stalk at
        // (32,10).
        QPainterPath s;
        s.moveTo(32, 10);
        s.cubicTo(42, 10, 40, 28, 48, 38);
        s.cubicTo(58, 54, 44, 62, 32, 60);
        s.cubicTo(20, 62, 6, 54, 16, 38);
        s.cubicTo(24, 28, 22, 10, 32, 10);
        shape(p, s, QColor(210, 210, 60));
        line(p, QPointF(32, 10), QPointF(34, 2), kStalk, 2.5);
        break;
    }
    case 37: { // carrot
        // The root is a triangle with its top edge at y 16 and its tip at (33,62).
        QPainterPath c;
        c.moveTo(20, 16);
        c.lineTo(44, 16);
        c.lineTo(33, 62);
        c.closeSubpath();
        shape(p, c, QColor(250, 130, 30));
        // Three leaves start at y 14, just above the body. i = 0 goes from (28,14) to (22,2), i =
        // 1 runs straight up at x 32, and i = 2 goes from (36,14) to (42,2).
        for (int i = 0; i < 3; ++i)
            line(p, QPointF(28 + i * 4, 14), QPointF(22 + i * 10, 2), QColor(60, 160, 50), 3.5);
        // The two short ridges are drawn in a darker shade of the body colour.
        line(p, QPointF(26, 28), QPointF(32, 28), shade(QColor(250, 130, 30), -0.3), 1.2);
        line(p, QPointF(32, 40), QPointF(37, 40), shade(QColor(250, 130, 30), -0.3), 1.2);
        break;
    }
    case 38: // lemon
        // The ellipse's ends are at x 8 and x 56, which is where the two small nubs are centred.
        disc(p, QPointF(32, 34), 24, 17, QColor(255, 228, 40));
        disc(p, QPointF(8, 34), 3, 3, QColor(240, 210, 30), 1);
        disc(p, QPointF(56, 34), 3, 3, QColor(240, 210, 30), 1);
        break;
    case 39: // grapes
        // Row r holds 4 - r grapes, 10 in all. Each row starts at 32 - (3 - r) * 6 and steps 12,
        // which centres it on x 32. Row 0 covers x 14..50 at y 22, and row 3 is a single grape at
        // (32,52).
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k <= 3 - row; ++k)
                disc(p, QPointF(32 - (3 - row) * 6 + k * 12, 22 + row * 10), 6.5, 6.5, QColor(130, 60, 170),
                     1.2);
        // The stem begins at y 14, just above row 0's top edge at y 15.5.
        line(p, QPointF(32, 14), QPointF(34, 4), kStalk, 2.5);
        break;
    case 40:
        butterfly(p, QColor(255, 150, 30));
        break;
    case 41:
        butterfly(p, QColor(60, 150, 250));
        break;
    case 42: { // ladybug
        // The head is drawn first so that the shell covers its lower part. The centre line then
        // runs from the head to the shell's bottom edge at y 58.
        disc(p, QPointF(32, 18), 9, 8, QColor(40, 40, 40));
        disc(p, QPointF(32, 38), 21, 20, QColor(225, 30, 35));
        line(p, QPointF(32, 18), QPointF(32, 58), QColor(40, 20, 20), 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 20));
        for (const QPointF& d : {QPointF(22, 30), QPointF(42, 30), QPointF(20, 44), QPointF(44, 44),
                                 QPointF(27, 52), QPointF(37, 52)})
            p.drawEllipse(d, 3.6, 3.6);
        face2(p, QPointF(28, 16), QPointF(36, 16), 1.6);
        break;
    }
    case 43: { // bee
        // The wings come first so that the body covers their lower halves.
        disc(p, QPointF(22, 20), 9, 7, QColor(220, 240, 255), 1.2);
        disc(p, QPointF(40, 18), 9, 7, QColor(220, 240, 255), 1.2);
        disc(p, QPointF(32, 38), 20, 15, QColor(255, 200, 20));
        p.setPen(Qt::NoPen);
        // The stripes are plain rectangles with no outline, drawn over the body. The stinger on
        // the right and the eye on the left turn the bee to face left.
        p.setBrush(QColor(40, 30, 20));
        p.drawRect(QRectF(26, 24, 5, 28));
        p.drawRect(QRectF(37, 25, 5, 26));
        poly(p, QPolygonF{QPointF(52, 36), QPointF(61, 38), QPointF(52, 41)}, QColor(40, 30, 20), 1);
        eye(p, QPointF(18, 34), 2.4);
        break;
    }
    case 44: { // snail
        // The foot runs from (4,54) to a raised head end near (58,46). The shell disc is drawn
        // over it.
        QPainterPath b;
        b.moveTo(4, 54);
        b.lineTo(54, 54);
        b.quadTo(60, 54, 58, 46);
        b.lineTo(52, 38);
        b.quadTo(46, 46, 4, 54);
        shape(p, b, QColor(200, 190, 150));
        disc(p, QPointF(28, 36), 17, 17, QColor(200, 120, 60));
        // Two unfilled circles in a darker shade of the shell colour suggest a spiral. The inner
        // circle is offset by 1 so that the two rings are not concentric.
        p.setPen(QPen(shade(QColor(200, 120, 60), -0.4), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(28, 36), 10, 10);
        p.drawEllipse(QPointF(29, 37), 4, 4);
        // The eye stalk rises from the foot's head end, and the eye sits at its top.
        line(p, QPointF(54, 40), QPointF(56, 28), QColor(120, 110, 90), 1.5);
        eye(p, QPointF(56, 28), 2);
        break;
    }
    case 45:
        fish(p, QColor(255, 140, 30));
        break;
    case 46:
        fish(p, QColor(50, 150, 230));
        break;
    case 47:
        bird(p, QColor(60, 140, 240));
        break;
    case 48:
        bird(p, QColor(225, 50, 45));
        break;
    case 49: { // scallop shell
        // The fan runs from the hinge point (32,56) out to a curved top edge between x 8 and x 56.
        QPainterPath s;
        s.moveTo(32, 56);
        s.lineTo(8, 30);
        s.cubicTo(10, 6, 54, 6, 56, 30);
        s.closeSubpath();
        shape(p, s, QColor(250, 180, 170));
        // The ribs fan from (32,54). Their end x values are 12, 22, 32, 42 and 52, and their end y
        // is 14 + |i| * 3 (20, 17, 14, 17, 20), so the outer ribs stop lower, following the curved
        // top.
        for (int i = -2; i <= 2; ++i)
            line(p, QPointF(32, 54), QPointF(32 + i * 10, 14 + std::abs(i) * 3), QColor(210, 120, 110), 1.4);
        // The hinge trapezoid is drawn last so that it covers the ribs' common start.
        poly(p, QPolygonF{QPointF(26, 52), QPointF(38, 52), QPointF(36, 60), QPointF(28, 60)},
             QColor(240, 160, 150), 1);
        break;
    }
    case 50: { // acorn
        // The nut is drawn before the cap so that the cap hides its top. The cap's flat edge runs
        // from (14,30) to (50,30).
        disc(p, QPointF(32, 40), 14, 18, QColor(200, 140, 60));
        QPainterPath cap;
        cap.moveTo(14, 30);
        cap.cubicTo(14, 12, 50, 12, 50, 30);
        cap.closeSubpath();
        shape(p, cap, QColor(130, 85, 45));
        line(p, QPointF(32, 16), QPointF(34, 8), kStalk, 3);
        break;
    }
    case 51: { // pumpkin
        // The order -1, 1, 0 draws the side lobes (x 20 and x 44) first and the centre lobe at x
        // 32 last, so the centre overlaps both.
        for (int i : {-1, 1, 0})
            disc(p, QPointF(32 + i * 12, 38), 14, 18, QColor(245, 130, 25));
        line(p, QPointF(32, 22), QPointF(34, 10), QColor(90, 130, 40), 4);
        break;
    }
    case 52: // caterpillar
        // The five segments run from x 10 to x 50. Odd i is raised by 6, so y alternates 42, 36,
        // 42, 36, 42 and the body looks wavy.
        for (int i = 0; i < 5; ++i)
            disc(p, QPointF(10 + i * 10, 42 - (i % 2) * 6), 8, 8, QColor(110, 200, 60), 1.2);
        // The head goes after the segments so that it covers the last one.
        disc(p, QPointF(54, 30), 9, 9, QColor(120, 210, 70));
        face2(p, QPointF(51, 28), QPointF(57, 28), 1.8);
        line(p, QPointF(51, 22), QPointF(48, 14), QColor(60, 60, 40), 1.4);
        line(p, QPointF(57, 22), QPointF(60, 14), QColor(60, 60, 40), 1.4);
        break;
    case 53: { // frog
        // The eye bumps share the body colour. The whites have no outline, and the pupils sit 1
        // lower than the whites' centres.
        disc(p, QPointF(32, 38), 24, 18, QColor(80, 190, 70));
        disc(p, QPointF(20, 20), 8, 8, QColor(80, 190, 70));
        disc(p, QPointF(44, 20), 8, 8, QColor(80, 190, 70));
        disc(p, QPointF(20, 20), 4.5, 4.5, Qt::white, 0);
        disc(p, QPointF(44, 20), 4.5, 4.5, Qt::white, 0);
        face2(p, QPointF(20, 21), QPointF(44, 21), 2.5);
        p.setPen(QPen(QColor(30, 90, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. The arc starts at 200 degrees and sweeps 140
        // to 340 degrees through the bottom of the box, so the line curves up at both ends like a
        // smile.
        p.drawArc(QRectF(18, 28, 28, 16), 200 * 16, 140 * 16);
        break;
    }
    case 54: // turtle
        // The head and legs are drawn before the shell so that only their outer parts show.
        disc(p, QPointF(52, 40), 7, 6, QColor(130, 190, 90));
        for (const QPointF& leg : {QPointF(18, 50), QPointF(42, 50)})
            disc(p, leg, 5, 5, QColor(130, 190, 90));
        // The hexagon plate is drawn over the shell in a lighter green.
        disc(p, QPointF(30, 38), 20, 14, QColor(60, 130, 60));
        poly(p,
             QPolygonF{QPointF(24, 30), QPointF(36, 30), QPointF(40, 38), QPointF(36, 46), QPointF(24, 46),
                       QPointF(20, 38)},
             QColor(110, 170, 70), 1.2);
        eye(p, QPointF(54, 38), 1.6);
        break;
    case 55: { // owl
        // The belly patch has no outline (0). The ear tufts are drawn after the body and overlap
        // its top.
        disc(p, QPointF(32, 36), 20, 24, QColor(150, 100, 60));
        disc(p, QPointF(32, 44), 12, 13, QColor(230, 200, 150), 0);
        poly(p, QPolygonF{QPointF(14, 20), QPointF(16, 6), QPointF(24, 14)}, QColor(150, 100, 60));
        poly(p, QPolygonF{QPointF(50, 20), QPointF(48, 6), QPointF(40, 14)}, QColor(150, 100, 60));
        // The whites and pupils share the same centres, so the owl stares straight ahead.
        disc(p, QPointF(24, 26), 7, 7, Qt::white, 1);
        disc(p, QPointF(40, 26), 7, 7, Qt::white, 1);
        face2(p, QPointF(24, 26), QPointF(40, 26), 3);
        poly(p, QPolygonF{QPointF(29, 32), QPointF(35, 32), QPointF(32, 38)}, QColor(250, 170, 30), 1);
        break;
    }
    case 56: { // bunny
        // Each ear has a pink inner disc (outline 0). The head is drawn last, with its top at y
        // 23, so it covers the ears' lower ends.
        disc(p, QPointF(24, 16), 5, 14, QColor(240, 240, 245));
        disc(p, QPointF(40, 16), 5, 14, QColor(240, 240, 245));
        disc(p, QPointF(24, 16), 2.2, 9, QColor(255, 170, 190), 0);
        disc(p, QPointF(40, 16), 2.2, 9, QColor(255, 170, 190), 0);
        disc(p, QPointF(32, 40), 19, 17, QColor(240, 240, 245));
        face2(p, QPointF(25, 37), QPointF(39, 37), 2.4);
        disc(p, QPointF(32, 44), 2.6, 2, QColor(255, 130, 160), 0);
        break;
    }
    case 57: { // duck on water
        // The water band is filled plainly (y 50..62) before the body. The body ellipse reaches y
        // 54 and so covers the band's top.
        p.fillRect(QRectF(2, 50, 60, 12), QColor(80, 160, 230));
        QPainterPath b;
        b.addEllipse(QPointF(31, 44), 21, 10);
        // The tail triangle overlaps the ellipse, and united makes them one outline.
        b.addPolygon(QPolygonF{QPointF(6, 32), QPointF(18, 40), QPointF(14, 46)});
        b = united(b);
        shape(p, b, Qt::white);
        disc(p, QPointF(40, 26), 10, 10, QColor(40, 130, 70));
        poly(p, QPolygonF{QPointF(48, 24), QPointF(60, 28), QPointF(48, 31)}, QColor(255, 170, 30), 1);
        eye(p, QPointF(42, 23), 1.8);
        break;
    }
    case 58: { // chick in its shell
        // The shell polygon is drawn last. Its zigzag top alternates between y 38 and y 44, so it
        // covers the lower part of the head (which reaches y 46).
        disc(p, QPointF(32, 30), 16, 16, QColor(255, 220, 40));
        eye(p, QPointF(26, 26), 2.2);
        eye(p, QPointF(38, 26), 2.2);
        poly(p, QPolygonF{QPointF(28, 32), QPointF(36, 32), QPointF(32, 37)}, QColor(255, 140, 30), 1);
        poly(p,
             QPolygonF{QPointF(12, 38), QPointF(20, 44), QPointF(26, 38), QPointF(32, 44), QPointF(38, 38),
                       QPointF(44, 44), QPointF(52, 38), QPointF(50, 56), QPointF(14, 56)},
             QColor(250, 245, 230));
        break;
    }
    case 59: { // corn cob
        disc(p, QPointF(32, 32), 11, 24, QColor(255, 210, 50));
        p.setPen(QPen(QColor(210, 160, 30), 1));
        // Six kernel lines run at y 16, 23, ..., 51 across x 22..42.
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(22, 16 + i * 7), QPointF(42, 16 + i * 7));
        QPainterPath h;
        // Each husk is two cubic curves that leave (32,60) and return to it. The left husk bulges
        // left and the right one right, and both are drawn after the cob so they cover its sides.
        h.moveTo(32, 60);
        h.cubicTo(14, 50, 14, 30, 20, 22);
        h.cubicTo(22, 40, 28, 50, 32, 60);
        h.cubicTo(50, 50, 50, 30, 44, 22);
        h.cubicTo(42, 40, 36, 50, 32, 60);
        shape(p, h, QColor(110, 180, 60), 1.2);
        break;
    }
    case 60: { // banana
        QPainterPath b;
        // The outer curve runs to the tip at (58,36), and the inner curve comes back to (16,16).
        // closeSubpath then joins this end to (10,18), which closes the crescent.
        b.moveTo(10, 18);
        b.cubicTo(12, 52, 42, 58, 58, 36);
        b.cubicTo(40, 46, 22, 40, 16, 16);
        b.closeSubpath();
        shape(p, b, QColor(255, 220, 50));
        // The stem sits at the crescent's closed end, at (10,18).
        line(p, QPointF(10, 18), QPointF(14, 12), QColor(100, 80, 40), 3);
        break;
    }
    case 61: { // watermelon slice
        QPainterPath r;
        // The box (4,-6,56,56) has its centre at (32,22), so the arc begins at (4,22), where the
        // path already is. A sweep of 180 from 180 degrees runs through the bottom to (60,22),
        // which gives a lower half-disc of radius 28.
        r.moveTo(4, 22);
        r.arcTo(QRectF(4, -6, 56, 56), 180, 180);
        r.closeSubpath();
        shape(p, r, QColor(60, 160, 60));
        QPainterPath f;
        // The flesh is a radius-23 half-disc with the same centre. It has no outline, which leaves
        // a rind band 5 wide.
        f.moveTo(9, 22);
        f.arcTo(QRectF(9, -1, 46, 46), 180, 180);
        f.closeSubpath();
        shape(p, f, QColor(240, 60, 70), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 30));
        for (const QPointF& s :
             {QPointF(22, 30), QPointF(32, 36), QPointF(42, 30), QPointF(27, 26), QPointF(37, 26)})
            p.drawEllipse(s, 1.5, 2.4);
        break;
    }
    case 62: { // nest with eggs
        // The middle egg is drawn last and so lies over the other two. The nest bowl is drawn
        // after all three and hides their lower parts below y 38.
        disc(p, QPointF(22, 34), 8, 10, QColor(170, 220, 250));
        disc(p, QPointF(42, 34), 8, 10, QColor(250, 250, 240));
        disc(p, QPointF(32, 30), 8, 10, QColor(170, 220, 250));
        QPainterPath n;
        n.moveTo(6, 38);
        n.cubicTo(8, 60, 56, 60, 58, 38);
        n.closeSubpath();
        shape(p, n, QColor(170, 120, 60));
        p.setPen(QPen(QColor(120, 80, 40), 1.2));
        // Each twig line is 4 shorter at both ends and 3 lower than the one above it, following
        // the narrowing bowl.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(10 + i * 4, 42 + i * 3), QPointF(54 - i * 4, 42 + i * 3));
        break;
    }
    default: // starfish
        // The star has 5 points, outer radius 27 and inner radius 11. Its first point faces
        // straight up, because star() starts at -pi/2.
        poly(p, star(QPointF(32, 34), 5, 27, 11), QColor(250, 120, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 190));
        for (int i = 0; i < 5; ++i) {
            // These angles match the star's outer points, so each dot sits on an arm at radius 14.
            // For example, i = 0 gives (32,20).
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            p.drawEllipse(QPointF(32 + 14 * std::cos(a), 34 + 14 * std::sin(a)), 1.8, 1.8);
        }
        break;
    }
}

} // namespace tzgen
