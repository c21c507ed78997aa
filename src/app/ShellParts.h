// The shell's part of the game: the about panel, the image library, the main window and the
// backdrop, registered with the game.
#pragma once

namespace tz
{
class Game;
void installShell(Game& game);
} // namespace tz
