// The scene painters of the puzzle photographs. Each paints a whole picture of the given size from
// its seed; the variant picks one of the looks a painter knows.
#pragma once

#include <QImage>
#include <cstdint>

namespace tzgen
{

using Painter = QImage (*)(int w, int h, uint64_t seed, int variant);

// Landscapes (pictures 1 to 12).
QImage paintMountainLake(int w, int h, uint64_t seed, int variant);
// The table asks for variant 0 at 700 by 700 pixels.
QImage paintCanyon(int w, int h, uint64_t seed, int variant);
QImage paintCoast(int w, int h, uint64_t seed, int variant);
QImage paintMistyForest(int w, int h, uint64_t seed, int variant);
QImage paintMesas(int w, int h, uint64_t seed, int variant);
QImage paintAutumnLake(int w, int h, uint64_t seed, int variant);
QImage paintFarmHills(int w, int h, uint64_t seed, int variant);
QImage paintWaterfall(int w, int h, uint64_t seed, int variant);
QImage paintGlacier(int w, int h, uint64_t seed, int variant);
QImage paintBeach(int w, int h, uint64_t seed, int variant);
QImage paintAurora(int w, int h, uint64_t seed, int variant);
QImage paintMeadow(int w, int h, uint64_t seed, int variant);

// Sky pictures (13 to 42).
QImage paintNebula(int w, int h, uint64_t seed, int variant);
// The table uses variants 0 to 5 at a range of sizes, from 700 by 612 to 800 by 600.
QImage paintGalaxy(int w, int h, uint64_t seed, int variant);
QImage paintStarField(int w, int h, uint64_t seed, int variant);
// The table uses variants 0, 1 and 2.
QImage paintCluster(int w, int h, uint64_t seed, int variant);
QImage paintRingNebula(int w, int h, uint64_t seed, int variant);
QImage paintRemnant(int w, int h, uint64_t seed, int variant);
QImage paintPlanet(int w, int h, uint64_t seed, int variant);
QImage paintMoonscape(int w, int h, uint64_t seed, int variant);
QImage paintEclipse(int w, int h, uint64_t seed, int variant);
QImage paintComet(int w, int h, uint64_t seed, int variant);
QImage paintSunSurface(int w, int h, uint64_t seed, int variant);

// Park scenes (43 to 84).
QImage paintGeyser(int w, int h, uint64_t seed, int variant);
// Variant 0 paints the pool seen from above. Any other variant paints it from the rim, with
// variant 1 getting its own colour spread and glare.
QImage paintHotSpring(int w, int h, uint64_t seed, int variant);
QImage paintAlgaeRunoff(int w, int h, uint64_t seed, int variant);
// The variant argument is unnamed in the definition and unused, so every call with the same size
// and seed gives the same picture.
QImage paintRiverBridge(int w, int h, uint64_t seed, int variant);
// Variant 0 has a day sky. Other variants get a warm low sun.
QImage paintTerraces(int w, int h, uint64_t seed, int variant);
QImage paintParkFalls(int w, int h, uint64_t seed, int variant);
QImage paintParkCanyon(int w, int h, uint64_t seed, int variant);
QImage paintParkForest(int w, int h, uint64_t seed, int variant);
QImage paintWildlife(int w, int h, uint64_t seed, int variant);
QImage paintArch(int w, int h, uint64_t seed, int variant);
QImage paintParkLake(int w, int h, uint64_t seed, int variant);
// Variant 0 is the close-up of bubbling mud with a dry crust. Any other variant is a steaming
// hillside under a ridge.
QImage paintMudPots(int w, int h, uint64_t seed, int variant);
QImage paintValley(int w, int h, uint64_t seed, int variant);

} // namespace tzgen
