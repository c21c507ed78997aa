// The end of a puzzle: congratulations, message line, sound, the finished picture's size and the
// saved picture's file name.
#include "puzzle/core/PuzzleCompletion.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>
#include <set>

namespace tz
{
namespace
{

// Each draw t gives a text with the box it needs, in twips and in pixels. English draws 2 and 5
// lead to the same text and size.
TEST(PuzzleCompletion, CongratulationByDrawAndLanguage)
{
    const struct {
        qint16 language;
        int t;
        const char* text;
        QSize twips, pixels;
    } cases[] = {
        {English,
         2,
         "The Puzzle is Complete. You were Successful. Congratulations !",
         {3880, 1080},
         {259, 72}},
        {English,
         5,
         "The Puzzle is Complete. You were Successful. Congratulations !",
         {3880, 1080},
         {259, 72}},
        {English, 6, "Nicely Done. Puzzle Complete. Congratulations !", {3080, 1080}, {205, 72}},
        {English, 4, "Congratulations ! Job well Done. Puzzle Complete.", {3100, 1080}, {206, 72}},
        {French, 3, "Casse-Tête Réussi. Voilà qui est fait. Félicitations !", {3160, 1080}, {210, 72}},
        {French, 4, "Bien Réussi. Félicitations ! Puzzle Complété.", {2860, 1080}, {191, 72}},
        {French, 6, "Félicitations ! Puzzle en Entier Beau Travail.", {2860, 1080}, {191, 72}},
    };
    // Each case's t is streamed, so a failure shows which draw broke.
    for (const auto& c : cases) {
        const Congratulation got = congratulation(c.language, c.t);
        EXPECT_EQ(got.text, QString::fromUtf8(c.text)) << c.t;
        EXPECT_EQ(got.twips, c.twips) << c.t;
        EXPECT_EQ(got.pixels, c.pixels) << c.t;
    }
}

// The bool says whether the picture is built in, and only then does the line offer to save the
// image.
TEST(PuzzleCompletion, MessageLineOffersSavingOnlyForBuiltInPictures)
{
    EXPECT_EQ(completionMessage(English, 4, true),
              "Puzzle is Complete. Congratulations ! Save this image or play another puzzle.");
    EXPECT_EQ(completionMessage(English, 4, false),
              "Congratulations ! Puzzle Completed. Click above to play another puzzle.");
    EXPECT_EQ(completionMessage(English, 6, true),
              "Congratulations ! Successful puzzle. Save this image or play another puzzle.");
    EXPECT_EQ(
        completionMessage(French, 1, false),
        QString::fromUtf8("Beau Travail. Casse-Tête en entier. Click plus haut pour débuter un autre."));
    EXPECT_EQ(
        completionMessage(French, 5, true),
        QString::fromUtf8("Félicitations ! Casse-Tête Réussi. Sauver cette image ou débuter un autre."));

    // Draws 1 to 6 are run per language; the set keeps each text once, so its size counts distinct
    // texts.
    for (qint16 language : {English, French}) {
        std::set<QString> own;
        for (int v = 1; v <= 6; ++v)
            own.insert(completionMessage(language, v, false));
        EXPECT_EQ(own.size(), 3u) << "three texts for the player's own picture";
    }
    EXPECT_EQ(completionSound(1), "ZelEndT1");
    EXPECT_EQ(completionSound(3), "ZelFO2Crwd");
}

// A picture larger than the frame is scaled by the smaller of its two side ratios, keeping its
// shape. For example, 16150 x 8075 gets 0.5 and becomes 8075 x 4037.5, rounded to 4038.
TEST(PuzzleCompletion, FinishedPictureShrinksIntoThePlayFrame)
{
    const QSize frame(8075, 8075);
    EXPECT_EQ(finishedPictureSize({6000, 4000}, frame), QSize(6000, 4000)) << "smaller: kept";
    EXPECT_EQ(finishedPictureSize({16150, 8075}, frame), QSize(8075, 4038)); // 4037.5 -> 4038
    // A height of 12000 needs 8075 / 12000, about 0.673, which makes the width of 4000 about
    // 2691.7, so 2692.
    EXPECT_EQ(finishedPictureSize({4000, 12000}, frame), QSize(2692, 8075));
    // On a frame that is not square the other side may decide.
    EXPECT_EQ(finishedPictureSize({10000, 9000}, {9000, 4500}), QSize(5000, 4500));
}

// Only .png, .bmp, .jpg and .jpeg, in any case, are kept as the kind. Any other ending, or an
// allowed one followed by another, gets .png added and is written as PNG.
TEST(PuzzleCompletion, TheSavedPictureIsAPngUnlessItsNameAsksForAnotherKind)
{
    EXPECT_EQ(proposedSaveName("Grand Canyon"), "Grand Canyon.png");
    // An empty title proposes no name rather than a bare .png.
    EXPECT_EQ(proposedSaveName(""), "");
    const struct {
        const char* chosen;
        const char* path;
        const char* format;
    } cases[] = {{"canyon", "canyon.png", "PNG"},
                 {"canyon.PNG", "canyon.PNG", "PNG"},
                 {"canyon.bmp", "canyon.bmp", "BMP"},
                 {"canyon.Jpg", "canyon.Jpg", "JPEG"},
                 {"canyon.jpeg", "canyon.jpeg", "JPEG"},
                 {"canyon.gif", "canyon.gif.png", "PNG"},
                 {"canyon.bmp.txt", "canyon.bmp.txt.png", "PNG"}};
    for (const auto& c : cases)
        EXPECT_EQ(savedPictureName(c.chosen), (SavedPictureName{c.path, c.format})) << c.chosen;
    // An empty chosen name yields no name at all, unlike proposedSaveName, which returns the empty
    // string.
    EXPECT_EQ(savedPictureName(""), std::nullopt);
}

} // namespace
} // namespace tz
