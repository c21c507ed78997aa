// The puzzle board joins the game: its window, the main board's PUZZLE Games entry and the
// puzzle's model values.
#pragma once

namespace tz
{
class Game;
void installPuzzleBoard(Game& game);
} // namespace tz
