// The outlines are built from simple curves in a unit box: body, neck and head, legs, and what makes
// each animal itself (the bison's hump, antlers, the eagle's wings).
#include "Silhouettes.h"

#include <QPainter>
#include <QTransform>

namespace tzgen
{

namespace
{

// Builds one leg as a closed trapezoid, `width` wide at y = -top and 0.6 × `width` wide at the
// ground, with the foot shifted sideways by `bend`. For example, leg(p, -0.7, 0.4, 0.14, -0.03)
// runs from -0.77..-0.63 at y = -0.4 to about -0.772..-0.688 at y = 0.
void leg(QPainterPath& p, double x, double top, double width, double bend = 0.0)
{
    // The leg is built as its own path and added whole, so it stays a separate closed subpath that
    // overlaps the body instead of joining the body's outline.
    QPainterPath l;
    l.moveTo(x - width / 2, -top);
    l.lineTo(x + width / 2, -top);
    l.lineTo(x + width * 0.3 + bend, 0);
    l.lineTo(x - width * 0.3 + bend, 0);
    l.closeSubpath();
    p.addPath(l);
}

// With `palm` set, adds a broad flat blade; otherwise adds a stroked beam with tines. In both
// cases the antler grows up and to the left of its base at (x, y).
void antler(QPainterPath& p, double x, double y, double size, bool palm)
{
    QPainterPath a;
    if (palm) { // broad flat blades with points along the rim
        a.moveTo(x, y);
        a.cubicTo(x - size * 0.2, y - size * 0.5, x - size * 0.9, y - size * 0.4, x - size * 1.1,
                  y - size * 0.7);
        // Adds five rim points that step right by 0.22 × size. They alternate between 0.95 and
        // 0.83 × size above y, which gives the blade its jagged edge.
        for (int i = 0; i < 5; ++i)
            a.lineTo(x - size * (1.0 - i * 0.22), y - size * (0.95 - (i % 2) * 0.12));
        a.cubicTo(x - size * 0.1, y - size * 0.6, x + size * 0.1, y - size * 0.2, x + size * 0.05, y);
        a.closeSubpath();
    } else { // a curved beam with tines
        QPainterPath beam;
        beam.moveTo(x, y);
        beam.cubicTo(x - size * 0.3, y - size * 0.5, x - size * 0.5, y - size * 0.9, x - size * 0.2,
                     y - size * 1.3);
        // Each tine is placed with pointAtPercent on the beam as it stands at that moment, so
        // tines added earlier count toward the length used to place the later ones.
        for (int i = 1; i <= 4; ++i) {
            const QPointF at = beam.pointAtPercent(0.2 * i);
            beam.moveTo(at);
            beam.lineTo(at + QPointF(size * 0.3, -size * 0.15));
            beam.moveTo(beam.pointAtPercent(1.0));
        }
        // The beam and tines are open lines with nothing to fill, so they are turned into an
        // outline 7% of `size` wide with round ends, and that outline replaces `a`.
        QPainterPathStroker st;
        st.setWidth(size * 0.07);
        st.setCapStyle(Qt::RoundCap);
        a = st.createStroke(beam);
    }
    p.addPath(a);
}

} // namespace

QPainterPath animalShape(Animal a)
{
    QPainterPath p;
    // Winding fill keeps the overlapping pieces filled where they cross: the body, the ellipses,
    // the legs and the stroked parts. Under odd-even fill those overlaps would punch holes.
    p.setFillRule(Qt::WindingFill);
    switch (a) {
    case Animal::Bison: {
        QPainterPath body;
        body.moveTo(-0.9, -0.35);
        body.cubicTo(-1.0, -0.75, -0.6, -0.8, -0.2, -0.8);
        body.cubicTo(0.1, -1.15, 0.45, -1.1, 0.55, -0.85); // the hump
        body.cubicTo(0.75, -0.75, 0.85, -0.5, 0.95, -0.3); // head held low
        body.cubicTo(1.0, -0.15, 0.9, -0.05, 0.8, -0.12);
        body.cubicTo(0.6, -0.2, 0.5, -0.35, 0.3, -0.3);
        body.cubicTo(0.0, -0.3, -0.5, -0.32, -0.9, -0.35);
        body.closeSubpath();
        p.addPath(body);
        // The ellipse spans y from -0.78 to -0.22 and sits over the front of the body, which
        // thickens the shoulders below the hump.
        p.addEllipse(QPointF(0.45, -0.5), 0.3, 0.28); // shaggy shoulders
        leg(p, -0.7, 0.4, 0.14, -0.03);
        leg(p, -0.45, 0.4, 0.14, 0.03);
        leg(p, 0.25, 0.4, 0.16, -0.02);
        leg(p, 0.5, 0.4, 0.16, 0.03);
        QPainterPath horn;
        horn.moveTo(0.85, -0.42);
        horn.quadTo(0.95, -0.55, 0.88, -0.6);
        QPainterPathStroker st;
        st.setWidth(0.04);
        p.addPath(st.createStroke(horn));
        break;
    }
    case Animal::Elk:
    case Animal::Moose: {
        // Elk and moose share the body and legs. The moose gets a longer, lower muzzle, the bell,
        // and smaller palmate antlers (size 0.45 against 0.75).
        const bool moose = a == Animal::Moose;
        QPainterPath body;
        body.moveTo(-0.75, -0.55);
        body.cubicTo(-0.8, -0.95, -0.3, -1.0, 0.2, -1.0);
        body.cubicTo(0.45, -1.05, 0.55, -1.2, 0.65, -1.5);       // neck up
        body.lineTo(moose ? 1.05 : 0.95, moose ? -1.35 : -1.42); // muzzle
        body.lineTo(moose ? 1.02 : 0.93, moose ? -1.25 : -1.34);
        body.cubicTo(0.75, -1.25, 0.6, -0.9, 0.5, -0.65);
        body.cubicTo(0.2, -0.55, -0.3, -0.55, -0.75, -0.55);
        body.closeSubpath();
        p.addPath(body);
        if (moose)
            p.addEllipse(QPointF(0.75, -1.1), 0.05, 0.12); // the bell under the chin
        leg(p, -0.6, 0.62, 0.1, -0.05);
        leg(p, -0.45, 0.62, 0.1, 0.05);
        leg(p, 0.3, 0.62, 0.1, -0.03);
        leg(p, 0.45, 0.62, 0.1, 0.04);
        // The antler's base (0.7, -1.5) is next to where the neck curve ends at (0.65, -1.5), so
        // the antlers rise from the top of the head.
        antler(p, 0.7, -1.5, moose ? 0.45 : 0.75, moose);
        break;
    }
    // The body's base runs along y = 0 from -0.5 to 0.28, so it is the sitting haunches that touch
    // the ground point; no legs are added.
    case Animal::Wolf: { // sitting, muzzle raised to the moon
        QPainterPath body;
        body.moveTo(-0.5, 0);
        body.cubicTo(-0.6, -0.4, -0.4, -0.7, -0.1, -0.8);
        body.cubicTo(0.0, -1.05, 0.05, -1.25, 0.15, -1.4);
        body.lineTo(0.2, -1.55); // ears
        body.lineTo(0.25, -1.42);
        body.lineTo(0.5, -1.6); // muzzle up
        body.lineTo(0.47, -1.48);
        body.cubicTo(0.3, -1.2, 0.25, -0.9, 0.3, -0.6);
        body.lineTo(0.28, 0);
        body.closeSubpath();
        p.addPath(body);
        QPainterPath tail;
        tail.moveTo(-0.45, -0.05);
        tail.cubicTo(-0.8, -0.05, -0.95, 0.0, -1.0, -0.02);
        QPainterPathStroker st;
        st.setWidth(0.12);
        st.setCapStyle(Qt::RoundCap);
        p.addPath(st.createStroke(tail));
        break;
    }
    case Animal::Bear: {
        QPainterPath body;
        body.moveTo(-0.9, -0.3);
        body.cubicTo(-1.0, -0.8, -0.5, -0.95, 0.0, -0.9);
        body.cubicTo(0.25, -1.05, 0.45, -0.95, 0.55, -0.75); // hump behind the head
        body.cubicTo(0.7, -0.8, 0.85, -0.75, 0.95, -0.55);   // head
        body.lineTo(1.05, -0.5);
        body.cubicTo(0.9, -0.4, 0.7, -0.42, 0.6, -0.35);
        body.cubicTo(0.3, -0.3, -0.5, -0.25, -0.9, -0.3);
        body.closeSubpath();
        p.addPath(body);
        p.addEllipse(QPointF(0.8, -0.78), 0.05, 0.05); // ear
        leg(p, -0.7, 0.4, 0.2);
        leg(p, -0.45, 0.4, 0.2, 0.05);
        leg(p, 0.3, 0.4, 0.2);
        leg(p, 0.55, 0.4, 0.2, 0.05);
        break;
    }
    // The whole shape stays above the ground line; the tail's lowest edge is at y = -0.05.
    case Animal::Eagle: { // wings spread wide, seen from below
        QPainterPath w;
        w.moveTo(0, -0.5);
        w.cubicTo(-0.4, -0.7, -0.9, -0.75, -1.5, -0.6);
        for (int i = 0; i < 5; ++i) { // fingered wing tips
            // Each pass adds one finger as an out-and-back zigzag that moves 0.08 right and 0.03
            // down. It runs from (-1.55, -0.45) and (-1.4, -0.5) at i = 0 to (-1.23, -0.33) and
            // (-1.08, -0.38) at i = 4.
            w.lineTo(-1.55 + i * 0.08, -0.45 + i * 0.03);
            w.lineTo(-1.4 + i * 0.08, -0.5 + i * 0.03);
        }
        w.cubicTo(-0.9, -0.35, -0.4, -0.4, -0.1, -0.3);
        w.lineTo(-0.12, -0.05); // tail
        w.lineTo(0.12, -0.05);
        w.lineTo(0.1, -0.3);
        w.cubicTo(0.4, -0.4, 0.9, -0.35, 1.3, -0.32);
        for (int i = 0; i < 5; ++i) {
            w.lineTo(1.4 - i * 0.08, -0.47 + i * 0.03);
            w.lineTo(1.55 - i * 0.08, -0.42 + i * 0.03);
        }
        w.cubicTo(0.9, -0.75, 0.4, -0.7, 0, -0.5);
        w.closeSubpath();
        p.addPath(w);
        p.addEllipse(QPointF(0, -0.6), 0.07, 0.1); // head
        break;
    }
    case Animal::Pronghorn: {
        QPainterPath body;
        body.moveTo(-0.6, -0.6);
        body.cubicTo(-0.65, -0.9, -0.2, -0.92, 0.3, -0.9);
        body.cubicTo(0.45, -1.0, 0.55, -1.25, 0.6, -1.4);
        body.lineTo(0.8, -1.25);
        body.lineTo(0.78, -1.18);
        body.cubicTo(0.6, -1.1, 0.55, -0.8, 0.45, -0.65);
        body.cubicTo(0.1, -0.6, -0.3, -0.6, -0.6, -0.6);
        body.closeSubpath();
        p.addPath(body);
        QPainterPath horns;
        horns.moveTo(0.62, -1.38);
        horns.cubicTo(0.6, -1.55, 0.66, -1.62, 0.6, -1.68);
        QPainterPathStroker st;
        st.setWidth(0.04);
        p.addPath(st.createStroke(horns));
        // Foot offsets of ±0.1 to ±0.2 splay the thin legs outward, front and back, into a running
        // pose.
        leg(p, -0.5, 0.65, 0.07, -0.2); // mid-stride
        leg(p, -0.35, 0.65, 0.07, 0.1);
        leg(p, 0.25, 0.65, 0.07, 0.2);
        leg(p, 0.35, 0.65, 0.07, -0.1);
        break;
    }
    }
    return p;
}

void drawAnimal(QPainter& p, Animal a, double x, double y, double height, bool faceLeft, const QColor& body,
                const QColor& rim)
{
    // Translating and then scaling maps a shape point (u, v) to (x ± height·u, y + height·v). With
    // height 100 at (300, 400), the shoulder at v = -1 lands on row 300, and a negative x scale
    // mirrors the animal about x.
    QTransform t;
    t.translate(x, y);
    t.scale(faceLeft ? -height : height, height);
    const QPainterPath shape = t.map(animalShape(a));
    // save and restore keep the antialiasing hint, the pen and the brush from leaking into the
    // caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (rim.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        // The rim copy is drawn first and shifted up by 2% of the height, but never less than 1
        // px. The body then covers all of it except a sliver along the upper edges: 4 px at height
        // 200, 1 px at height 30. The default QColor() is invalid, so this step is skipped unless
        // a rim colour is passed.
        p.drawPath(shape.translated(0, -std::max(1.0, height * 0.02)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);
    p.restore();
}

} // namespace tzgen
