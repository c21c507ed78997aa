// The notice fade, tick by tick on a virtual clock.
#include "app/core/NoticeFade.h"

#include <gtest/gtest.h>

#include <QStringList>

using tz::NoticeFade;
using tz::NoticeScheme;

namespace
{
struct Fade : ::testing::Test {
    tz::VirtualClock clock;
    tz::SeededRandom base{3};
    tz::ScriptedRandom random{base};
    NoticeFade fade{clock, random};
    QStringList effects;
    QList<QColor> colours;
    int ends = 0;
    void SetUp() override
    {
        fade.onEffect = [this](const QString& e) { effects << e; };
        fade.onColour = [this](const QColor& c) { colours << c; };
        fade.onEnd = [this] { ++ends; };
    }
};
} // namespace

TEST_F(Fade, ShowsThreeSecondsThenFadesTwiceAndEnds)
{
    random.push(2); // pattern 2: steps of 10 both ways
    ASSERT_TRUE(fade.begin(NoticeScheme::Red));
    clock.advance(200);
    EXPECT_EQ(effects, QStringList{"ZelPTYBox1"});
    EXPECT_EQ(fade.cycles(), 1);
    EXPECT_EQ(fade.timer().interval(), 3000);
    EXPECT_EQ(fade.phaseTag(), "wait");
    clock.advance(3000); // the pause at full contrast
    EXPECT_EQ(fade.phase(), NoticeFade::Phase::Fading);
    clock.advance(200); // 20 steps up
    EXPECT_EQ(fade.level(), 200);
    EXPECT_EQ(colours.last(), QColor(255, 200, 200));
    clock.advance(200); // 20 steps down, then a 2 s pause
    EXPECT_EQ(fade.level(), 0);
    EXPECT_EQ(fade.cycles(), 2);
    EXPECT_EQ(fade.timer().interval(), 2000);
    EXPECT_EQ(ends, 0);
    clock.advance(2000 + 380);
    EXPECT_EQ(ends, 0);
    clock.advance(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(fade.phaseTag(), "end");
    EXPECT_FALSE(fade.running());
    EXPECT_EQ(fade.timer().interval(), 200);
    EXPECT_EQ(fade.scheme(), NoticeScheme::None);
    EXPECT_EQ(effects.size(), 1);
}

TEST_F(Fade, PatternsStepByTheirTable)
{
    struct Case {
        int pattern, up, down;
    };
    for (const Case c : {Case{1, 10, 5}, Case{3, 10, 15}, Case{4, 15, 15}, Case{6, 15, 5}}) {
        tz::VirtualClock localClock;
        tz::ScriptedRandom r{base};
        NoticeFade f(localClock, r);
        r.push(c.pattern);
        f.begin(NoticeScheme::Black);
        localClock.advance(3200 + 10); // first fading step
        EXPECT_EQ(f.level(), c.up) << "pattern " << c.pattern;
        while (f.direction() != NoticeFade::Direction::Min)
            localClock.advance(10);
        const int top = f.level();
        localClock.advance(10);
        EXPECT_EQ(f.level(), top - c.down) << "pattern " << c.pattern;
    }
}

// A notice asked for during another's fade or pause is its own: red and sounding after a black
// one, shown at full contrast for its whole time.
TEST_F(Fade, ASecondNoticeStartsAfresh)
{
    for (int askedAt : {3300, 4500}) { // fading; in the pause at full contrast
        SCOPED_TRACE(askedAt);
        NoticeFade f{clock, random};
        QStringList heard;
        QList<QColor> seen;
        int ended = 0;
        f.onEffect = [&](const QString& e) { heard << e; };
        f.onColour = [&](const QColor& c) { seen << c; };
        f.onEnd = [&] { ++ended; };
        random.push(2);
        f.begin(NoticeScheme::Black);
        clock.advance(askedAt);
        ASSERT_TRUE(f.running());
        random.push(2);
        EXPECT_TRUE(f.begin(NoticeScheme::Red));
        EXPECT_EQ(f.cycles(), 0);
        EXPECT_EQ(f.scheme(), NoticeScheme::Red);
        clock.advance(200);
        EXPECT_EQ(heard, QStringList({"ZelPTYBox2", "ZelPTYBox1"}));
        EXPECT_EQ(seen.last(), QColor(255, 0, 0));
        EXPECT_EQ(f.phase(), NoticeFade::Phase::Wait);
        // The whole time of a notice from its start: about six seconds.
        clock.advance(5000);
        EXPECT_EQ(ended, 0);
        clock.advance(5000);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(Fade, BlueNoticesAreSilentAndBlueTinted)
{
    random.push(5);
    fade.begin(NoticeScheme::Blue);
    clock.advance(200);
    EXPECT_TRUE(effects.isEmpty());
    EXPECT_EQ(colours.last(), QColor(0, 0, 255));
}

TEST(NoticeScheme, RandomSchemeFollowsTheDraw)
{
    tz::SeededRandom base(1);
    tz::ScriptedRandom r(base);
    const NoticeScheme expected[] = {NoticeScheme::Black, NoticeScheme::Red,   NoticeScheme::Red,
                                     NoticeScheme::Black, NoticeScheme::Black, NoticeScheme::Red};
    for (int v = 1; v <= 6; ++v) {
        r.push(v);
        EXPECT_EQ(NoticeFade::randomScheme(r), expected[v - 1]) << v;
    }
}
