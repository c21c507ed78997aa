// Painting helpers shared by the scenery and library pictures: seeds from names, colour
// arithmetic, tileable noise, supersampled canvases and the glossy and metal fills the skins use.
#pragma once

#include "../Random.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <vector>

namespace tzgen::art
{

inline constexpr double kPi = 3.14159265358979323846;

std::uint64_t seedOf(const char* text, int number = 0);

QColor mix(const QColor& a, const QColor& b, double t);
// f > 0 moves towards white, f < 0 towards black.
QColor shade(const QColor& c, double f);
QColor withAlpha(const QColor& c, int alpha);
double luminance(const QColor& c);

// Value noise that repeats exactly every periodX x periodY pixels, so textures made from it tile.
class TileNoise
{
  public:
    TileNoise(int periodX, int periodY, int cellsX, int cellsY, std::uint64_t seed);
    double at(double x, double y) const; // 0..1
    // Several octaves, each with twice the cells; the result stays in 0..1.
    double fractal(double x, double y, int octaves) const;

  private:
    double lattice(int i, int j, int octave) const;
    int periodX_, periodY_, cellsX_, cellsY_;
    std::vector<double> values_; // per octave, cells * 2^octave squared
    int octaves_ = 4;
};

// Every pixel of a w x h picture from a function of its centre; used for textures that must tile.
QImage shadePixels(int w, int h, const std::function<QColor(double x, double y)>& f);

// Paints at `scale` times the size and scales down smoothly: small pictures get clean edges.
QImage supersampled(int w, int h, int scale, const std::function<void(QPainter&)>& paint,
                    const QColor& background = Qt::transparent);

// Encodes as baseline JPEG; alpha is flattened onto white first.
QByteArray jpeg(const QImage& image, int quality = 92);
// Encodes as JPEG and decodes again: what the game will see of a JPEG item.
QImage throughJpeg(const QImage& image, int quality = 92);

// A rounded button body: a vertical gradient from a light top to a deep bottom edge, a dark outline
// and a soft inner rim.
void jellyBody(QPainter& p, const QRectF& r, double radius, const QColor& base);
// The white shine over the upper half of a jelly body; `shift` (0..1) slides a brighter streak across.
void jellyShine(QPainter& p, const QRectF& r, double radius, double strength, double shift = -1);
// Polished metal: horizontal bands of light and shade over the base colour.
void metalBody(QPainter& p, const QRectF& r, double radius, const QColor& base, double contrast);

// The profile across a cylinder lit from the upper left: u in 0..1 across, returns the colour.
QColor cylinder(const QColor& base, double u, bool glass);
// The same averaged over the stretch u0..u1 (one pixel of a small picture).
QColor cylinderAcross(const QColor& base, double u0, double u1, bool glass);

} // namespace tzgen::art
