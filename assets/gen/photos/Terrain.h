// Building blocks of the landscape and park photographs: skies with clouds, sun and stars; mountain
// and hill ridges with rock texture, snow and haze; water that mirrors what stands above it; pine and
// leafy trees; grass with flowers; banded canyon rock; steam plumes.
#pragma once

#include "Canvas.h"

#include <QPainterPath>
#include <functional>

namespace tzgen
{

struct SkyStyle {
    Rgb zenith = hex(0x2f6fb8), horizon = hex(0xbcd8ee);
    float sunX = -1.f, sunY = -1.f; // fractions of the frame; negative: no sun in view
    float sunSize = 0.025f;         // fraction of the width
    Rgb sun = hex(0xfff1c8);
    float glow = 0.35f;
    float cover = 0.45f; // 0 clear .. 1 overcast
    Rgb cloudLit = hex(0xffffff), cloudShade = hex(0x8c97ad);
    float cloudScale = 1.f;
    int stars = 0; // night skies
};
void paintSky(QImage& img, int horizonY, const SkyStyle& s, uint64_t seed);

struct Ridge {
    float base = 0.6f;   // fraction of height of the ridge's mean foot line
    float amp = 0.25f;   // fraction of height
    float freq = 2.f;    // large features across the width
    float sharp = 0.7f;  // 0 rounded hills .. 1 sharp peaks
    float plateau = 0.f; // flat tops (mesas, rims)
    Rgb lit = hex(0x9a8f86), shadow = hex(0x3d3a44);
    Rgb haze = hex(0xa9bfd6);
    float hazeAmt = 0.3f;
    float footFog = 0.3f; // extra haze toward the foot
    float snow = -1.f;    // fraction of height above which snow lies; negative: none
    Rgb snowCol = hex(0xf3f7ff);
    float texture = 1.f; // rock grain scale
    float strata = 0.f;  // 0 plain rock .. 1 banded sandstone (uses bands)
    const Ramp* bands = nullptr;
    float bandFreq = 0.05f;
    const Ramp* foliage = nullptr; // a slope covered in tree crowns of these colours
    float until = 1.f; // fraction of height below which nothing is painted (hidden by what comes next)
};
// Paints a ridge over everything below its crest; returns its crest line (y per column).
std::vector<float> paintRidge(QImage& img, const Ridge& r, uint64_t seed);

struct WaterStyle {
    Rgb tint = hex(0x1d4660);
    float tintAmt = 0.3f;
    float waves = 1.f;   // horizontal wobble of the mirror image
    float ripples = 1.f; // bright glints
    float darken = 0.85f;
};
// Mirrors the rows above waterY into the rows below, with waves and glints.
void paintWater(QImage& img, int waterY, const WaterStyle& w, uint64_t seed, int yEnd = -1);

struct TreeStyle {
    Rgb dark = hex(0x0f2a1c), light = hex(0x2f5a34);
    float minH = 20.f, maxH = 60.f; // pixels
    float slim = 0.32f;             // crown width / height
    Rgb haze = hex(0xa9bfd6);
    float hazeAmt = 0.f;
    Rgb snow = hex(0xffffff);
    float snowAmt = 0.f; // snow on the branches
    bool dead = false;   // bare snags
};
// Pines standing on a ground line (y per column), drawn back to front.
void paintPines(QImage& img, const std::vector<float>& ground, int count, const TreeStyle& s, Rng& rng,
                float depthSpread = 0.f);
// Round-crowned trees whose leaves take colours from a ramp (green, autumn ...).
void paintLeafyTrees(QImage& img, const std::vector<float>& ground, int count, const Ramp& leaves, float minR,
                     float maxR, Rng& rng);
// Textured grass between two rows, finer toward the horizon.
void paintGrass(QImage& img, int y0, int y1, Rgb deep, Rgb tip, Rgb dry, uint64_t seed);
// The ground in front: grass from row y0 to the bottom, strewn with stones, flowers or shrubs.
struct Foreground {
    Rgb deep, tip, dry;
    std::vector<Rgb> dots;
    int count;
    float minR, maxR;
};
void paintForeground(QImage& img, int y0, const Foreground& f, Rng& rng, uint64_t seed);
// Flowers or pebbles scattered with perspective (small near y0, larger near y1).
void sprinkle(QImage& img, int y0, int y1, const std::vector<Rgb>& colours, int count, float minR, float maxR,
              Rng& rng);
// Banded sandstone: layers of uneven thickness, gently bent, each keeping its own colour.
class Strata
{
  public:
    Strata(int width, int height, const Ramp& bands, float bandFreq, uint64_t seed);
    // The colour at a pixel, lit 0..1.
    Rgb at(int x, int y, float light) const;

  private:
    const Ramp& bands_;
    float freq_;
    Noise n_;
    std::vector<float> row_; // the bend of the layers down the picture
    Field tilt_;             // and across it
};
// A billowing plume of steam rising from (x, y) upward to topY, widening as it climbs.
void paintPlume(QImage& img, float x, float y, float topY, float width, Rgb lit, Rgb shade, float drift,
                uint64_t seed, float opacity = 0.9f);
// A column of a line through points, for ground lines made of a function.
std::vector<float> lineOf(int width, const std::function<float(int)>& f);

} // namespace tzgen
