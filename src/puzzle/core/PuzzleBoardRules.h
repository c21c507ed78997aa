// The puzzle board's own state and texts: which puzzle is chosen, how many pieces, EASY or
// DIFFICULT, whether a puzzle runs; the greetings, the waiting, cancel and leaving messages, the
// tune it opens with, and the PUZZLE Games entry of the main board that leads to it.
#pragma once

#include "PuzzleGrid.h"

#include <QString>

namespace tz
{

enum class PuzzleGame { Mixer, Scrambler };

// "PMG" / "PSG": the code the Mixer entry keeps.
QString puzzleGameCode(PuzzleGame game);

struct PuzzleBoardState {
    PuzzleGame game = PuzzleGame::Mixer;
    int level = 0; // 1..8 once chosen; 0 before the first choice
    bool difficult = false;
    bool running = false; // the message line is not "done"

    // "Scrambler" while Puzzle Scrambler is chosen, empty for the Mixer (the chooser reads it).
    QString gameMarker() const;
    QString difficultyTag() const;
    // The grid of the chosen level (3 x 3 before any choice).
    PuzzleGrid grid() const { return gridForLevel(level < 1 ? 1 : level); }
};

// The level the board opens with before the player chose one: Int(a x Rnd + 1) with a = 9, 5 or 3
// for idle tiles of 480, 720 or 960 twips, at most 8.
int firstPuzzleLevel(int idleTileTwips, Random& random);

// The greeting of a chosen game; r is the draw 1..12. At the board's opening the English Mixer
// greetings lean on the fourth text and never use the fifth.
QString puzzleGreeting(PuzzleGame game, qint16 languageFlag, int r, bool atOpening);

// The game labels of the left panel: title and subtitle.
QString puzzleGameTitle(qint16 languageFlag);
QString puzzleGameSubtitle(PuzzleGame game, qint16 languageFlag);
// The board's title for the chosen game, short while the board is narrowed to a strip.
QString puzzleBoardTitle(PuzzleGame game, qint16 languageFlag, bool narrowed);

// "Unavailable - Puzzle not over": what a refused choice says while a puzzle runs.
QString puzzleNotOverNotice(qint16 languageFlag);

// The three waiting messages of Begin (k 1..3); withImageLine adds "Choose a Puzzle image ...".
QString puzzleWaitingMessage(qint16 languageFlag, int k, bool withImageLine);

// The cancel message of End: m the draw 1..10, pieceCount the N it names, jigsaw when the
// chooser's JigSaw box is ticked.
QString puzzleCancelMessage(qint16 languageFlag, int m, int pieceCount, bool jigsaw);

// The leaving message of the close countdown; r the draw 1..6.
QString puzzleLeavingMessage(qint16 languageFlag, int r);

// The effect Begin plays; r the draw 1..4.
QString puzzleBeginEffect(int r);

// The main board's PUZZLE Games entry --------------------------------------------------------

// The grid the entry starts from: a side left 0 takes the other's value, both 0 take the match
// board's level + 2, and a side over 10 brings both to 10.
PuzzleGrid puzzleEntryGrid(int columns, int rows, int boardLevel);
// The message line once PUZZLE is chosen; hasName is false while the name box still holds its
// prompt.
QString puzzleEntryCongrats(qint16 languageFlag, bool hasName);
// The information line when PUZZLE is chosen while a game runs; activeGameTag "Puzzle", "Tazzle"
// or "Paires".
QString puzzleEntryRefusal(const QString& activeGameTag, qint16 languageFlag);
// "25 Pieces" / "25 Pièces".
QString piecesText(int pieceCount, qint16 languageFlag);

} // namespace tz
