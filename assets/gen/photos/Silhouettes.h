// Animal outlines for the wildlife pictures, drawn as filled shapes standing on a ground point.
#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace tzgen
{

enum class Animal { Bison, Elk, Wolf, Bear, Eagle, Pronghorn, Moose };

// The outline of an animal whose feet touch (0, 0), one unit tall at the shoulder, facing right.
QPainterPath animalShape(Animal a);
// Draws the animal with its feet at (x, y), `height` pixels tall at the shoulder; mirrored when facing
// left. A thin rim of light on its back when rim is valid.
void drawAnimal(QPainter& p, Animal a, double x, double y, double height, bool faceLeft, const QColor& body,
                const QColor& rim = QColor());

} // namespace tzgen
