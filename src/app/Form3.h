// The full-screen backdrop behind the game windows: a black surface covering the screen; its tiled
// picture and decorations come with the sceneries.
#pragma once

#include "platform/ui/Form.h"

namespace tz {

class Game;

class Form3 : public Form {
    Q_OBJECT
public:
    static constexpr const char* WindowName = "Form3";
    explicit Form3(Game& game);
    // Covers the whole screen again (the screen may have changed).
    void coverScreen();
};

}  // namespace tz
