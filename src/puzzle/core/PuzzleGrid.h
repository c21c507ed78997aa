// What decides a puzzle's grid and play area: the number-of-pieces list, the difficult grid that
// follows the picture's proportions, the chooser's choice of cutting and layout, and how far the
// picture is reduced to fit its area.
#pragma once

#include "platform/Random.h"

#include <QSize>
#include <QString>
#include <optional>

namespace tz
{

// How the picture is cut, with the texts the chooser keeps.
enum class CutKind { JigSaw, SquarePuzz, Scrambler };
// Where the puzzle is played: on the board's own tiles (Board, the empty text), on the screen-sized
// play surface ("BigPuzz"), or as a board-sized Scrambler.
enum class PlayArea { Board, BigPuzz, Scrambler };

QString cutKindText(CutKind kind);
QString playAreaText(PlayArea area);

struct PuzzleGrid {
    int columns = 3;                                  // PuzzleColumns
    int rows = 3;                                     // PuzzleRows
    int pieceCount() const { return columns * rows; } // PieceCount
    bool operator==(const PuzzleGrid&) const = default;
};

// The number-of-pieces list: entry 0..7 is level 1..8, a square grid of level + 2 (at most 10).
constexpr int PuzzleLevels = 8;
PuzzleGrid gridForLevel(int level);
// "3 X 3 = 9 Pieces" ... "10 X 10 = 100 Pieces", the same in both languages.
QString levelEntryText(int level);

// The difficult setting of Puzzle Mixer: a grid shaped like the picture.
struct DifficultGrid {
    std::optional<PuzzleGrid> grid; // none for a square, a very long or a nearly square picture
    bool backToEasy = false;        // the setting returns to EASY once a ratio was taken
};
// pieceCount is the board's square count (9..100). Landscape and portrait pictures of very long
// shape (ratio 2 or 3 tenths) draw between 4 x 1 and 5 x 1 as a base.
DifficultGrid difficultGrid(int pictureWidth, int pictureHeight, int pieceCount, Random& random);

// Library pictures 3, 4 and 16 play Puzzle Mixer on the board even when they are larger than its
// play frame, on large screens (the chooser's "noBig").
bool keptOnBoard(int pictureNumber, bool largeScreen);

// What the chooser's BEGIN decides for the picture it hands over.
struct PlayChoice {
    CutKind cutKind = CutKind::SquarePuzz;
    PlayArea playArea = PlayArea::Board;
    QSize fitArea; // twips: the area the picture must fit in
};
struct PlayChoiceInput {
    bool scrambler = false;    // the board's game is Puzzle Scrambler
    bool jigsawTicked = false; // the chooser's JigSaw box (never offered to the Scrambler)
    QSize picturePx;           // the chosen picture at its natural size
    QSize frameBoxesTwips;     // the board's play frame in its game layout
    QSize screenTwips;
    bool noBig = false; // a library picture kept on the board on large screens
};
PlayChoice choosePlay(const PlayChoiceInput& in);

// The picture's reduction to fit an area (twips): a whole percentage, 100 when it fits as it is.
struct FittedPicture {
    int percent = 100;
    QSize sizePx;
};
FittedPicture fitPicture(QSize picturePx, QSize areaTwips);

} // namespace tz
