// The PUZZLE Games entry of the main board: the game button of its options panel, the puzzle
// branch of its number-of-pieces list, and Begin, which closes the main board and opens the
// puzzle board through the board switch.
#pragma once

#include "app/WindowPanel.h"

#include <functional>

namespace tz
{

class Form1;
class Game;
struct PuzzleProgram;

class PuzzleEntryPanel : public WindowPanel
{
  public:
    PuzzleEntryPanel(Game& game, Form1& board, PuzzleProgram& program);

    // The game button "PUZZLE Games".
    void playPuzzleClicked();
    // A click in the number-of-pieces list while PUZZLE is chosen.
    void pieceListClicked();
    // Begin while PUZZLE is chosen.
    void beginClicked();

  private:
    bool puzzleChosen() const;
    bool gameRunning() const;

    Game& game_;
    Form1& board_;
    PuzzleProgram& program_;
    // What the list and Begin did before this panel took the puzzle branch (the match games').
    std::function<void()> otherListClick_;
    std::function<void()> otherBegin_;
    QString storedListText_;
};

} // namespace tz
