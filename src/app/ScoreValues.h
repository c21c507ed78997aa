// The score book's model values: the best level points of both games, the saved campaigns and the
// Save button's offer.
#pragma once

namespace tz
{
class Game;
void addScoreValues(Game& game);
} // namespace tz
