// The button faces of a scenery and their hover animation.
#include "scenery/core/ButtonFaces.h"
#include "Draws.h"

using namespace tz::scenery;

namespace
{
std::vector<int> frames(ButtonAnimation& a, int ticks)
{
    std::vector<int> out;
    for (int i = 0; i < ticks; ++i)
        out.push_back(a.tick());
    return out;
}
} // namespace

TEST(ButtonFaces, TheDrawPicksTheFamilysAnimationAndRestingFace)
{
    struct Case {
        Family family;
        int k;
        const char* name;
        int resting;
    };
    const Case cases[] = {
        {Family::Gold, 4, "GoldUp", 39},    {Family::Gold, 6, "GoldDwnUp", 39},
        {Family::Green, 3, "GreenFA", 44},  {Family::Orange, 1, "OrangeUp", 49},
        {Family::Pink, 1, "PinkDwnUp", 54}, {Family::Purple, 5, "PurpleFA", 59},
        {Family::White, 2, "WhiteUp", 64},  {Family::Blue, 3, "BluDwnUpFA", 2},
        {Family::Blue, 4, "Blu2UpFA", 34},  {Family::Blue, 5, "Blu2FA", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws r{c.k};
        const FaceChoice f = chooseFaces(r, c.family);
        EXPECT_EQ(r.ranges, std::vector<int>{6});
        EXPECT_EQ(f.animation, QLatin1String(c.name));
        EXPECT_EQ(f.restingFace, c.resting);
    }
}

TEST(ButtonAnimation, ThePatternsPlayTheirFramesFromTheFirstTick)
{
    struct Case {
        const char* name;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"GoldUp", {43, 42, 41, 40, 43, 42}},
        {"GreenFA", {45, 46, 47, 48, 45, 46}},
        // Back and forth shows each end frame twice.
        {"PinkDwnUp", {55, 56, 57, 58, 58, 57, 56, 55, 55, 56}},
        {"BluUpFA", {9, 8, 7, 6, 9}},
        {"Blu2DwnUpFA", {35, 36, 37, 38, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonAnimation a;
        ASSERT_TRUE(a.start(QLatin1String(c.name), QStringLiteral("TazzleNow")));
        EXPECT_EQ(frames(a, int(c.shown.size())), c.shown);
    }
}

TEST(ButtonAnimation, AStartWhilePlayingIsIgnoredAndStopNamesNothing)
{
    ButtonAnimation a;
    EXPECT_FALSE(a.stop());
    ASSERT_TRUE(a.start(QStringLiteral("GoldUp"), QStringLiteral("TazzleNow")));
    a.tick();
    EXPECT_FALSE(a.start(QStringLiteral("WhiteFA"), QStringLiteral("OpenNow")));
    EXPECT_EQ(a.name(), QLatin1String("GoldUp"));
    EXPECT_EQ(a.target(), QLatin1String("TazzleNow"));
    EXPECT_EQ(a.tick(), 42);
    EXPECT_TRUE(a.stop());
    EXPECT_EQ(a.name(), QLatin1String("NA"));
    EXPECT_EQ(a.target(), QLatin1String("NA"));
    // A tick after the stop shows nothing and starts the next animation from its first frame.
    EXPECT_EQ(a.tick(), -1);
    ASSERT_TRUE(a.start(QStringLiteral("WhiteFA"), QStringLiteral("OpenNow")));
    EXPECT_EQ(a.tick(), 65);
}

TEST(ButtonAnimation, ANewNameAfterAStopStartsFromItsOwnFrames)
{
    // The frame index carries over between animations, as on the game's timer, so a new pattern
    // jumps into its own range at once.
    ButtonAnimation a;
    a.start(QStringLiteral("WhiteFA"), QStringLiteral("TazzleNow"));
    frames(a, 2); // 65, 66
    a.stop();
    a.start(QStringLiteral("GoldUp"), QStringLiteral("TazzleNow"));
    EXPECT_EQ(frames(a, 2), (std::vector<int>{43, 42}));
}
