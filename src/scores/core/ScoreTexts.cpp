/*
 * Holds the English and French texts of the rules panel and the score board, with the rules that
 * fill the board's cells. Each table row names a control, says whether its text is the caption or
 * the tooltip, and gives both languages. The name helpers fall back to a generic player label. The
 * unkept texts explain why results last only until the game closes.
 */
#include "scores/core/ScoreTexts.h"

#include "platform/Texts.h"

namespace tz
{

namespace
{
// Short aliases, so each row names its field in one letter.
constexpr PanelText::Field C = PanelText::Field::Caption;
constexpr PanelText::Field T = PanelText::Field::Tooltip;
} // namespace

// Built on the first call and kept for the run; every call returns the same vector.
const std::vector<PanelText>& rulesTexts()
{
    // The TAZZLE heading and its rules come first, then the PAIRS heading and its rules, then the
    // two hide tooltips.
    static const std::vector<PanelText> table = {
        {"LblHelpTazzle", C, "TAZZLE Match Game", "TAZZLE Jeu Assorti"},
        {"Label21", C, "The boxes are divided into two groups One is friendly - one is unfriendly.",
         "Les boites sont divisés en 2 groupes Un groupe amical - l'autre inamical."},
        {"Label22", C, "Find similar boxes on consecutive clicks for the most points possible.",
         "Trouver des boites similaires sur clicks consécutifs pour le plus de points."},
        {"Label20", C,
         "The more you find similar boxes on consecutive clicks the more your points grow exponentially.",
         "Plus vous trouvez de boites similaires sur clicks consécutifs plus vos points se multiplieront en "
         "conséquence."},
        {"Label10", C,
         "You need to find such as the last discovered box to make the most points and move to the next "
         "level.",
         "Vous devez trouver comme la dernière boite découverte et faire le plus de points pour passer au "
         "niveau "
         "suivant."},
        {"Label19", C,
         "If a non-similar box is found you are then penalized with a Miss. For each 3 Misses a Strike is "
         "born. Each "
         "Strike is hidden in the lot. Find one and you will receive a Hazard and lose some points.",
         "Si une boite non-similaire est trouvé serez pénalizé avec un Raté. Chaque 3 Ratés cause une "
         "Erreur. Les "
         "Erreurs sont caché dans le tas. Trouve une et tu recois un Risque et perds des points"},
        {"Label9", C,
         "Each level contains a maximum number of Hazards allowed. If You reach that many Hazards within the "
         "Level "
         "then it will become game over.",
         "Chaque niveau contient un maximum de Risques permis. Si le nombre maximum de Risques dans ce "
         "niveau est "
         "atteint se sera la fin de la partie."},
        {"LblHelpPairs", C, "PAIRS Match Game", "PAIRES Jeu Assorti"},
        {"Label12", C, "There is a pair of matching pictures somewhere within all those boxes.",
         "Il existe une paire d'images identiques cachée à l'intérieur de tout ces boites."},
        {"Label14", C,
         "Find identical boxes on consecutive tries for the most points possible. Points can thus grow "
         "exponentially.",
         "Trouver des boites identiques sur des essais consécutifs pour le plus de points. Ainsi ils se "
         "multiplieront."},
        {"Label13", C, "The less Misses you have between pairs you find more points you get.",
         "Moins de Ratés entre paires trouvés plus de points vous obtiendrez."},
        {"Label15", C,
         "A bonus box on every Even Number Level may give you extra bonus points. Every 3 pairs found also "
         "adds 5 "
         "points.",
         "Une boite bonus sur chaque niveau pair peut vous donner de points en prime. Chaque 3 paires donne "
         "aussi 5 "
         "points."},
        {"Label16", C,
         "Every 3 Misses one of the 2 images will relocate to a new different position. This reaction gives "
         "birth "
         "to a Strike.",
         "Chaque 3 Ratés une de ces 2 images sera reloger a une position différente. Cette réaction fait "
         "naitre une "
         "Erreur."},
        {"Label18", C,
         "Every Strike 3 points will be deducted from your Level Points and your Score. Every 5 Strikes 5 "
         "more "
         "points are lost.",
         "Pour chaque Erreur 3 points seront soustrait de votre Pointage. Chaque 5 Erreurs 5 points de plus "
         "seront "
         "perdus."},
        {"Label17", C,
         "An extra box on every Odd Number Level gives you bonus points if found before half the boxes are "
         "uncovered.",
         "Une boite bonus sur chaque niveau impair donne des points en prime si trouvé avant la moitié des "
         "boites."},
        {"ImgHideInstruct", T, "hide help", "cacher"},
        {"ImgFrameInstrBckpic", T, "click to hide", "click et cacher"},
    };
    return table;
}

const std::vector<PanelText>& scoreBoardTexts()
{
    // The title's letters are spaced by hand: one blank in English, two in French.
    static const std::vector<PanelText> table = {
        {"ScoreBoardTitle", C, "S C O R E - B O A R D", "P  O  I  N  T  A  G  E"},
        {"LblTazzleMG", C, "TAZZLE  MATCH  GAME", "TAZZLE  JEU  ASSORTI"},
        {"LblPairsMG", C, "PAIRS  MATCH  GAME", "PAIRES  JEU  ASSORTI"},
        {"ImgHideScores", T, "hide Scores", "cacher"},
        {"ImgFrameHSBckpic", T, "click to hide", "click et cacher"},
    };
    return table;
}

QString scoreBoardLevel(int level, qint16 language)
{
    // Two blanks come before the number: level 3 in English gives "Level  3".
    return pick(language, "Level  ", "Niveau  ") + QString::number(level);
}

QString scoreBoardPoints(int points)
{
    // An empty best, 0 or below, shows as "000"; 57 shows as "57".
    return points > 0 ? QString::number(points) : QStringLiteral("000");
}

namespace
{
QString unnamedPlayer(qint16 language)
{
    return pick(language, "PLAYER NAME", "NOM JOUEUR");
}
} // namespace

QString scoreBoardName(const QString& nameBoxText, const QString& playerName, qint16 language)
{
    // The prompt text of either language counts as no name whatever the current language, as do an
    // empty box and a blank player name; otherwise the player's name is returned untrimmed.
    const QString box = nameBoxText.trimmed();
    if (box.isEmpty() || box == QLatin1String("Put Your Name Here") ||
        box == QLatin1String("Votre Nom Va Ici") || playerName.trimmed().isEmpty())
        return unnamedPlayer(language);
    return playerName;
}

QString scoreBoardRowName(int best, const QString& bestName, const QString& currentName, qint16 language)
{
    // A level without a best shows the current player's name; a kept best whose maker is unknown
    // shows the generic label rather than the current player.
    if (best <= 0)
        return currentName;
    return bestName.isEmpty() ? unnamedPlayer(language) : bestName;
}

QString unkeptNotice(qint16 language)
{
    return pick(language, "Scores not kept", "Pointage non gardé");
}

QString unkeptInfo(qint16 language, WriteProblem why)
{
    // A full disk and unwritable files each have their own text; the cases that break here, and
    // any other value, fall through to the folder text below.
    switch (why) {
    case WriteProblem::DiskFull:
        return pick(language,
                    "The disk is full: your best scores and saved levels last until the game closes",
                    "Le disque est plein : vos meilleurs pointages et niveaux sauvés durent jusqu'à la "
                    "fermeture du jeu");
    // FolderInTheWay and NotWritten share the text that blames the files rather than the folder.
    case WriteProblem::FolderInTheWay:
    case WriteProblem::NotWritten:
        return pick(language,
                    "The game's score files cannot be written: your best scores and saved levels last until "
                    "the game closes",
                    "Les fichiers de pointage du jeu ne peuvent être écrits : vos meilleurs pointages et "
                    "niveaux sauvés durent jusqu'à la fermeture du jeu");
    // Protected and NoFolder blame the folder, and None gets that same text too.
    case WriteProblem::None:
    case WriteProblem::Protected:
    case WriteProblem::NoFolder:
        break;
    }
    return pick(
        language,
        "The game's folder cannot be written: your best scores and saved levels last until the game closes",
        "Le dossier du jeu est protégé : vos meilleurs pointages et niveaux sauvés durent jusqu'à la "
        "fermeture "
        "du jeu");
}

} // namespace tz
