// The 64 motifs of the "Nature" set, drawn on a 64 x 64 grid: sky, plants and mushrooms (0..31) and
// fruit and animals (32..63).
#pragma once

#include <QPainter>

namespace tzgen
{

void drawSkyAndPlants(QPainter& p, int motif);    // 0..31
void drawFruitAndAnimals(QPainter& p, int motif); // 32..63

} // namespace tzgen
