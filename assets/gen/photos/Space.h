// Building blocks of the sky photographs: star fields, glowing gas, dark dust, spiral and elliptical
// galaxies, and lit spheres for planets and moons. Light is gathered in a Light buffer.
#pragma once

#include "Canvas.h"

#include <functional>

namespace tzgen
{

// count stars of falling brightness; spikes on the brightest.
void starField(Light& L, Rng& rng, int count, float brightness = 1.f,
               const std::function<float(float, float)>& density = nullptr);

struct GasStyle {
    float scale = 260.f;    // size of the large features, pixels
    float warp = 1.2f;      // how much the gas curls
    float threshold = 0.3f; // thinner gas vanishes below this
    float gamma = 1.4f;
    float brightness = 1.f;
    float filaments = 0.f; // 0 soft clouds .. 1 thin wisps
    int step = 2;          // grid of the gas (a power of two); broad faint glows take 4
    const Ramp* colours = nullptr;
    std::function<float(float, float)> envelope = nullptr; // 0..1 where gas may glow; everywhere when empty
};
void gas(Light& L, const GasStyle& s, uint64_t seed);
// Dark dust that dims whatever lies behind it; amount 0..1.
void dust(Light& L, float scale, float threshold, float amount,
          const std::function<float(float, float)>& envelope, uint64_t seed, Rgb tint = {0.9f, 0.8f, 0.7f});

struct GalaxyStyle {
    float cx = 0, cy = 0, radius = 200; // pixels
    float tilt = 0.f;                   // 0 face-on .. 1 edge-on
    float angle = 0.f;                  // of the long axis, radians
    int arms = 2;
    float twist = 2.2f;
    float bar = 0.f; // bar length as a fraction of the radius
    float brightness = 1.f;
    float elliptical = 0.f; // 1: a smooth elliptical galaxy without arms
    Rgb core = hex(0xffe2a8), disc = hex(0x9ab8ff), knots = hex(0xff5a9a);
};
void galaxy(Light& L, const GalaxyStyle& g, uint64_t seed);

// A sphere lit from the direction (lx, ly, lz); surface(u, v, nx, ny, nz) gives the colour at a point
// (u = longitude 0..1, v = latitude -1..1). Replaces what lies behind it.
void sphere(Light& L, float cx, float cy, float r, float lx, float ly, float lz,
            const std::function<Rgb(float, float, float, float, float)>& surface, Rgb atmosphere = {},
            float tiltAngle = 0.f);

} // namespace tzgen
