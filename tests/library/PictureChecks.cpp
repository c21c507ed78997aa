// Measurements the library tests make on pictures.
#include "PictureChecks.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tzlibtest
{

namespace
{

// Mean absolute difference of the red, green and blue channels, from 0 to 255, with alpha ignored.
// Black against pure red gives 255 / 3 = 85.
double step(QRgb a, QRgb b)
{
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) /
           3.0;
}

} // namespace

Seams seams(const QImage& tile)
{
    // RGB32 makes pixel() return opaque values, whatever format the tile was stored in.
    const QImage t = tile.convertToFormat(QImage::Format_RGB32);
    const int w = t.width(), h = t.height();
    // The mean step between column a and column b (rows likewise).
    auto columns = [&](int a, int b) {
        double sum = 0;
        for (int y = 0; y < h; ++y)
            sum += step(t.pixel(a, y), t.pixel(b, y));
        return sum / h;
    };
    auto rows = [&](int a, int b) {
        double sum = 0;
        for (int x = 0; x < w; ++x)
            sum += step(t.pixel(x, a), t.pixel(x, b));
        return sum / w;
    };
    // across compares the last column with the first, which is the join seen when the tile repeats
    // sideways; down does the same for the rows. The roughest values start at 0, so a tile one
    // pixel wide keeps roughestColumn at 0.
    Seams s{columns(w - 1, 0), rows(h - 1, 0), 0, 0};
    for (int x = 0; x + 1 < w; ++x)
        s.roughestColumn = std::max(s.roughestColumn, columns(x, x + 1));
    for (int y = 0; y + 1 < h; ++y)
        s.roughestRow = std::max(s.roughestRow, rows(y, y + 1));
    return s;
}

double meanHue(const QImage& image)
{
    double x = 0, y = 0, weight = 0;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i) {
            const QColor c = QColor::fromRgba(img.pixel(i, j));
            // Mostly transparent pixels are skipped, and so are grey ones, for which hsvHue() is
            // -1.
            if (c.alpha() < 128 || c.hsvHue() < 0)
                continue;
            // Saturation times value is the weight, so pale or dark pixels count less. Each hue is
            // added as a vector on the circle, so 350 and 10 degrees average to 0 and not to 180.
            const double s = c.hsvSaturationF() * c.valueF();
            const double a = c.hsvHueF() * 2 * M_PI;
            x += s * std::cos(a);
            y += s * std::sin(a);
            weight += s;
        }
    const double pixels = double(img.width()) * img.height();
    // Below a total weight of 12% of the pixel count the picture counts as grey. For 100 pixels
    // that needs at least 12, for example 12 fully saturated pixels at full value.
    if (weight < pixels * 0.12)
        return -1;
    const double deg = std::atan2(y, x) * 180 / M_PI;
    return deg < 0 ? deg + 360 : deg;
}

double hueDistance(double a, double b)
{
    // Shortest way round the circle: 350 and 10 give 340, which is folded to 20.
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

double difference(const QImage& a, const QImage& b, int side)
{
    // Both pictures are stretched to side x side regardless of aspect ratio, so pictures of
    // different sizes can be compared pixel by pixel.
    const QImage x = a.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            sum += step(x.pixel(i, j), y.pixel(i, j));
    return sum / (side * side);
}

double meanLightness(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i)
            sum += qGray(img.pixel(i, j));
    // Mean of qGray over all pixels, on the scale 0 to 255.
    return sum / (double(img.width()) * img.height());
}

} // namespace tzlibtest
