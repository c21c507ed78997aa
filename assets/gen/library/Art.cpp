// Painting helpers shared by the scenery and library pictures.
#include "Art.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace tzgen::art
{

// Hashes the text bytes with FNV-1a, then XORs in the number times the 64-bit golden-ratio
// constant. Names with consecutive numbers, such as "ImgChxBack" 1 and 2, therefore differ in many
// bits. Number 0 leaves the text hash as it is.
std::uint64_t seedOf(const char* text, int number)
{
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const char* c = text; *c; ++c)
        h = (h ^ std::uint8_t(*c)) * 1099511628211ull;
    return h ^ (std::uint64_t(number) * 0x9E3779B97F4A7C15ull);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Out-of-range t is pinned to an end, so mix(a, b, 2) returns b.
    t = std::clamp(t, 0.0, 1.0);
    // Each channel, alpha included, is rounded rather than truncated: red 0 to 255 at t = 0.5
    // gives 127.5, which becomes 128.
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor shade(const QColor& c, double f)
{
    // The target keeps c's alpha, so only the colour moves. Because mix clamps, |f| above 1 acts
    // as 1 and gives pure white or black.
    QColor target = f >= 0 ? QColor(255, 255, 255, c.alpha()) : QColor(0, 0, 0, c.alpha());
    // Example: grey 100 with f = 0.5 gives 100 + 155 × 0.5 = 177.5, which rounds to 178.
    return mix(c, target, std::abs(f));
}

QColor withAlpha(const QColor& c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

double luminance(const QColor& c)
{
    // Weighted sum of red, green and blue with weights adding to 1, so the result stays within
    // 0..255.
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

TileNoise::TileNoise(int periodX, int periodY, int cellsX, int cellsY, std::uint64_t seed)
    : periodX_(periodX), periodY_(periodY), cellsX_(cellsX), cellsY_(cellsY)
{
    // Every octave's table is drawn in order from one Rng, so the same seed always gives the same
    // noise.
    Rng rng(seed);
    for (int o = 0; o < octaves_; ++o) {
        // Octave o has (cellsX << o) × (cellsY << o) values. With 3 × 3 cells and four octaves
        // that is 9 + 36 + 144 + 576 = 765 values.
        const int n = (cellsX_ << o) * (cellsY_ << o);
        for (int i = 0; i < n; ++i)
            values_.push_back(rng.uniform());
    }
}

double TileNoise::lattice(int i, int j, int octave) const
{
    const int cx = cellsX_ << octave, cy = cellsY_ << octave;
    std::size_t offset = 0;
    for (int o = 0; o < octave; ++o)
        offset += std::size_t(cellsX_ << o) * std::size_t(cellsY_ << o);
    // Double modulo wraps negative indices too: i = -1 with cx = 3 gives (-1 + 3) % 3 = 2. This
    // wrap makes the noise tile, because x = periodX gives i = cellsX, which lands back on cell 0.
    i = ((i % cx) + cx) % cx;
    j = ((j % cy) + cy) % cy;
    return values_[offset + std::size_t(j) * cx + i];
}

static double smooth(double t)
{
    // Smoothstep 3t² − 2t³ has zero slope at 0 and at 1, so cell borders show no creases.
    return t * t * (3 - 2 * t);
}

double TileNoise::at(double x, double y) const
{
    // Scales pixels to lattice cells. With periodX 100 and cellsX 4, x = 50 gives gx = 2, so i = 2
    // and fx = 0.
    const double gx = x / periodX_ * cellsX_, gy = y / periodY_ * cellsY_;
    const int i = int(std::floor(gx)), j = int(std::floor(gy));
    const double fx = smooth(gx - i), fy = smooth(gy - j);
    const double a = lattice(i, j, 0), b = lattice(i + 1, j, 0), c = lattice(i, j + 1, 0),
                 d = lattice(i + 1, j + 1, 0);
    // Blends the four corners bilinearly. The values come from uniform(), so the result stays in
    // 0..1.
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double TileNoise::fractal(double x, double y, int octaves) const
{
    // Requests outside 1..octaves_ are pinned, because only octaves_ tables exist.
    octaves = std::clamp(octaves, 1, octaves_);
    double sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        const double gx = x / periodX_ * (cellsX_ << o), gy = y / periodY_ * (cellsY_ << o);
        const int i = int(std::floor(gx)), j = int(std::floor(gy));
        const double fx = smooth(gx - i), fy = smooth(gy - j);
        const double a = lattice(i, j, o), b = lattice(i + 1, j, o), c = lattice(i, j + 1, o),
                     d = lattice(i + 1, j + 1, o);
        // Same blend as at(), on a lattice twice as fine each octave, at half the weight.
        sum += amp * ((a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy);
        weight += amp;
        amp *= 0.5;
    }
    // Dividing by the total weight (1.875 for four octaves) keeps the sum in 0..1.
    return sum / weight;
}

QImage shadePixels(int w, int h, const std::function<QColor(double, double)>& f)
{
    // RGB32 drops any alpha the function returns.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = f(x + 0.5, y + 0.5).rgb();
    }
    return img;
}

QImage supersampled(int w, int h, int scale, const std::function<void(QPainter&)>& paint,
                    const QColor& background)
{
    QImage big(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    // w = 70 at scale 4 paints on a 280 × 280 canvas.
    big.fill(background);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // The callback draws in w × h coordinates; the scale maps them onto the large canvas.
        p.scale(scale, scale);
        paint(p);
    }
    // The painter is closed by the block above before this, so all painting is finished before the
    // smooth downscale.
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QByteArray jpeg(const QImage& image, int quality)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    // JPEG has no alpha. Drawing over white turns transparent pixels white instead of leaving
    // undefined colour.
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    flat.save(&buf, "JPG", quality);
    return bytes;
}

QImage throughJpeg(const QImage& image, int quality)
{
    return QImage::fromData(jpeg(image, quality), "JPG");
}

void jellyBody(QPainter& p, const QRectF& r, double radius, const QColor& base)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, shade(base, 0.45));
    g.setColorAt(0.45, base);
    g.setColorAt(0.85, shade(base, -0.25));
    g.setColorAt(1.0, shade(base, 0.05));
    // The outline width follows the height but never drops below 0.6: a height of 38 gives 38 / 28
    // ≈ 1.36.
    p.setPen(QPen(shade(base, -0.55), std::max(0.6, r.height() / 28)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // A faint light rim just inside the outline makes the body look moulded.
    const double inset = std::max(1.0, r.height() / 16);
    p.setPen(QPen(withAlpha(shade(base, 0.6), 110), std::max(0.5, r.height() / 32)));
    p.setBrush(Qt::NoBrush);
    // The inner radius is held at 0 or more, so a radius smaller than the inset does not go
    // negative.
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset),
                      std::max(0.0, radius - inset));
}

void jellyShine(QPainter& p, const QRectF& r, double radius, double strength, double shift)
{
    const double inset = std::max(1.0, r.height() / 10);
    // The shine band starts just inside the body and covers 46% of its height.
    QRectF top(r.left() + inset, r.top() + inset * 0.7, r.width() - 2 * inset, r.height() * 0.46);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    // Strength scales the alpha: 1.0 gives 210 at the top, fading to 25.
    g.setColorAt(0, QColor(255, 255, 255, int(210 * strength)));
    g.setColorAt(1, QColor(255, 255, 255, int(25 * strength)));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const double rr = std::max(0.0, radius - inset);
    p.drawRoundedRect(top, rr, rr);
    if (shift >= 0) {
        // A slanted streak of light that the animation frames slide from left to right.
        const double cx = r.left() + r.width() * (0.1 + 0.8 * shift);
        const double half = r.width() * 0.07;
        QPainterPath body;
        body.addRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
        QPainterPath streak;
        // A parallelogram leaning by 0.3 of the height to each side. It is clipped to the body
        // inset by one pixel, so it never covers the outline.
        streak.moveTo(cx - half + r.height() * 0.3, r.top());
        streak.lineTo(cx + half + r.height() * 0.3, r.top());
        streak.lineTo(cx + half - r.height() * 0.3, r.bottom());
        streak.lineTo(cx - half - r.height() * 0.3, r.bottom());
        streak.closeSubpath();
        p.setBrush(QColor(255, 255, 255, int(120 * strength)));
        p.drawPath(body.intersected(streak));
    }
}

void metalBody(QPainter& p, const QRectF& r, double radius, const QColor& base, double contrast)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Contrast scales every band's offset. The outline below always darkens by 0.6, whatever the
    // contrast.
    g.setColorAt(0.0, shade(base, 0.75 * contrast));
    g.setColorAt(0.18, shade(base, 0.35 * contrast));
    g.setColorAt(0.42, shade(base, -0.25 * contrast));
    g.setColorAt(0.55, shade(base, 0.55 * contrast));
    g.setColorAt(0.8, base);
    g.setColorAt(1.0, shade(base, -0.35 * contrast));
    p.setPen(QPen(shade(base, -0.6), std::max(0.6, r.height() / 28)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

QColor cylinder(const QColor& base, double u, bool glass)
{
    // n runs -1..1 across the tube, z is the surface's facing; the light comes from the upper left.
    const double n = std::clamp(2 * u - 1, -1.0, 1.0);
    // At the centre n = 0, so z = 1; at either edge z = 0.
    const double z = std::sqrt(std::max(0.0, 1 - n * n));
    const double lx = -0.5, lz = 0.86;
    // Lambert term with light (-0.5, 0.86). At the centre this gives 0.86; on the right edge it
    // gives 0.
    const double diffuse = std::max(0.0, lx * n + lz * z);
    // At n = ±1, rim = 1 and adds 0.35 more darkening; at the centre it adds nothing.
    const double rim = std::pow(1 - z, 3); // both silhouettes fall away into shade
    QColor c = shade(base, -(1 - diffuse) * (glass ? 0.55 : 0.7) - rim * 0.35);
    const double nh = -0.28; // where the surface mirrors the light to the eye
    // A Gaussian spot at n = -0.28. It is narrower on metal (0.11) than on glass (0.16), so metal
    // gets a sharper highlight.
    const double glint = std::exp(-std::pow((n - nh) / (glass ? 0.16 : 0.11), 2));
    if (glass) {
        // A glass tube glows in its core and shows the window again, softer, near the far side.
        c = shade(c, 0.12 * std::exp(-std::pow(n / 0.5, 2)));
        c = shade(c, 0.35 * std::exp(-std::pow((n - 0.62) / 0.1, 2)));
    } else {
        // Polished metal: a dark band beside the highlight and a bright one beyond it.
        c = shade(c, -0.28 * std::exp(-std::pow((n - 0.12) / 0.14, 2)));
        c = shade(c, 0.3 * std::exp(-std::pow((n - 0.5) / 0.1, 2)));
    }
    return shade(c, glint * (glass ? 0.8 : 0.9));
}

QColor cylinderAcross(const QColor& base, double u0, double u1, bool glass)
{
    // Four samples per pixel keep the narrow highlights smooth on an 18-pixel tube.
    double r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        const QColor c = cylinder(base, u0 + (u1 - u0) * (i + 0.5) / 4, glass);
        r += c.red();
        g += c.green();
        b += c.blue();
    }
    // Rounds to nearest. The result is opaque, because alpha is not averaged.
    return QColor(int(r / 4 + 0.5), int(g / 4 + 0.5), int(b / 4 + 0.5));
}

} // namespace tzgen::art
