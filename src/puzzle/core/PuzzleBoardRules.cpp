/*
 * Builds the puzzle board's texts and small rules: greetings, titles, waiting, cancel and leaving
 * messages, effect names, the entry grid and the first level. Most texts are chosen by a draw that
 * clampDraw first forces into 1..N, so an out-of-range draw takes the nearest end's text instead
 * of reading outside a table. English or French follows languageFlag, either compared with French
 * directly or handed to pick along with both texts. The functions share no state but the two
 * greeting tables and can be called in any order.
 */
#include "PuzzleBoardRules.h"

#include "match/core/MatchLevels.h"
#include "platform/Texts.h"

#include <algorithm>
#include <array>

namespace tz
{

namespace
{
// The six greetings, told after the game's name.
constexpr std::array<const char*, 6> GreetingsEn = {
    " Number of pieces ? Choice of image ? Make your selection !",
    " How many pieces ? Selection of image ? Make your choices !",
    " Choice of pieces ? Selection of image ? Decide and Play !",
    " Number of pieces ? Selection of image ? Decide and Play !",
    " How many pieces ? Selection of image ? Decide and Play !",
    " How many pieces ? Choice of image ? Make your selection !",
};
// The same six slots as the English table, indexed by the same text number, though the wording in
// each slot differs.
constexpr std::array<const char*, 6> GreetingsFr = {
    " Nombre de pièces ? Image de choix ? Faites la sélection !",
    " Combien de pièces ? Choix de l'image ? Faites la sélection !",
    " Nombre de pièces ? Choix de l'image ? Faites la sélection !",
    " Combien de pièces ? Sélection d'image ? Faites vos choix !",
    " Nombre de pièces ? Sélection d'image ? Décider et Jouer !",
    " Choix de pièces ? Sélection d'image ? Décider et Jouer !",
};

// Forces a draw into 1..n: with n = 12, 0 becomes 1 and 15 becomes 12.
int clampDraw(int r, int n)
{
    return std::clamp(r, 1, n);
}
} // namespace

// Every game other than the Scrambler gets the same code.
QString puzzleGameCode(PuzzleGame game)
{
    return game == PuzzleGame::Scrambler ? QStringLiteral("PSG") : QStringLiteral("PMG");
}

QString PuzzleBoardState::gameMarker() const
{
    // Empty for every other game.
    return game == PuzzleGame::Scrambler ? QStringLiteral("Scrambler") : QString();
}

QString PuzzleBoardState::difficultyTag() const
{
    return difficult ? QStringLiteral("DIFFICULT") : QStringLiteral("EASY");
}

int firstPuzzleLevel(int idleTileTwips, Random& random)
{
    // The drawn level is capped at PuzzleLevels, whatever limit randomLevelLimit gives for this
    // idle tile size.
    return std::min(random.draw(randomLevelLimit(idleTileTwips)), PuzzleLevels);
}

QString puzzleGreeting(PuzzleGame game, qint16 languageFlag, int r, bool atOpening)
{
    // Each of the six texts owns two draws: r = 7 gives (7 + 1) / 2 = 4, r = 12 gives 6.
    r = clampDraw(r, 12);
    // Two draws for each text, in order: 1-2 the first, ... 11-12 the sixth.
    int text = (r + 1) / 2;
    // Only the English greeting at opening is remapped; French, and English after opening, keep
    // the plain pairs. For example, r = 1 gives the fourth text here instead of the first, and r =
    // 9 the sixth instead of the fifth.
    if (atOpening && languageFlag != French) {
        // The fourth text takes 1, 8, 11 and 12; the fifth is never drawn.
        switch (r) {
        case 1:
        case 8:
        case 11:
        case 12:
            text = 4;
            break;
        case 2:
        case 3:
            text = 1;
            break;
        case 4:
        case 5:
            text = 2;
            break;
        case 6:
        case 7:
            text = 3;
            break;
        // Only 9 and 10 reach here, since r was clamped to 1..12 and every other value has a case.
        default:
            text = 6;
            break; // 9, 10
        }
    }
    // Any flag other than French reads the English table and name.
    const bool fr = languageFlag == French;
    QString name;
    if (game == PuzzleGame::Scrambler)
        name = fr ? QStringLiteral("Puzzle Brouilleur.") : QStringLiteral("Puzzle Scrambler.");
    else
        name = fr ? QString::fromUtf8("Puzzle Mélangeur.") : QStringLiteral("Puzzle Mixer Game.");
    // text is 1..6 on both paths, so text - 1 stays inside either table; each greeting's leading
    // space separates it from the name.
    return name + QString::fromUtf8(fr ? GreetingsFr[text - 1] : GreetingsEn[text - 1]);
}

QString puzzleGameTitle(qint16 languageFlag)
{
    return pick(languageFlag, "PUZZLE", "CASSE-TÊTE");
}

QString puzzleGameSubtitle(PuzzleGame game, qint16 languageFlag)
{
    return game == PuzzleGame::Scrambler ? pick(languageFlag, "SCRAMBLER", "BROUILLEUR")
                                         : pick(languageFlag, "MIXER GAME", "MÉLANGEUR");
}

// narrowed gives the short game name; otherwise the long title with its tagline.
QString puzzleBoardTitle(PuzzleGame game, qint16 languageFlag, bool narrowed)
{
    if (game == PuzzleGame::Scrambler)
        return narrowed
                   ? pick(languageFlag, "Puzzle Scrambler Game", "Casse-Tête Brouilleur")
                   : pick(languageFlag,
                          "Orvanto Puzzle Scrambler - reorganize your choice of picture and pieces",
                          "Orvanto Casse-Tête Brouilleur - réorganizer votre choix d'image et de pièces");
    return narrowed
               ? pick(languageFlag, "Puzzle Mixer Game", "Casse-Tête Mélangeur")
               : pick(languageFlag, "Orvanto Puzzle Mixer - Re-assemble your choice of picture and pieces",
                      "Orvanto Casse-Tête Mélangeur - Assembler votre choix d'image et de pièces");
}

QString puzzleNotOverNotice(qint16 languageFlag)
{
    return pick(languageFlag, "Unavailable - Puzzle not over", "XXX - Puzzle en cours - XXX");
}

QString puzzleWaitingMessage(qint16 languageFlag, int k, bool withImageLine)
{
    static constexpr std::array<const char*, 3> En = {"Puzzle preparations. One moment Please",
                                                      " Preparing Puzzle. One moment Please.",
                                                      " Puzzle initiating ... One moment Please."};
    static constexpr std::array<const char*, 3> Fr = {" Casse-Tête activé. Un moment S.V.P.",
                                                      "Casse-Tête en cours Un moment S.V.P.",
                                                      "Un instant S.V.P. Casse-Tête est initié"};
    // Clamped to 1..3, so one of the three texts is always picked; the image line is appended
    // after it when asked for.
    k = clampDraw(k, 3);
    QString text = pick(languageFlag, En[k - 1], Fr[k - 1]);
    if (withImageLine)
        text += pick(languageFlag, " Choose a Puzzle image to play with.",
                     " Choisir une image pour le Casse-Tête.");
    return text;
}

QString puzzleCancelMessage(qint16 languageFlag, int m, int pieceCount, bool jigsaw)
{
    const QString n = QString::number(pieceCount);
    const bool fr = languageFlag == French;
    // m is clamped to 1..10 and the texts go in pairs: 1 and 9, 2 and 3, 6 and 8, 5 and 7, with 4
    // and 10 falling to default.
    switch (clampDraw(m, 10)) {
    case 1:
    case 9:
        if (fr)
            return jigsaw
                       ? QString::fromUtf8(
                             "JigSaw est Annulé ! Choisir autre image ? Nombre de pièces ? Changer le jeu ?")
                       : QString::fromUtf8(
                             "Casse-tête Annulé ! Choisir autre image ? Nombre de pièces ? Changer le jeu ?");
        return jigsaw ? QStringLiteral(
                            "The JigSaw Puzzle was Canceled. Change puzzle game or number of pieces ?")
                      : QStringLiteral("Puzzle was Canceled Select other picture? Change puzzle game or "
                                       "number of pieces ?");
    // The piece count appears in three of these four texts; the English JigSaw one omits it.
    case 2:
    case 3:
        if (fr)
            return jigsaw ? QString::fromUtf8("JigSaw à ") + n +
                                QString::fromUtf8(
                                    " Annulé. Changer le jeu ? Choisir autre image ? Nombre de pièces ?")
                          : QString::fromUtf8("Casse-tête à ") + n +
                                QString::fromUtf8(" pièces Annulé ! Changer le jeu ? Choisir autre image ?");
        return jigsaw ? QStringLiteral(
                            "This JigSaw Puzzle was Canceled. Change puzzle game, picture, or pieces ?")
                      : QStringLiteral("The ") + n +
                            QStringLiteral(
                                " piece puzzle was Canceled. Change puzzle game, picture, or pieces ?");
    case 6:
    case 8:
        if (fr)
            return jigsaw
                       ? QString::fromUtf8(
                             "JigSaw - Annulé ! Choisir autre jeu ? Changer de pièces, nouvelle image ?")
                       : QString::fromUtf8(
                             "Casse-tête Annulé ! Choisir autre jeu ? Changer de pièces, nouvelle image ?");
        return jigsaw ? QStringLiteral(
                            "JigSaw Canceled. Select another image or number of pieces or change games ?")
                      : QStringLiteral(
                            "Puzzle Canceled. Select another image or number of pieces or change games ?");
    case 5:
    case 7:
        if (fr)
            return jigsaw
                       ? QString::fromUtf8(
                             "JigSaw - Annulé ! Pièces maintenant ? Choisir autre jeu ? Image différente ?")
                       : QString::fromUtf8("Casse-tête Annulé ! Pièces maintenant ? Choisir autre jeu ? "
                                           "Image différente ?");
        return jigsaw ? QStringLiteral(
                            "JigSaw Canceled. Change games now ? Number of pieces ? New picture to use ?")
                      : QStringLiteral(
                            "Puzzle Canceled. How many pieces for the next puzzle ? Select new game ?");
    // Every text here carries the piece count, in both languages and both games.
    default: // 4, 10
        if (fr)
            return (jigsaw ? QString::fromUtf8("JigSaw - Annulé ! Contient ")
                           : QString::fromUtf8("Casse-tête Annulé ! Contient ")) +
                   n + QString::fromUtf8(" pièces. Choisir autre jeu ?  Nouvelle image ?");
        return (jigsaw ? QStringLiteral("JigSaw Canceled ! Currently ")
                       : QStringLiteral("Puzzle Canceled ! Currently ")) +
               n + QStringLiteral(" pieces. Select other game ? Different picture ?");
    }
}

QString puzzleLeavingMessage(qint16 languageFlag, int r)
{
    // r is clamped to 1..6, and the two languages pair the draws differently: French 2 and 4, 1
    // and 3, then 5 and 6; English 2 and 5, 3 and 4, then 1 and 6.
    r = clampDraw(r, 6);
    if (languageFlag == French) {
        if (r == 2 || r == 4)
            return QString::fromUtf8(
                "Vous avez quelques secondes pour changer d'avis avant de quitter Casse-Tête");
        if (r == 1 || r == 3)
            return QString::fromUtf8(
                "Tableau Casse-Tête va quitter. Pousser sur Annuler pour jouer un autre Casse-Tête");
        return QString::fromUtf8(
            "Dans un instant le Casse-Tête cessera. Annuler maintenant si vous désirez rester.");
    }
    if (r == 2 || r == 5)
        return QStringLiteral("You have a few seconds to change your mind before the Puzzle Board exits");
    if (r == 3 || r == 4)
        return QStringLiteral(
            "The Puzzle Board will disappear in a few seconds, push Cancel button to stay here");
    return QStringLiteral("A few seconds left before leaving the Puzzle Board, push cancel to change");
}

QString puzzleBeginEffect(int r)
{
    r = clampDraw(r, 4);
    // Draws 1 and 4 give the first effect name, 2 and 3 the second.
    return r == 1 || r == 4 ? QStringLiteral("ZelEndT1") : QStringLiteral("ZelFO2Crwd");
}

PuzzleGrid puzzleEntryGrid(int columns, int rows, int boardLevel)
{
    // A zero count means none was given: both zero makes a square of boardLevel + 2, so level 3
    // gives 5 by 5; one zero copies the other, so 0 by 4 gives 4 by 4.
    if (columns == 0 && rows == 0)
        columns = rows = boardLevel + 2;
    else if (columns == 0)
        columns = rows;
    else if (rows == 0)
        rows = columns;
    // Either side above 10 makes the whole grid 10 by 10, so 12 by 3 becomes 10 by 10, not 10 by
    // 3.
    if (columns > 10 || rows > 10)
        columns = rows = 10;
    return {columns, rows};
}

QString puzzleEntryCongrats(qint16 languageFlag, bool hasName)
{
    // Without a name, the text asks for one before Begin.
    if (languageFlag == French)
        return hasName ? QString::fromUtf8("Faites un click sur le bouton Débuter pour jouer le Casse-Tête")
                       : QString::fromUtf8(
                             "Inscrire votre Nom et faites un click sur le bouton Débuter pour jouer le "
                             "Casse-Tête");
    return hasName
               ? QStringLiteral("Click on the Begin button above to start a new Puzzle when you are ready")
               : QStringLiteral("Insert your Name above then click on the Begin button to play a new Puzzle");
}

QString puzzleEntryRefusal(const QString& activeGameTag, qint16 languageFlag)
{
    // The tag is compared exactly; any other tag, empty included, gets the general text about the
    // current puzzle.
    if (activeGameTag == QLatin1String("Tazzle"))
        return pick(languageFlag, "Click END to Quit this TAZZLE game before you begin to Play a new  PUZZLE",
                    "Click FIN pour terminer ce jeu de TAZZLE avant de débuter un nouveau  CASSE-TÊTE");
    if (activeGameTag == QLatin1String("Paires"))
        return pick(languageFlag, "Click END to Quit this PAIRS game before you begin to Play a new  PUZZLE",
                    "Click FIN pour terminer ce jeu de PAIRES avant de débuter un nouveau  CASSE-TÊTE");
    return pick(languageFlag, "Click END to Quit this Puzzle before you begin to Play a new  PUZZLE",
                "Click FIN pour terminer ce Puzzle avant de débuter un nouveau  CASSE-TÊTE");
}

QString piecesText(int pieceCount, qint16 languageFlag)
{
    // The count is written as a plain number before the word.
    return QString::number(pieceCount) + pick(languageFlag, " Pieces", " Pièces");
}

} // namespace tz
