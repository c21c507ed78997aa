// Registers the match board's model values with the game.
#pragma once

namespace tz
{
class Game;
void defineMatchValues(Game& game);
} // namespace tz
