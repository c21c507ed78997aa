// Gradient noise on a 256-cell lattice with a seeded permutation.
#include "Noise.h"

namespace tzgen
{

namespace
{

// Returns 6t⁵ − 15t⁴ + 10t³. It maps 0 to 0, 0.5 to 0.5 and 1 to 1, with flat first and second
// derivatives at both ends, so neighbouring cells join without creases.
inline float fade(float t)
{
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

// Eight gradient directions, looked up rather than switched on: the hash is random, so a switch
// would mispredict nearly every time.
constexpr float kD = 0.70710678f;
// Four axis and four diagonal directions, all of unit length since kD is 1/√2.
constexpr float kGx[8] = {1.f, -1.f, 0.f, 0.f, kD, kD, -kD, -kD};
constexpr float kGy[8] = {0.f, 0.f, 1.f, -1.f, kD, -kD, kD, -kD};
// The low three bits of the hash pick a direction, which is dotted with the offset from the
// corner.
inline float grad2(uint8_t h, float x, float y)
{
    return kGx[h & 7] * x + kGy[h & 7] * y;
}

// int() truncates toward zero, so 1 is subtracted for negative fractions: −0.5 gives 0, then −1.
inline int floorInt(float v)
{
    const int i = int(v);
    return i - (v < float(i));
}

// The slope has magnitude ((h & 7) + 1)/8, from 1/8 to 1, and bit 3 sets its sign. For h = 10 the
// result is −0.375x.
inline float grad1(uint8_t h, float x)
{
    return x * (float((h & 7) + 1) / 8.f) * ((h & 8) ? -1.f : 1.f);
}

} // namespace

// Shuffles 0..255 (Fisher–Yates) with an Rng derived from seed, then copies the table into the
// upper half. Indices up to 511 then need no wrap: a = perm_[X] + Y reaches 510 and a + 1 reaches
// 511.
Noise::Noise(uint64_t seed)
{
    Rng rng(seed ^ 0x5EEDF00Dull);
    for (int i = 0; i < 256; ++i)
        perm_[i] = uint8_t(i);
    for (int i = 255; i > 0; --i) {
        const int j = int(rng.next() % uint64_t(i + 1));
        std::swap(perm_[i], perm_[j]);
    }
    for (int i = 0; i < 256; ++i)
        perm_[256 + i] = perm_[i];
}

// Hashes the four corners of the unit cell and takes gradient dot products, blended by fade. The
// 1.4 factor stretches the result toward −1..1. The pattern repeats every 256 units on each axis.
float Noise::at(float x, float y) const
{
    const int ix = floorInt(x), iy = floorInt(y);
    const int X = ix & 255, Y = iy & 255;
    const float xf = x - float(ix), yf = y - float(iy);
    const int a = perm_[X] + Y, b = perm_[X + 1] + Y;
    const float u = fade(xf), v = fade(yf);
    const float x0 = lerpf(grad2(perm_[a], xf, yf), grad2(perm_[b], xf - 1.f, yf), u);
    const float x1 = lerpf(grad2(perm_[a + 1], xf, yf - 1.f), grad2(perm_[b + 1], xf - 1.f, yf - 1.f), u);
    return 1.4f * lerpf(x0, x1, v);
}

float Noise::at(float x) const
{
    const int ix = floorInt(x);
    const int X = ix & 255;
    const float xf = x - float(ix);
    return 2.f * lerpf(grad1(perm_[X], xf), grad1(perm_[X + 1], xf - 1.f), fade(xf));
}

// Each octave maps the point through [[1.6, 1.2], [−1.2, 1.6]], which doubles the frequency and
// turns about 37°, then shifts it. The sum is divided by the total amplitude; 3 octaves at gain
// 0.5 give 1.75. octaves must be at least 1, or it divides zero by zero.
float Noise::fbm(float x, float y, int octaves, float gain) const
{
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * at(x, y);
        norm += amp;
        amp *= gain;
        const float nx = 1.6f * x + 1.2f * y + 17.3f, ny = -1.2f * x + 1.6f * y + 5.9f;
        x = nx;
        y = ny;
    }
    return sum / norm;
}

// Each octave scales x by 2.03 and shifts it by 31.7.
float Noise::fbm(float x, int octaves, float gain) const
{
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * at(x);
        norm += amp;
        amp *= gain;
        x = x * 2.03f + 31.7f;
    }
    return sum / norm;
}

// Each octave gives (1 − |n|)², times a weight taken from 1.5 times the previous octave and
// clamped to 0..1. Fine detail therefore builds up mostly on crests. The gain is fixed at 0.5.
float Noise::ridged(float x, float y, int octaves) const
{
    float sum = 0.f, amp = 1.f, norm = 0.f, weight = 1.f;
    for (int i = 0; i < octaves; ++i) {
        float r = 1.f - std::fabs(at(x, y));
        r *= r * weight;
        weight = clamp01(r * 1.5f);
        sum += amp * r;
        norm += amp;
        amp *= 0.5f;
        const float nx = 1.6f * x + 1.2f * y + 9.1f, ny = -1.2f * x + 1.6f * y + 23.4f;
        x = nx;
        y = ny;
    }
    return sum / norm;
}

// Same as the 2-D version, but without the weight feedback.
float Noise::ridged(float x, int octaves) const
{
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        const float r = 1.f - std::fabs(at(x));
        sum += amp * r * r;
        norm += amp;
        amp *= 0.5f;
        x = x * 2.07f + 13.3f;
    }
    return sum / norm;
}

// Each integer cell has one point, placed inside it by two hash bytes divided by 255. Squared
// distances over the 3×3 neighbourhood stay below 8, so the start value of 9 is always replaced.
// The square roots are taken only once, at the end.
Noise::Cells Noise::cells(float x, float y) const
{
    const int xi = floorInt(x), yi = floorInt(y);
    float f1 = 9.f, f2 = 9.f;
    unsigned id = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = xi + dx, cy = yi + dy;
            const uint8_t h = perm_[perm_[cx & 255] + (cy & 255)];
            const uint8_t h2 = perm_[(h + 71) & 255];
            const float px = float(cx) + float(h) / 255.f, py = float(cy) + float(h2) / 255.f;
            const float d = (px - x) * (px - x) + (py - y) * (py - y);
            if (d < f1) {
                f2 = f1;
                f1 = d;
                // The id packs the two hash bytes, so it changes wherever the nearest point's
                // bytes change.
                id = unsigned(h) * 256u + h2;
            } else if (d < f2) {
                f2 = d;
            }
        }
    return {std::sqrt(f1), std::sqrt(f2), id};
}

} // namespace tzgen
