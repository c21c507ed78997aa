// The jigsaw progress line and the ready messages.
#include "puzzle/core/PuzzleTexts.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>
#include <map>

namespace tz
{
namespace
{

// The percentage is rounded to a whole number, and a half lands on the even neighbour: 1 of 8 is
// 12.5 and shows 12, while 3 of 8 is 37.5 and shows 38.
TEST(PuzzleTexts, JigsawProgressInWholePercents)
{
    EXPECT_EQ(jigsawProgressText(English, 1, 100), "Preparing JigSaw 1 %");
    EXPECT_EQ(jigsawProgressText(English, 1, 8), "Preparing JigSaw 12 %");  // 12.5 -> 12
    // The French text puts JigSaw before the word for preparing.
    EXPECT_EQ(jigsawProgressText(French, 3, 8), "JigSaw Preparatifs 38 %"); // 37.5 -> 38
}

// readyMessage picks its text from the draw m. Each row pins one draw's exact wording, including
// the leading space and the missing space after Placer.
TEST(PuzzleTexts, ReadyMessagesByDraw)
{
    const struct {
        qint16 language;
        CutKind game;
        // The draw passed to readyMessage; rows use values from 2 to 10.
        int m;
        const char* text;
    } cases[] = {
        {English, CutKind::JigSaw, 6,
         "JigSaw ready to play Begin anytime to assemble the pieces There are 100 to set."},
        {English, CutKind::JigSaw, 9,
         "JigSaw ready to play The 100 pieces are awaiting instructions. Place them in order."},
        {French, CutKind::JigSaw, 8,
         "JigSaw est tout prêt. Les 100 pièces ont besoin d'assemblage débuter maintenant."},
        {French, CutKind::JigSaw, 9,
         "JigSaw tout est prêt. Placer100 pièces. Elles attendent vos instructions !"},
        {English, CutKind::SquarePuzz, 5,
         "Puzzle ready to play. Assemble the 100 pieces exactly like the chosen photo."},
        {French, CutKind::SquarePuzz, 10, "Casse-Tête prêt... Les 100 pièces attendent vos instructions !"},
        {English, CutKind::Scrambler, 2,
         "Puzzle Scrambler game ready to play. Begin anytime to unscramble pieces."},
        {English, CutKind::Scrambler, 7,
         " Puzzle Scrambler assemble 100 pieces exactly like the chosen photograph."},
        {French, CutKind::Scrambler, 4,
         "Casse-tête Brouilleur les 100 pièces ont besoin d'assemblage débuter maintenant."},
    };
    // The expected text goes through fromUtf8 so the accented French letters compare equal. The
    // draw is printed on a failure.
    for (const auto& c : cases)
        EXPECT_EQ(readyMessage(c.language, c.game, c.m, 100), QString::fromUtf8(c.text)) << c.m;

    // Each language's ten draws show all five texts, two draws each.
    for (qint16 language : {English, French})
        for (CutKind game : {CutKind::JigSaw, CutKind::SquarePuzz, CutKind::Scrambler}) {
            // Counts how many of the ten draws give each distinct text; 49 pieces are used so
            // these texts differ from the table's.
            std::map<QString, int> seen;
            for (int m = 1; m <= 10; ++m)
                ++seen[readyMessage(language, game, m, 49)];
            // Five distinct texts for each language and game.
            EXPECT_EQ(seen.size(), 5u);
            // Each text comes from exactly two of the ten draws.
            for (const auto& [text, draws] : seen)
                EXPECT_EQ(draws, 2) << text.toStdString();
        }
}

} // namespace
} // namespace tz
