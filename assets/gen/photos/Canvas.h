// Pixel tools for painting the puzzle photographs: colours in floating point, colour ramps, coarse
// fields sampled smoothly (so costly noise is computed at a fraction of the pixels), per-pixel
// shading of a QImage and a floating-point light buffer for the sky pictures.
#pragma once

#include "Noise.h"

#include <QImage>
#include <array>
#include <initializer_list>
#include <vector>

namespace tzgen
{

struct Rgb {
    float r = 0, g = 0, b = 0;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
    Rgb operator*(Rgb o) const { return {r * o.r, g * o.g, b * o.b}; }
    Rgb& operator+=(Rgb o)
    {
        r += o.r;
        g += o.g;
        b += o.b;
        return *this;
    }
    float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// 0xRRGGBB to 0..1 components.
constexpr Rgb hex(unsigned v)
{
    return {float((v >> 16) & 255) / 255.f, float((v >> 8) & 255) / 255.f, float(v & 255) / 255.f};
}
inline Rgb mix(Rgb a, Rgb b, float t)
{
    return a + (b - a) * t;
}
inline Rgb fromQRgb(QRgb c)
{
    return {qRed(c) / 255.f, qGreen(c) / 255.f, qBlue(c) / 255.f};
}
inline QRgb toQRgb(Rgb c)
{
    auto q = [](float v) { return int(clamp01(v) * 255.f + 0.5f); };
    return qRgb(q(c.r), q(c.g), q(c.b));
}
inline QColor toQColor(Rgb c, float alpha = 1.f)
{
    return QColor::fromRgbF(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(alpha));
}

// A picture to paint on. Every pixel starts black, the mark of "nothing painted here yet" that
// some painters look for; never the leftovers of memory, which would differ from run to run.
inline QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    return img;
}

// A colour ramp over 0..1, looked up from a table.
class Ramp
{
  public:
    Ramp(std::initializer_list<std::pair<float, Rgb>> stops);
    Rgb operator()(float t) const { return lut_[size_t(clamp01(t) * 255.f + 0.5f)]; }

  private:
    std::array<Rgb, 256> lut_;
};

// A value per coarse cell, computed once and sampled bilinearly at full resolution.
template <class T> class Grid
{
  public:
    // step must be a power of two, so that whole pixels find their cell with shifts.
    template <class F> Grid(int width, int height, int step, F f) : step_(step)
    {
        while ((1 << shift_) < step_)
            ++shift_;
        w_ = width / step + 2;
        h_ = height / step + 2;
        v_.resize(size_t(w_) * size_t(h_));
        for (int j = 0; j < h_; ++j)
            for (int i = 0; i < w_; ++i)
                v_[size_t(j) * size_t(w_) + size_t(i)] = f(float(i * step), float(j * step));
    }
    T operator()(float x, float y) const
    {
        const float fx = std::clamp(x / float(step_), 0.f, float(w_ - 1) - 0.001f);
        const float fy = std::clamp(y / float(step_), 0.f, float(h_ - 1) - 0.001f);
        const int i = int(fx), j = int(fy);
        return blend(i, j, fx - float(i), fy - float(j));
    }
    // At a whole pixel inside the area the grid was made for.
    T at(int x, int y) const
    {
        const float inv = 1.f / float(step_);
        const int mask = step_ - 1;
        return blend(x >> shift_, y >> shift_, float(x & mask) * inv, float(y & mask) * inv);
    }

  private:
    T blend(int i, int j, float u, float v) const
    {
        const T* r0 = &v_[size_t(j) * size_t(w_) + size_t(i)];
        const T* r1 = r0 + w_;
        return (r0[0] * (1.f - u) + r0[1] * u) * (1.f - v) + (r1[0] * (1.f - u) + r1[1] * u) * v;
    }

    int w_ = 0, h_ = 0, step_ = 1, shift_ = 0;
    std::vector<T> v_;
};
using Field = Grid<float>;

// Sets every pixel of rows y0..y1-1 to f(x, y).
template <class F> void shadeRows(QImage& img, int y0, int y1, F f)
{
    y0 = std::max(0, y0);
    y1 = std::min(img.height(), y1);
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = toQRgb(f(x, y));
    }
}
template <class F> void shade(QImage& img, F f)
{
    shadeRows(img, 0, img.height(), f);
}
// Like shadeRows, but f also receives the colour already there.
template <class F> void reshade(QImage& img, int y0, int y1, F f)
{
    y0 = std::max(0, y0);
    y1 = std::min(img.height(), y1);
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = toQRgb(f(x, y, fromQRgb(line[x])));
    }
}

inline Rgb pixel(const QImage& img, int x, int y)
{
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return fromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

// Light gathered in floating point (stars, gas, glows), turned into a picture at the end.
class Light
{
  public:
    Light(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h)) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb& at(int x, int y) { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
    void add(int x, int y, Rgb c)
    {
        if (x >= 0 && y >= 0 && x < w_ && y < h_)
            at(x, y) += c;
    }
    // A soft round spot of light (a star or a knot of gas).
    void splat(float cx, float cy, float radius, Rgb c);
    // A bright star: core, halo and, when strong, four diffraction spikes.
    void star(float cx, float cy, float brightness, Rgb c, bool spikes);
    template <class F> void addEach(F f)
    {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                at(x, y) += f(x, y);
    }
    // Adds light that is smooth at the pixel scale, worked out on a grid of step pixels.
    template <class F> void addSmooth(int step, F f)
    {
        const Grid<Rgb> g(w_, h_, step, f);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                at(x, y) += g.at(x, y);
    }
    // Soft knee so bright cores saturate gently instead of clipping flat.
    QImage toImage(float exposure = 1.f) const;

  private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Colour of a star by a 0 (hot, blue) .. 1 (cool, red) temperature.
Rgb starColour(float t);

} // namespace tzgen
