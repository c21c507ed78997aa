// Building blocks of the geyser-basin pictures: mineral ground with runoff channels and bacterial mats
// seen in perspective, boardwalks, and the rings of colour of a hot pool.
#pragma once

#include "Terrain.h"

namespace tzgen
{

struct BasinStyle {
    Rgb sinter = hex(0xd8d2c4), sinterDark = hex(0x9a9284);
    Rgb matA = hex(0xd0904a), matB = hex(0x8a6a4a); // warm mats near the water
    Rgb water = hex(0x7ab0d8);                      // the sky mirrored in the channels
    float snow = 0.f;
};
// Mineral ground from row y0 (far) to y1 (near), with channels of warm water across it.
void paintBasin(QImage& img, int y0, int y1, const BasinStyle& s, uint64_t seed);
// A boardwalk crossing the picture from (x0, y0) to (x1, y1), w0/w1 wide at its ends.
void paintBoardwalk(QImage& img, QPointF from, QPointF to, float w0, float w1);
// A low wooded ridge on the horizon: the crest fraction of height, its rise, and its pines.
void forestLine(QImage& img, float base, float amp, Rgb haze, float hazeAmt, int trees, uint64_t seed,
                const TreeStyle& tree = {});
// Colours of a hot pool from its deep centre (0) through its rim (about 0.8) to its runoff (1).
const Ramp& poolRamp();

} // namespace tzgen
