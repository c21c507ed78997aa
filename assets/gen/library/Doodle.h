// Small drawing words for the match pictures: filled shapes with a soft light from the upper left and
// an outline a shade darker than their fill, on a 64 x 64 drawing grid.
#pragma once

#include "Art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace tzgen::doodle
{

using art::kPi;

// Overlapping pieces made into one outline.
inline QPainterPath united(QPainterPath path)
{
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

inline QBrush lit(const QColor& c, const QRectF& box)
{
    QRadialGradient g(box.left() + box.width() * 0.32, box.top() + box.height() * 0.28,
                      std::max(box.width(), box.height()) * 0.9);
    g.setColorAt(0, art::shade(c, 0.45));
    g.setColorAt(0.55, c);
    g.setColorAt(1, art::shade(c, -0.3));
    return g;
}

inline QPen ink(const QColor& fill, double width = 1.6)
{
    return QPen(art::shade(fill, -0.6), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double outline = 1.6)
{
    p.setPen(outline > 0 ? ink(fill, outline) : QPen(Qt::NoPen));
    p.setBrush(lit(fill, path.boundingRect()));
    p.drawPath(path);
}

inline void disc(QPainter& p, const QPointF& c, double rx, double ry, const QColor& fill,
                 double outline = 1.6)
{
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    shape(p, e, fill, outline);
}

inline void poly(QPainter& p, const QPolygonF& pts, const QColor& fill, double outline = 1.6)
{
    QPainterPath path;
    path.addPolygon(pts);
    path.closeSubpath();
    shape(p, path, fill, outline);
}

inline void line(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c, double w)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

inline QPolygonF star(const QPointF& c, int points, double outer, double inner, double turn = 0)
{
    QPolygonF s;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -kPi / 2 + turn + i * kPi / points, r = i % 2 ? inner : outer;
        s << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return s;
}

// A little black eye with a white glint.
inline void eye(QPainter& p, const QPointF& c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 24, 24));
    p.drawEllipse(c, r, r * 1.1);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.38, r * 0.38);
}

} // namespace tzgen::doodle
