// The scenery part of the game: its windows, its panel of the main window, what it answers for
// the shell (the start-up scenery, the rotation, the button-face animation) and its model values.
#pragma once

namespace tz
{

class Game;
void installScenery(Game& game);

} // namespace tz
