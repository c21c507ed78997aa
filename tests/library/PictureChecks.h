// Measurements the library tests make on pictures: how well a tile joins itself when repeated, the
// dominant hue of a picture, and how different two pictures look at a given size.
#pragma once

#include <QImage>

namespace tzlibtest
{

struct Seams {
    double across;         // mean colour step over the join of the right edge to the left edge
    double down;           // the same for the bottom edge to the top edge
    double roughestColumn; // the largest mean step between two neighbouring columns inside the tile
    double roughestRow;    // the same between two neighbouring rows
};
Seams seams(const QImage& tile);

// Mean hue in degrees of the saturated pixels (weighted by saturation), or -1 for a grey picture.
double meanHue(const QImage& image);
double hueDistance(double a, double b);

// Mean absolute channel difference (0..255) of two pictures both scaled to side x side.
double difference(const QImage& a, const QImage& b, int side);

double meanLightness(const QImage& image);

} // namespace tzlibtest
