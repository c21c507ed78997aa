// The board image and its frame: source and mode draws, sizes, thickness and frame pictures.
#include "scenery/core/BoardImage.h"
#include "Draws.h"

using namespace tz::scenery;

// With prepared tubes the source takes one draw, whose range depends on the tube layout.
TEST(BoardImage, TheSourceFollowsThePreparedTubesAndTheTubeLayout)
{
    Draws none{};
    // Not prepared: the source is Back and the empty Draws is never read.
    EXPECT_EQ(chooseImageSource(none, false, true), ImageSource::Back); // no draw before the tubes
    struct Case {
        bool xtiled;
        int draw;
        ImageSource want;
    };
    const Case cases[] = {{true, 1, ImageSource::Tubes},
                          {true, 2, ImageSource::Photo},
                          {false, 9, ImageSource::Tubes},
                          {false, 5, ImageSource::Back},
                          {false, 11, ImageSource::Photo}};
    for (const Case& c : cases) {
        Draws r{c.draw};
        EXPECT_EQ(chooseImageSource(r, true, c.xtiled), c.want) << c.draw;
        // ranges records each range asked for: 7 for a tiled layout and 11 otherwise.
        EXPECT_EQ(r.ranges, std::vector<int>{c.xtiled ? 7 : 11});
    }
}

// A photo draws the mode over 12. Without a photo the draw is over 9, and a 960-wide box draws
// again over 6.
TEST(BoardImage, ModesDrawOverTwelveWithAPhotoAndAgainForLargeBoxes)
{
    Draws photo{12};
    EXPECT_EQ(chooseImageMode(photo, true, 480, 1), ImageMode::Three);
    EXPECT_EQ(photo.ranges, std::vector<int>{12});
    Draws big{2, 3}; // "Two", then the large-box redraw says "Three"
    EXPECT_EQ(chooseImageMode(big, false, 960, 3), ImageMode::Three);
    EXPECT_EQ(big.ranges, (std::vector<int>{9, 6}));
    Draws e{3};
    // The draw 3 gives photograph 4.
    EXPECT_EQ(choosePhoto(e), 4); // photograph 3 never serves
}

TEST(BoardImage, MarginsDoubleOnSmallBoardsOnly)
{
    Draws small{4, 2};
    EXPECT_EQ(chooseMargin(small, 480, 3), 1200);
    Draws large{9};
    // Board level 8 gives a margin of 8 + 2 = 10 twips from a single draw; level 3 at 480 takes
    // two draws.
    EXPECT_EQ(chooseMargin(large, 480, 8), 10); // n twips: BoardLevel + 2
}

TEST(BoardImage, ImageRectanglesForEachMode)
{
    BoxArea a;
    a.firstBox = QRect(300, 200, 480, 480);
    a.boxWidth = a.boxHeight = 480;
    a.gap = 60;
    a.perSide = 4;
    a.frame = QSize(4000, 3000);
    // Mode One spans perSide boxes, 4 × 480 = 1920. When separated it adds three gaps: 1920 + 3 ×
    // 60 = 2100.
    EXPECT_EQ(imageRect(ImageMode::One, a, 0), QRect(300, 200, 1920, 1920));
    a.separated = true;
    EXPECT_EQ(imageRect(ImageMode::One, a, 0), QRect(300, 200, 2100, 2100));
    // Mode Two adds half the margin on each side: 300 − 120 = 180, and 2100 + 240 = 2340.
    EXPECT_EQ(imageRect(ImageMode::Two, a, 240), QRect(180, 80, 2340, 2340));
    // Mode Three covers the frame with 20 more on each side: 4000 + 40 = 4040.
    EXPECT_EQ(imageRect(ImageMode::Three, a, 0), QRect(-20, -20, 4040, 3040));
}

TEST(BoardImage, ThicknessByWidthClassWithItsEdges)
{
    // The pairs pin each class edge; 3800 exactly and anything above 7000 give 0.
    const std::pair<int, int> cases[] = {{999, 0},    {1000, 60},  {1599, 60},  {1600, 70},
                                         {3799, 200}, {3800, 0},   {3801, 100}, {4000, 100},
                                         {4001, 110}, {7000, 180}, {7001, 0}};
    for (auto [w, t] : cases)
        EXPECT_EQ(frameThickness(w), t) << w;
}

TEST(BoardImage, FramePicturesByColourAndSize)
{
    // Blue size 5 gives tube 3. Passing false adds "sm", and White uses the Silver tube 1.
    EXPECT_EQ(framePicture("Blue", true, 5), QLatin1String("ImgxTubeBlu3"));
    EXPECT_EQ(framePicture("Gold", false, 2), QLatin1String("ImgxTubeGld2sm"));
    EXPECT_EQ(framePicture("Silver", false, 1), QLatin1String("ImgxTubeSlvr1sm"));
    EXPECT_EQ(framePicture("White", true, 6), QLatin1String("ImgxTubeSlvr1"));
    EXPECT_EQ(framePicture("Red", true, 3), QLatin1String("ImgxTubeRed1"));
}

TEST(BoardImage, LevelAnnouncementsInBothLanguages)
{
    EXPECT_EQ(
        levelAnnouncement(true, 1, 30, false),
        QStringLiteral("Level 1 ready now. Need 30 Points for success in this level. 1 Hazard, game over"));
    EXPECT_EQ(
        levelAnnouncement(true, 3, 90, true),
        QStringLiteral("Niveau 3 tout prêt. Besoin 90 pts pour succès sur ce niveau 3 Risques, échouer."));
    // With 0 points the text asks for identical images instead of a points goal, and it starts
    // with a space.
    EXPECT_EQ(levelAnnouncement(false, 5, 0, false),
              QStringLiteral(
                  " Level 5 ready now. Find identical images on consecutive clicks for the most points."));
}
