/*
 * Holds the game's fixed texts with English and French side by side, and picks one of the two by
 * the language flag. The caption table is built once and handed out by reference. The other
 * functions build their text on each call; the box list formats its text from a level number.
 */
#include "app/core/Captions.h"

#include "platform/Texts.h"

namespace tz
{

namespace
{
using F = CaptionText::Field;
// One-letter aliases keep each row of the table short.
constexpr F C = F::Caption;
constexpr F T = F::Tooltip;
} // namespace

// Each row names a window and a control by its registered name, with array members written as
// "Name(index)". A control can appear twice, once for its caption and once for its tooltip.
const std::vector<CaptionText>& fixedCaptions()
{
    // A function-local static, so the table is built on the first call and lives until the program
    // ends; every caller gets a reference to the same vector.
    static const std::vector<CaptionText> table = {
        // The start window
        {"Form1", "LblLtsPlay", C, "PLAY", "JOUER"},
        {"Form1", "LblWarning", C, "Warning !", "Avertissement !"},
        {"Form1", "Option1Agree", C, " I agree with the enclosed License agreement and its terms",
         " Je suis d'accord avec les conditions décrites avec ce jeu"},
        {"Form1", "Option2Disagree", C, "I disagree with the enclosed License agreement and its terms",
         "Non, Je ne suis pas d'accord avec les conditions décrites"},
        {"Form1", "Lbl1Right", C,
         "Find Similar or Identical boxes in these two Flip and Match games. Simple clicks make for easy "
         "play. "
         "Includes three Puzzle games too. New TAZZLE Match Game and the classic PAIRS Match Game. Both "
         "provide "
         "difficulty settings. Challenging to reach next levels. Pure fun choosing levels yourself. "
         "Something to "
         "enjoy for everyone.",
         "Découvrez des boites similaires ou identiques dans 2 Jeux Assortis. Simple clicks pour des jeux "
         "faciles. "
         "Inclus 3 jeux de Casse-Tête aussi. Nouveau TAZZLE Jeu Assorti et le classique PAIRES Jeu Assorti. "
         "Incluent des niveaux de difficultés. Défis à atteindre les niveaux ou choisir les niveaux "
         "vous-mêmes. De "
         "quoi amuser tout les joueurs."},
        // The left panel
        {"Form1", "LblBegin", C, "BEGIN", "Débuter"},
        {"Form1", "Lblevel", C, "LEVEL 1", "NIVEAU 1"},
        {"Form1", "Lblnewpts", C, "New Points Awarded", "Nouveau Points Attribués"},
        {"Form1", "LblPoints", T, "level points", "points niveau"},
        {"Form1", "LblCongrats", C,
         "Select to Play either Tazzle Match Game Pairs Match Game Puzzle Mixer Game",
         "Choisir de Jouer soit Tazzle Jeu Assorti Paires Jeu Assorti Puzzle Mélangeur"},
        {"Form1", "Lblmisses", C, "Misses", "Ratés"},
        {"Form1", "Lblmisses", T, "Matches Missed", ""},
        {"Form1", "LblHazard", C, "Hazards", "Risques"},
        {"Form1", "LblHazard", T, "many hazards ends game", "trop de Risques termine la partie"},
        {"Form1", "LblStrikes", C, "Strikes", "Erreurs"},
        {"Form1", "LblStrikes", T, "each Strike is worth 3 Misses", "chaque Erreur vaut 3 Ratés"},
        {"Form1", "Label2(0)", C, "SCORE", "POINTAGE"},
        {"Form1", "LblGrade", C, "OBJECTIVE", "OBJECTIF"},
        {"Form1", "LblGrade", T, "passing grade", "pour succès"},
        {"Form1", "LblHighScores", C, "Scores", "Pointage"},
        {"Form1", "LblHighScores", T, "High-Scores", ""},
        {"Form1", "LblMusic", C, "Music", "Musique"},
        {"Form1", "LblSaver", C, "Save", "Sauver"},
        {"Form1", "LblInstruct", C, "Learn", "Règles"},
        {"Form1", "LblQuit", C, "End", "FIN"},
        {"Form1", "LblQuit", T, "", ""},
        {"Form1", "LblShowOptions", C, "Options", "Options"},
        {"Form1", "ImgCloseWndw", T, "Exit Game", "Quitter Jeu"},
        {"Form1", "ImgHideOptions", T, "hide options", "cacher options"},
        // The options panel
        {"Form1", "LblPlayTazzle", C, "Play  TAZZLE", "Jouer  TAZZLE"},
        {"Form1", "LblPlayTazzle", T, "Tazzle Game setup", "préparatifs"},
        {"Form1", "LblPlayPairs", C, "Play  PAIRS", "Jouer  PAIRES"},
        {"Form1", "LblPlayPairs", T, "Pairs Game setup", "préparatifs"},
        {"Form1", "LblPlayPuzz", C, "PUZZLE Games", "CASSE-TÊTES"},
        {"Form1", "LblPlayPuzz", T, "Puzzle Game setup", "préparatifs"},
        {"Form1", "LblDifficulty(0)", C, "Easy", "Facile"},
        {"Form1", "LblDifficulty(0)", T, "Freestyle - any level", "Choix de niveau"},
        {"Form1", "LblDifficulty(1)", C, "Difficult", "Difficile"},
        {"Form1", "LblDifficulty(1)", T, "One level at a time", "Un Niveau à la fois"},
        {"Form1", "LblChxLevel", C, "Number  of  Boxes", "Nombre  de  Boites"},
        {"Form1", "LblChxLevel", T, "# of Boxes", "# de Boites"},
        {"Form1", "Combo1", T, "# of Boxes", "# de Boites"},
        {"Form1", "LabelBxsize", C, "Image  Sizes", "Taille  Images"},
        {"Form1", "ImgBxsize(0)", T, "upto 6x6 only", "jusqu'à 6x6 seulement"},
        {"Form1", "ImgBxsize(1)", T, "upto 8x8 only", "jusqu'à 8x8 seulement"},
        {"Form1", "ImgBxsize(2)", T, "for all levels", "tout niveaux"},
        {"Form1", "LabelBxsizex", C, "x", "x"},
        {"Form1", "LblTouch", C, "Touching", "Touchant"},
        {"Form1", "LblTouching(0)", C, "Yes", "Oui"},
        {"Form1", "LblTouching(1)", C, "No", "Non"},
        {"Form1", "LblSetColor", C, "Sceneries", "Les  Décors"},
        {"Form1", "LblBoardColor", C, "Board  Image", "Tableau Image"},
        {"Form1", "LblImageBacks", C, "Image  Backs", "Dos  Image"},
        {"Form1", "LblBoardBorder", C, "Board  Border", "Cadre Tableau"},
        {"Form1", "LblPix(0)", C, "About  Game", "Jeu À-Propos"},
        {"Form1", "LblPix(1)", C, "Smilies", "Smilies"},
        {"Form1", "LblPix(2)", C, "Nature", "Nature"},
    };
    return table;
}

// The level is not checked: any int is formatted, so level 0 gives "2 X 2 = 4".
QString boxListText(int level, qint16 languageFlag)
{
    // The board side is the level plus two: level 1 gives "3 X 3 = 9 Boxes", and level 10 gives
    // "12 X 12 = 144 Boxes" ("Boites" in French).
    const int side = level + 2;
    // %1 appears twice and takes the side both times; %2 is the box count and %3 the word.
    return QStringLiteral("%1 X %1 = %2 %3")
        .arg(side)
        .arg(side * side)
        .arg(pick(languageFlag, "Boxes", "Boites"));
}

GameTitle gameTitle(const QString& activeGame, qint16 languageFlag)
{
    // Names are compared exactly. Any other value, "Tazzle" included, falls through to the TAZZLE
    // title at the end.
    if (activeGame == QLatin1String("Paires"))
        return {pick(languageFlag, "PAIRS", "PAIRES"), pick(languageFlag, "Match Game", "Jeu Assorti")};
    // "Puzzle" gives the puzzle title with the Mixer subtitle, which is CASSE-TÊTE and Mélangeur
    // in French.
    if (activeGame == QLatin1String("Puzzle"))
        return {pick(languageFlag, "PUZZLE", "CASSE-TÊTE"), pick(languageFlag, "Mixer Game", "Mélangeur")};
    // The TAZZLE title is the same in both languages; only its subtitle changes.
    return {QStringLiteral("TAZZLE"), pick(languageFlag, "Match Game", "Jeu Assorti")};
}

// Returns one of two fixed paragraphs. The flag goes to pick as given, with no check of its value.
QString legalWarning(qint16 languageFlag)
{
    return pick(
        languageFlag,
        "Free software under the GNU General Public License, version 3 or later. It comes WITHOUT ANY "
        "WARRANTY. You may share and change it under that License (see LICENSE).",
        "Logiciel libre sous la Licence publique générale GNU, version 3 ou ultérieure. Fourni SANS AUCUNE "
        "GARANTIE. Vous pouvez le partager et le modifier selon cette Licence (voir LICENSE).");
}

QString legalNotice(qint16 languageFlag)
{
    return pick(languageFlag, "Copyright © 2026 Orvanto - Licence: GPL-3.0-or-later",
                "Copyright © 2026 Orvanto - Licence : GPL-3.0 ou ultérieure");
}

} // namespace tz
