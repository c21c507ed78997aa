// The update window as a part of the game: registered with its loaded flag and its values, opened
// from an about panel's "Verify Recent Version".
#pragma once

namespace tz
{
class Game;
void installUpdateWindow(Game& game);
// Opens the update window over the board, or brings it to the front when it is open already.
void openUpdateWindow(Game& game);
} // namespace tz
