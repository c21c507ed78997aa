// Deterministic randomness for painting the puzzle photographs: smooth gradient noise (plain, fractal and
// ridged) for terrain, clouds, gas and water. Both give the same numbers on every machine, so the pictures
// never change between builds.
#pragma once

#include "../Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tzgen
{

class Noise
{
  public:
    explicit Noise(uint64_t seed);
    // Smooth noise, roughly -1..1.
    float at(float x, float y) const;
    float at(float x) const;
    // Fractal sums, roughly -1..1; each octave is turned a little so no lattice shows.
    float fbm(float x, float y, int octaves, float gain = 0.5f) const;
    float fbm(float x, int octaves, float gain = 0.5f) const;
    // 0..1 with sharp crests, for mountain ridges, filaments and cracks.
    float ridged(float x, float y, int octaves) const;
    float ridged(float x, int octaves) const;
    // Cells around scattered points: distance to the nearest and second nearest point, and an id of
    // the nearest cell (granules, cracked mud, scales of bark).
    struct Cells {
        float f1, f2;
        unsigned id;
    };
    Cells cells(float x, float y) const;

  private:
    uint8_t perm_[512];
};

// exp for painting: close to std::exp, much faster, and flushes tiny results to zero without the
// slow underflow path of the library function.
inline float fastExp(float x)
{
    if (x < -87.f)
        return 0.f;
    if (x > 88.f)
        x = 88.f;
    const float t = x * 1.44269504f;
    const float fi = std::floor(t), f = t - fi;
    const float p =
        1.f + f * (0.69314718f + f * (0.24022650f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
    const int32_t bits = (int32_t(fi) + 127) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}
inline float sq(float v)
{
    return v * v;
}

inline float clamp01(float v)
{
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
inline float smooth(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}
inline float lerpf(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace tzgen
