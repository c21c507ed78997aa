// The jigsaw progress line and the ready messages of the three puzzles.
#include "PuzzleTexts.h"

#include "platform/Texts.h"
#include "platform/Twips.h"

#include <algorithm>

namespace tz
{

// The percentage of pieces cut so far, with n kept at 1 or more. Piece 37 of 100 gives "Preparing
// JigSaw 37 %"; pick chooses the English or French text.
QString jigsawProgressText(qint16 languageFlag, int k, int n)
{
    const int p = roundEven(double(k) / std::max(1, n) * 100);
    return pick(languageFlag, "Preparing JigSaw %1 %", "JigSaw Preparatifs %1 %").arg(p);
}

namespace
{

// Five texts per game and language, %1 standing for the number of pieces.
using Five = const char* const[5];

// Each table is indexed by the entry that readyMessage's draw maps to.
Five jigsawEnglish = {
    "JigSaw ready to play Begin anytime to assemble the pieces There are %1 to set.",
    "JigSaw ready to play Assemble the %1 pieces exactly like the chosen photo.",
    "JigSaw ready to play Place the %1 pieces exactly like the chosen photograph.",
    "JigSaw ready to play The %1 pieces are awaiting instructions. Place them in order.",
    "JigSaw ready to play The %1 pieces need to be put in order like the chosen photo.",
};
Five jigsawFrench = {
    "JigSaw est prêt. Assembler toutes les pièces maintenant. Placer %1 pièces.",
    "JigSaw est prêt. Placer les %1 pièces dans l'ordre de la photographie !",
    "JigSaw est tout prêt. Les %1 pièces ont besoin d'assemblage débuter maintenant.",
    "JigSaw tout est prêt. Les %1 pièces attendent vos instructions !",
    "JigSaw tout est prêt. Placer%1 pièces. Elles attendent vos instructions !",
};
Five mixerEnglish = {
    "Puzzle ready to play. Begin anytime to assemble the pieces. There are %1 to set.",
    "Puzzle ready to play. Assemble the %1 pieces exactly like the chosen photo.",
    "Puzzle ready to play. Place the %1 pieces exactly like the chosen photograph.",
    "Puzzle ready to play. The %1 pieces are awaiting instructions. Place them in order.",
    "Puzzle ready to play. The %1 pieces need to be put in order like the chosen photo.",
};
Five mixerFrench = {
    "Casse-Tête prêt... Assembler toutes les pièces maintenant. Placer %1 pièces.",
    "Casse-Tête prêt... Placer les %1 pièces dans l'ordre de la photographie",
    "Casse-Tête prêt... Les %1 pièces ont besoin d'assemblage débuter maintenant.",
    "Casse-Tête prêt... Les %1 pièces attendent vos instructions !",
    "Casse-Tête prêt... Placer %1 pièces. Elles attendent vos instructions !",
};
// The first English and French Scrambler texts have no %1 and name no piece count.
Five scramblerEnglish = {
    "Puzzle Scrambler game ready to play. Begin anytime to unscramble pieces.",
    "Puzzle Scrambler game ready to play. Unscramble the %1 pieces like the photo",
    "Puzzle Scrambler Place the %1 pieces exactly like the chosen photograph.",
    "Puzzle Scrambler awaiting instructions. The are %1 pieces. Place them in order.",
    " Puzzle Scrambler assemble %1 pieces exactly like the chosen photograph.",
};
Five scramblerFrench = {
    "Casse-tête Brouilleur prêt à débuter. Débrouiller toutes les pièces maintenant.",
    "Casse-tête Brouilleur les %1 pièces ont besoin d'assemblage débuter maintenant.",
    "Casse-tête Brouilleur placer les %1 pièces dans l'ordre de la photographie !",
    "Casse-tête Brouilleur débrouiller les %1 pièces tout comme la photographie choisie",
    "Casse-tête Brouilleur prêt à débrouiller Voici les %1 pièces mettez-y de l'ordre.",
};

} // namespace

// m is clamped to 1..10, so index 0 of both maps is never read. An English draw of 7 gives entry
// 4, and a French draw of 5 gives entry 3.
QString readyMessage(qint16 languageFlag, CutKind game, int m, int pieceCount)
{
    // Which of the five texts each draw 1..10 shows.
    static const int english[11] = {0, 3, 0, 1, 2, 1, 0, 4, 2, 3, 4};
    static const int french[11] = {0, 2, 1, 0, 1, 3, 0, 4, 2, 4, 3};
    const bool fr = languageFlag == French;
    const int draw = std::clamp(m, 1, 10);
    const int entry = fr ? french[draw] : english[draw];
    // Any game that is neither JigSaw nor SquarePuzz reads the Scrambler texts.
    const char* const* texts = game == CutKind::JigSaw       ? (fr ? jigsawFrench : jigsawEnglish)
                               : game == CutKind::SquarePuzz ? (fr ? mixerFrench : mixerEnglish)
                                                             : (fr ? scramblerFrench : scramblerEnglish);
    QString text = QString::fromUtf8(texts[entry]);
    // Texts without %1 are returned untouched, because arg would find no placeholder to fill.
    return text.contains(QLatin1String("%1")) ? text.arg(pieceCount) : text;
}

// SquarePuzz breaks out of the switch to the Mixer title at the end, and so does any value the
// switch does not name.
QString stripBoardTitle(qint16 languageFlag, CutKind game)
{
    switch (game) {
    case CutKind::JigSaw:
        return pick(languageFlag, "JIGSAW  Puzzle", "Casse-Tête JIGSAW");
    case CutKind::Scrambler:
        return pick(languageFlag, "Puzzle Scrambler Game", "Casse-Tête Brouilleur");
    case CutKind::SquarePuzz:
        break;
    }
    return pick(languageFlag, "Puzzle  Mixer Game", "Casse-Tête Mélangeur");
}

// A jigsaw picture with no title is called "JigSaw" in both languages.
QString surfaceTitle(qint16 languageFlag, CutKind game, const QString& pictureTitle, int pieceCount)
{
    if (game == CutKind::JigSaw)
        return pictureTitle.isEmpty() ? QStringLiteral("JigSaw") : pictureTitle;
    const QString named =
        game == CutKind::Scrambler
            ? pick(languageFlag, "Puzzle Scrambler %1 Pieces", "Casse-Tête Brouilleur %1 Pièces")
            : pick(languageFlag, "Puzzle Mixer %1 Pieces", "Casse-Tête Mélangeur %1 Pièces");
    const QString games = named.arg(pieceCount);
    // A titled picture reads, for example, "Lake - Puzzle Mixer 25 Pieces"; an untitled one reads
    // "Puzzle Mixer 25 Pieces".
    return pictureTitle.isEmpty() ? games : pictureTitle + QStringLiteral(" - ") + games;
}

// Example: "Lake" with 100 pieces gives "Lake 100 Pieces" in English.
QString jigsawTitleWithPieces(qint16 languageFlag, const QString& title, int pieceCount)
{
    return title + pick(languageFlag, " %1 Pieces", " %1 Pièces").arg(pieceCount);
}

} // namespace tz
