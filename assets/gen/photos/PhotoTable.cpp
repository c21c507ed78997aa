// Page 1 holds landscapes (1 to 12) and sky pictures (13 to 42); page 2 a series of park scenes
// (43 to 84). Most pictures are 800 wide; the odd sizes are the game's own and are kept exactly.
#include "PhotoTable.h"

namespace tzgen
{

// The table is a function-local static, built once on the first call and then shared. Initialising
// such a static is thread-safe in C++, so concurrent callers wait for one build.
const std::array<PhotoSpec, kPhotoCount>& photoTable()
{
    // Entry k - 1 is picture k; the trailing numbers mark every fifth picture. Each painter's
    // variants are spread over the pictures. For example, paintGeyser runs with variants 0 to 5 at
    // pictures 43, 53, 61, 69, 76 and 82. A painter not listed with some variant number is never
    // asked for it here.
    static const std::array<PhotoSpec, kPhotoCount> table{{
        {800, 533, paintMountainLake, 0}, // 1
        {700, 700, paintCanyon, 0},       {540, 405, paintCoast, 0},       {540, 360, paintMistyForest, 0},
        {800, 600, paintMesas, 0}, // 5
        {800, 560, paintAutumnLake, 0},   {800, 500, paintFarmHills, 0},   {540, 540, paintWaterfall, 0},
        {540, 540, paintGlacier, 0},      {800, 450, paintBeach, 0}, // 10
        {800, 600, paintAurora, 0},       {800, 533, paintMeadow, 0},      {800, 600, paintNebula, 0},
        {800, 600, paintGalaxy, 0},       {800, 600, paintStarField, 0}, // 15
        {540, 360, paintCluster, 1},      {540, 540, paintRingNebula, 0},  {807, 600, paintNebula, 1},
        {800, 436, paintGalaxy, 2},       {800, 600, paintPlanet, 0}, // 20
        {800, 600, paintEclipse, 0},      {800, 533, paintNebula, 2},      {800, 640, paintRemnant, 0},
        {800, 600, paintStarField, 1},    {800, 533, paintGalaxy, 1}, // 25
        {700, 700, paintCluster, 0},      {800, 533, paintComet, 0},       {800, 700, paintNebula, 3},
        {540, 540, paintPlanet, 1},       {540, 540, paintMoonscape, 0}, // 30
        {800, 600, paintGalaxy, 3},       {800, 600, paintEclipse, 1},     {800, 600, paintNebula, 4},
        {800, 500, paintRingNebula, 1},   {700, 612, paintGalaxy, 4}, // 35
        {800, 600, paintSunSurface, 0},   {800, 600, paintPlanet, 2},      {800, 600, paintCluster, 2},
        {800, 640, paintRemnant, 1},      {800, 600, paintNebula, 5}, // 40
        {800, 600, paintGalaxy, 5},       {800, 533, paintStarField, 2},   {800, 600, paintGeyser, 0},
        {799, 541, paintValley, 0},       {800, 600, paintHotSpring, 0}, // 45: a hot spring seen from above
        {800, 640, paintParkFalls, 0},    {800, 533, paintWildlife, 0},    {800, 600, paintParkForest, 0},
        {800, 600, paintArch, 0},         {800, 533, paintParkLake, 0},    // 50
        {800, 600, paintTerraces, 0},     {800, 600, paintAlgaeRunoff, 0}, // 52: algae in a run-off
        {800, 533, paintGeyser, 1},       {800, 600, paintMudPots, 0},     {800, 533, paintWildlife, 1}, // 55
        {800, 600, paintRiverBridge, 0}, // 56: the river from a bridge between geysers
        {800, 640, paintParkCanyon, 0},   {800, 533, paintHotSpring, 1},   {800, 600, paintParkForest, 1},
        {800, 600, paintWildlife, 2}, // 60
        {800, 600, paintGeyser, 2},       {800, 500, paintParkLake, 1},    {800, 600, paintArch, 1},
        {800, 560, paintParkFalls, 1},    {800, 533, paintValley, 1}, // 65
        {800, 600, paintWildlife, 3},     {800, 600, paintHotSpring, 2},   {800, 600, paintParkForest, 2},
        {800, 600, paintGeyser, 3},       {800, 533, paintMudPots, 1}, // 70
        {800, 533, paintParkCanyon, 1},   {800, 600, paintWildlife, 4},    {800, 560, paintTerraces, 1},
        {800, 600, paintParkLake, 2},     {800, 600, paintAlgaeRunoff, 1}, // 75
        {800, 533, paintGeyser, 4},       {800, 480, paintWildlife, 5},    {800, 600, paintArch, 2},
        {800, 640, paintParkFalls, 2},    {800, 533, paintValley, 2}, // 80
        {800, 600, paintParkForest, 3},   {526, 700, paintGeyser, 5},      {478, 700, paintParkFalls, 3},
        {800, 600, paintWildlife, 6},
    }};
    // The returned reference stays valid for the life of the program because the table is static.
    return table;
}

} // namespace tzgen
