// The puzzle board's choices and messages, and the main board's PUZZLE Games entry.
#include "puzzle/core/PuzzleBoardRules.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>
#include <map>

namespace tz
{
namespace
{

// Runs draws 1 to 12 through three settings and counts how often each text comes back. This pins
// how the draws are spread over the texts without fixing which draw gives which text.
TEST(PuzzleBoardRules, OpeningGreetingInEnglishNeverUsesTheFifthText)
{
    // At the opening the fourth text answers four draws and the fifth none; in French and for a
    // chosen game every text answers two draws.
    const QString fourth = "Puzzle Mixer Game. Number of pieces ? Selection of image ? Decide and Play !";
    // Differs from the fourth only in asking How many instead of Number of. Its zero count at the
    // opening tells the two apart.
    const QString fifth = "Puzzle Mixer Game. How many pieces ? Selection of image ? Decide and Play !";
    // Keyed by the returned text: size() is the number of distinct texts, and each value is the
    // number of draws that produced it.
    std::map<QString, int> opening, chosen, french;
    for (int r = 1; r <= 12; ++r) {
        ++opening[puzzleGreeting(PuzzleGame::Mixer, English, r, true)];
        ++chosen[puzzleGreeting(PuzzleGame::Mixer, English, r, false)];
        ++french[puzzleGreeting(PuzzleGame::Mixer, French, r, true)];
    }
    EXPECT_EQ(opening.size(), 5u);
    EXPECT_EQ(opening[fourth], 4);
    EXPECT_EQ(opening.count(fifth), 0u);
    // Six texts at two draws each account for all twelve draws, which the loop below checks text
    // by text.
    EXPECT_EQ(chosen.size(), 6u);
    EXPECT_EQ(french.size(), 6u);
    for (const auto& [text, n] : chosen)
        EXPECT_EQ(n, 2) << text.toStdString();
    // One exact text for the French Scrambler, since the counts above check French only by how
    // many texts there are.
    EXPECT_EQ(puzzleGreeting(PuzzleGame::Scrambler, French, 11, false),
              "Puzzle Brouilleur. Choix de pièces ? Sélection d'image ? Décider et Jouer !");
}

// The draw m picks the wording and the jigsaw flag swaps Puzzle for JigSaw. 36 is the piece count,
// which some wordings show and others, such as English 9 and French 8, leave out.
TEST(PuzzleBoardRules, CancelMessagesNameThePiecesAndTheJigsaw)
{
    const struct {
        qint16 language;
        int m;
        bool jigsaw;
        const char* text;
    } cases[] = {
        {English, 3, false, "The 36 piece puzzle was Canceled. Change puzzle game, picture, or pieces ?"},
        {English, 10, true, "JigSaw Canceled ! Currently 36 pieces. Select other game ? Different picture ?"},
        {English, 9, false,
         "Puzzle was Canceled Select other picture? Change puzzle game or number of pieces ?"},
        {English, 7, true, "JigSaw Canceled. Change games now ? Number of pieces ? New picture to use ?"},
        {French, 2, true, "JigSaw à 36 Annulé. Changer le jeu ? Choisir autre image ? Nombre de pièces ?"},
        {French, 2, false, "Casse-tête à 36 pièces Annulé ! Changer le jeu ? Choisir autre image ?"},
        {French, 4, false, "Casse-tête Annulé ! Contient 36 pièces. Choisir autre jeu ?  Nouvelle image ?"},
        {French, 8, true, "JigSaw - Annulé ! Choisir autre jeu ? Changer de pièces, nouvelle image ?"},
    };
    // fromUtf8 keeps the accented French texts intact, and m is printed to tell a failing case
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(puzzleCancelMessage(c.language, c.m, 36, c.jigsaw), QString::fromUtf8(c.text)) << c.m;
}

TEST(PuzzleBoardRules, DrawsPickTheirEffectsAndLeavingLines)
{
    EXPECT_EQ(puzzleBeginEffect(4), "ZelEndT1");
    EXPECT_EQ(puzzleBeginEffect(3), "ZelFO2Crwd");
    // The same draw leads to different lines in the two languages.
    EXPECT_EQ(puzzleLeavingMessage(English, 5),
              "You have a few seconds to change your mind before the Puzzle Board exits");
    EXPECT_EQ(puzzleLeavingMessage(French, 5),
              "Dans un instant le Casse-Tête cessera. Annuler maintenant si vous désirez rester.");
    EXPECT_EQ(puzzleLeavingMessage(French, 1),
              "Tableau Casse-Tête va quitter. Pousser sur Annuler pour jouer un autre Casse-Tête");
}

// The tile size caps the first level. At 480 a draw of 9 is clamped to 8, the end of the list. At
// 960 the draw is held to 3. At 720 the draw 5 passes through.
TEST(PuzzleBoardRules, FirstLevelFollowsTheIdleTileSizeAndStaysInTheList)
{
    // Each pushed value answers the next draw in turn, so every call below sees the value pushed
    // just before it.
    SeededRandom seed(1);
    ScriptedRandom random(seed);
    random.push(9); // a = 9 for small tiles: 9 is beyond the list, so level 8
    EXPECT_EQ(firstPuzzleLevel(480, random), 8);
    random.push(9); // a = 3 for big tiles: the draw is held to 3
    EXPECT_EQ(firstPuzzleLevel(960, random), 3);
    random.push(5);
    EXPECT_EQ(firstPuzzleLevel(720, random), 5);
}

TEST(PuzzleBoardRules, TheLastListEntryIsATenByTenGrid)
{
    // Level 8 is the last list entry, so its grid and its 100 pieces mark the top of the list.
    PuzzleBoardState s;
    s.level = 8;
    EXPECT_EQ(s.grid(), (PuzzleGrid{10, 10}));
    EXPECT_EQ(s.grid().pieceCount(), 100);
    s.game = PuzzleGame::Scrambler;
    EXPECT_EQ(s.gameMarker(), "Scrambler");
    EXPECT_EQ(puzzleGameCode(s.game), "PSG");
}

// A zero side takes the other side, and two zeros take the board level. A side over 10 gives 10 x
// 10 whole, while 8 x 2 is kept.
TEST(PuzzleEntry, DefaultGridComesFromTheMatchLevelAndIsCapped)
{
    const struct {
        int columns, rows, boardLevel;
        PuzzleGrid grid;
    } cases[] = {
        {0, 0, 3, {5, 5}}, {0, 0, 10, {10, 10}}, {0, 6, 1, {6, 6}},
        {7, 0, 1, {7, 7}}, {4, 11, 1, {10, 10}}, {8, 2, 1, {8, 2}}, // a difficult grid stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(puzzleEntryGrid(c.columns, c.rows, c.boardLevel), c.grid) << c.columns << "x" << c.rows;
    EXPECT_EQ(piecesText(25, English), "25 Pieces");
    EXPECT_EQ(piecesText(25, French), "25 Pièces");
}

// The running game's name appears upper-cased followed by game, except a running Puzzle, which
// keeps its case and drops game. The double space before PUZZLE is part of the text.
TEST(PuzzleEntry, RefusalNamesTheGameThatRuns)
{
    EXPECT_EQ(puzzleEntryRefusal("Tazzle", English),
              "Click END to Quit this TAZZLE game before you begin to Play a new  PUZZLE");
    EXPECT_EQ(puzzleEntryRefusal("Paires", French),
              "Click FIN pour terminer ce jeu de PAIRES avant de débuter un nouveau  CASSE-TÊTE");
    EXPECT_EQ(puzzleEntryRefusal("Puzzle", English),
              "Click END to Quit this Puzzle before you begin to Play a new  PUZZLE");
    EXPECT_EQ(puzzleEntryCongrats(French, false),
              "Inscrire votre Nom et faites un click sur le bouton Débuter pour jouer le Casse-Tête");
}

} // namespace
} // namespace tz
