// The 84 puzzle photographs: the size of each and the scene that paints it.
#pragma once

#include "Scenes.h"

#include <array>

namespace tzgen
{

struct PhotoSpec {
    int width, height;
    Painter paint;
    int variant;
};

inline constexpr int kPhotoCount = 84;

// Entry k - 1 describes picture k ("XPUZZk" and its thumbnail "SMPUZk").
const std::array<PhotoSpec, kPhotoCount>& photoTable();

} // namespace tzgen
