// The match games' "unfriendly" set: 43 little mischief-makers "ImgMeeny(0..42)", 64 x 64, with an
// alternate frame "ImgDoMeeny(0..41)" (jumping, arms up, shouting) for the hazard animation and a third
// frame "ImgDoMeeny3(20)" / "ImgDoMeeny3(21)" (eyes shut, squashed) for the two one-of-a-kind faces,
// which wear a crown and a jester's cap. Each character has its own pair of body shape and colour.
#include "../Catalogue.h"
#include "Doodle.h"
#include "Parts.h"

namespace tzgen
{

using namespace art;
using namespace doodle;

namespace
{

// This is the number of characters, indices 0..42. The jumping frame exists only for 0..41.
constexpr int kCount = 43;

// These are indexed by Meeny::colour (0..8). Indices 20 and 21 ignore this table.
const QColor kBodies[9] = {
    QColor(150, 90, 210), QColor(90, 190, 80),  QColor(230, 70, 70),
    QColor(70, 130, 235), QColor(250, 140, 40), QColor(40, 180, 180),
    QColor(220, 80, 180), QColor(170, 190, 50), QColor(110, 120, 160),
};

// Jumping lifts the body 4 higher, enlarges the eyes, raises the arms and opens the mouth.
// Squashed flattens the body, shuts the eyes and adds stars.
enum Frame { Resting, Jumping, Squashed };

struct Meeny {
    int body, colour, eyes, mouth, extra;
};

// b = i % 5 steps through the body shapes, and a = i / 5 counts completed runs of five. The
// resulting ranges are body 0..4, colour 0..8, eyes 0..3, mouth 0..3 and extra 0..4. For example,
// i = 12 gives b 2 and a 2, so body 2, colour 6, eyes 2, mouth 0 and extra 1.
Meeny meeny(int i)
{
    const int b = i % 5, a = i / 5;
    return {b, (2 * a + b) % 9, a % 4, (a + b) % 4, (a + 2 * b) % 5};
}

// Kinds 0..3 are explicit, and every other value draws the spiky ball.
QPainterPath bodyPath(int kind)
{
    QPainterPath p;
    switch (kind) {
    case 0:
        p.addEllipse(QPointF(32, 38), 20, 18);
        break;
    case 1: // ghost: a dome with a wavy hem
        p.moveTo(12, 54);
        p.lineTo(12, 34);
        p.cubicTo(12, 10, 52, 10, 52, 34);
        p.lineTo(52, 54);
        // Four humps run leftward from x 52. Each ends 10 further left (42, 32, 22, 12) with its
        // control point at y 46, and the last one ends at the start x of 12.
        for (int k = 0; k < 4; ++k)
            p.quadTo(47 - k * 10, 46, 42 - k * 10, 54);
        p.closeSubpath();
        break;
    case 2:
        p.addRoundedRect(QRectF(13, 18, 38, 38), 9, 9);
        break;
    case 3: // pear
        p.moveTo(32, 14);
        p.cubicTo(44, 14, 42, 30, 50, 40);
        p.cubicTo(58, 54, 42, 58, 32, 58);
        p.cubicTo(22, 58, 6, 54, 14, 40);
        p.cubicTo(22, 30, 20, 14, 32, 14);
        break;
    default: { // spiky ball
        // The star has 11 points, so 22 vertices alternate between radius 23 and radius 17. Its
        // top tip is at y 15.
        const QPolygonF s = star(QPointF(32, 38), 11, 23, 17);
        p.addPolygon(s);
        p.closeSubpath();
        break;
    }
    }
    return p;
}

// All eyes centre near y 32. In the squashed frame, two upper-half arcs are drawn as closed lids
// and the style is skipped. In the jumping frame, every radius is 1.25 times larger.
void drawEyes(QPainter& p, int style, Frame f)
{
    const double y = 32;
    if (f == Squashed) {
        p.setPen(QPen(QColor(30, 20, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(20, y - 3, 9, 7), 0, 180 * 16);
        p.drawArc(QRectF(35, y - 3, 9, 7), 0, 180 * 16);
        return;
    }
    const double grow = f == Jumping ? 1.25 : 1.0;
    auto ball = [&](QPointF c, double r) {
        // The pupil is half the white's radius and is shifted (0.8,0.6), so every eye looks down
        // and right.
        disc(p, c, r * grow, r * grow, Qt::white, 1.2);
        eye(p, c + QPointF(0.8, 0.6), r * 0.5 * grow);
    };
    switch (style) {
    case 0:
        ball(QPointF(25, y), 5);
        ball(QPointF(39, y), 5);
        break;
    case 1:
        ball(QPointF(32, y - 1), 8);
        break;
    case 2:
        ball(QPointF(22, y + 1), 4);
        ball(QPointF(32, y - 4), 4.5);
        ball(QPointF(42, y + 1), 4);
        break;
    default:
        ball(QPointF(25, y + 1), 4.5);
        ball(QPointF(39, y + 1), 4.5);
        line(p, QPointF(19, y - 7), QPointF(29, y - 3), QColor(40, 20, 30), 2.6); // cross brows
        line(p, QPointF(45, y - 7), QPointF(35, y - 3), QColor(40, 20, 30), 2.6);
        break;
    }
}

void drawMouth(QPainter& p, int style, Frame f)
{
    // The pen set here outlines the direct QPainter calls in each style. poly() replaces the pen,
    // so those calls run before poly is used.
    const QColor dark(90, 20, 40);
    const double y = 44;
    p.setPen(QPen(QColor(40, 20, 30), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shouting mouth replaces every style.
    if (f == Jumping) { // shouting
        p.setBrush(dark);
        p.drawEllipse(QPointF(32, y + 1), 7, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 90, 110));
        p.drawEllipse(QPointF(32, y + 4), 4, 2.2);
        return;
    }
    switch (style) {
    case 0: { // grin with fangs
        QPainterPath m;
        m.moveTo(22, y - 2);
        m.quadTo(32, y + 10, 42, y - 2);
        m.closeSubpath();
        p.setBrush(dark);
        p.drawPath(m);
        poly(p, QPolygonF{QPointF(25, y - 1), QPointF(28, y - 1), QPointF(26.5, y + 3)}, Qt::white, 0.8);
        poly(p, QPolygonF{QPointF(36, y - 1), QPointF(39, y - 1), QPointF(37.5, y + 3)}, Qt::white, 0.8);
        break;
    }
    case 1: { // zigzag teeth
        p.setBrush(Qt::white);
        QPolygonF z;
        // The zigzag top has seven points from x 22 to x 42 in steps of 20/6, alternating between
        // y 43 and y 47. The bottom edge is then closed along y 47.
        for (int k = 0; k <= 6; ++k)
            z << QPointF(22 + k * 20.0 / 6, y + (k % 2 ? 3 : -1));
        z << QPointF(42, y + 3) << QPointF(22, y + 3);
        p.drawPolygon(z);
        break;
    }
    case 2: // tongue out
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(23, y), QPointF(41, y));
        p.setBrush(QColor(240, 90, 120));
        // The chord's angles are 180 and 180 (in sixteenths of a degree), which give the lower
        // half of the box. That is a tongue hanging from y 45 to y 50.
        p.drawChord(QRectF(30, y - 4, 9, 10), 180 * 16, 180 * 16);
        break;
    default: { // sly smirk with one tooth
        QPainterPath m;
        m.moveTo(23, y + 2);
        m.quadTo(34, y + 4, 42, y - 3);
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
        poly(p, QPolygonF{QPointF(34, y + 2.6), QPointF(37, y + 1.5), QPointF(36, y + 5.5)}, Qt::white, 0.8);
        break;
    }
    }
}

// top is the top of the body's bounding box, so each extra rests on whichever shape was drawn. For
// example, body 0 has top 20, which puts the horn tips at y 14. Kind 3 draws nothing.
void drawExtra(QPainter& p, int kind, const QColor& body, double top)
{
    switch (kind) {
    case 0: // horns
        poly(p, QPolygonF{QPointF(18, top + 8), QPointF(14, top - 6), QPointF(24, top + 4)},
             QColor(250, 240, 220), 1.2);
        poly(p, QPolygonF{QPointF(46, top + 8), QPointF(50, top - 6), QPointF(40, top + 4)},
             QColor(250, 240, 220), 1.2);
        break;
    case 1: // antennae
        line(p, QPointF(26, top + 4), QPointF(20, top - 8), shade(body, -0.5), 1.8);
        line(p, QPointF(38, top + 4), QPointF(44, top - 8), shade(body, -0.5), 1.8);
        disc(p, QPointF(20, top - 8), 3, 3, QColor(255, 230, 60), 1);
        disc(p, QPointF(44, top - 8), 3, 3, QColor(255, 230, 60), 1);
        break;
    case 2: // pointy ears
        poly(p, QPolygonF{QPointF(13, top + 14), QPointF(4, top), QPointF(20, top + 6)}, body, 1.4);
        poly(p, QPolygonF{QPointF(51, top + 14), QPointF(60, top), QPointF(44, top + 6)}, body, 1.4);
        break;
    case 4: // a tuft of hair
        for (int k = -1; k <= 1; ++k)
            line(p, QPointF(32 + k * 3, top + 3), QPointF(32 + k * 7, top - 7), shade(body, -0.55), 2.2);
        break;
    default:
        break;
    }
}

// Index 20 gets the crown; any other index gets the jester's cap.
void drawHat(QPainter& p, int index, double top)
{
    // The polygon's three peaks rise to y top-10, top-13 and top-10, with a jewel under the middle
    // one.
    if (index == 20) { // crown
        poly(p,
             QPolygonF{QPointF(20, top + 4), QPointF(20, top - 10), QPointF(26, top - 3),
                       QPointF(32, top - 13), QPointF(38, top - 3), QPointF(44, top - 10),
                       QPointF(44, top + 4)},
             QColor(255, 200, 30), 1.4);
        disc(p, QPointF(32, top - 1), 2.4, 2.4, QColor(230, 30, 60), 1);
    } else { // jester's cap
        // side mirrors one horn about x = 32. The left horn is red and the right one blue, and
        // each has a bell at its tip.
        for (int side : {-1, 1}) {
            QPainterPath c;
            c.moveTo(32, top + 4);
            c.quadTo(32 + side * 10, top - 12, 32 + side * 22, top - 6);
            c.quadTo(32 + side * 12, top - 2, 32 + side * 10, top + 6);
            c.closeSubpath();
            shape(p, c, side < 0 ? QColor(240, 60, 80) : QColor(60, 170, 240), 1.2);
            disc(p, QPointF(32 + side * 22, top - 6), 3, 3, QColor(255, 220, 40), 1);
        }
    }
}

QImage picture(int index, Frame f)
{
    const Meeny m = meeny(index);
    // For indices 20 and 21, the colour table is replaced and eyes and mouth are forced to style
    // 0.
    const bool special = index == 20 || index == 21;
    const QColor body =
        special ? (index == 20 ? QColor(250, 190, 40) : QColor(250, 120, 170)) : kBodies[m.colour];
    return supersampled(64, 64, 3, [&](QPainter& p) {
        // The background and border are drawn before save(), so the frame transforms never move
        // them.
        QLinearGradient bg(0, 0, 64, 64);
        bg.setColorAt(0, QColor(236, 226, 252));
        bg.setColorAt(1, QColor(252, 238, 246));
        p.fillRect(QRectF(0, 0, 64, 64), bg);
        p.setPen(QPen(QColor(190, 165, 225), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.75, 0.75, 62.5, 62.5));
        // Feet stay on the ground; the rest jumps or squashes.
        disc(p, QPointF(24, 58), 6, 3.5, shade(body, -0.35), 1.2);
        disc(p, QPointF(40, 58), 6, 3.5, shade(body, -0.35), 1.2);
        // save() and restore() bracket the jump and squash transforms, so the feet drawn before
        // and the stars drawn after stay fixed.
        p.save();
        if (f == Jumping)
            p.translate(0, -4);
        if (f == Squashed) {
            // Scaling about (32,56) keeps that ground point fixed. For example, y 20 maps to 56 +
            // (20 - 56) * 0.86 = 25.04, and the width grows by a factor of 1.12.
            p.translate(32, 56);
            p.scale(1.12, 0.86);
            p.translate(-32, -56);
        }
        const QPainterPath shapePath = bodyPath(m.body);
        // top comes from the untransformed path. The painter transform moves the extras and the
        // hat along with the body, so they stay attached.
        const double top = shapePath.boundingRect().top();
        // The arms are drawn before the body, which then covers their shoulder ends at (14,40) and
        // (50,40). Jumping lifts the hands to y 18.
        const double armY = f == Jumping ? 18 : 46;
        line(p, QPointF(14, 40), QPointF(5, armY), shade(body, -0.3), 4);
        line(p, QPointF(50, 40), QPointF(59, armY), shade(body, -0.3), 4);
        // Extras go under the body so that horn and ear bases are hidden. The hat goes over it.
        drawExtra(p, m.extra, body, top);
        shape(p, shapePath, body, 1.8);
        drawEyes(p, special ? 0 : m.eyes, f);
        drawMouth(p, special ? 0 : m.mouth, f);
        if (special)
            drawHat(p, index, top);
        p.restore();
        // These are four-point stars with outer radius 6 and inner radius 1.8, drawn without the
        // squash transform.
        if (f == Squashed) {
            for (const QPointF& c : {QPointF(8, 12), QPointF(56, 10), QPointF(54, 30)})
                poly(p, star(c, 4, 6, 1.8), QColor(255, 240, 120), 0.8);
        }
    });
}

} // namespace

// This adds 43 resting, 42 jumping and 2 squashed pictures, 87 in all. The names carry the index
// in brackets.
void addMeenies(Catalogue& cat)
{
    for (int i = 0; i < kCount; ++i) {
        cat.addLibraryPicture(QStringLiteral("ImgMeeny(%1)").arg(i), picture(i, Resting));
        if (i < kCount - 1)
            cat.addLibraryPicture(QStringLiteral("ImgDoMeeny(%1)").arg(i), picture(i, Jumping));
    }
    for (int i : {20, 21})
        cat.addLibraryPicture(QStringLiteral("ImgDoMeeny3(%1)").arg(i), picture(i, Squashed));
}

} // namespace tzgen
