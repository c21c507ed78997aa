// The virtual clock drives every timer of the game in tests: due timers fire in time order, timers
// re-timed or stopped from a handler take effect at once.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <QStringList>

using tz::Timer;
using tz::VirtualClock;

TEST(VirtualClock, FiresDueTimersInTimeOrderAndRepeats)
{
    VirtualClock clock;
    QStringList log;
    Timer a(clock, "a", 300), b(clock, "b", 200);
    a.onTick = [&] { log << QStringLiteral("a@%1").arg(clock.nowMs()); };
    b.onTick = [&] { log << QStringLiteral("b@%1").arg(clock.nowMs()); };
    a.start();
    b.start();
    clock.advance(650);
    // a is due at 300 and 600, b at 200, 400 and 600; at 600, where both are due, a is logged
    // before b, and nothing is due between 600 and 650.
    EXPECT_EQ(log, QStringList({"b@200", "a@300", "b@400", "a@600", "b@600"}));
    EXPECT_EQ(clock.nowMs(), 650);
}

TEST(VirtualClock, ATimerDueAtTheEndOfTheStepFires)
{
    VirtualClock clock;
    int ticks = 0;
    Timer t(clock, "t", 1500);
    t.onTick = [&] { ++ticks; };
    t.start();
    clock.advance(1499);
    EXPECT_EQ(ticks, 0);
    // The timer is due at exactly 1500, the end of this second step, and fires within it.
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualClock, HandlersRetimeAndStopTimers)
{
    VirtualClock clock;
    QStringList log;
    Timer t(clock, "t", 100);
    t.onTick = [&] {
        log << QString::number(clock.nowMs());
        if (clock.nowMs() == 100)
            t.setInterval(1000); // the next tick counts from now
        else
            t.stop();
    };
    t.start();
    clock.advance(5000);
    // After the tick at 100 the interval becomes 1000, so the next tick is at 1100; that handler
    // stops the timer and nothing more fires up to 5000.
    EXPECT_EQ(log, QStringList({"100", "1100"}));
    EXPECT_FALSE(t.enabled());
}

TEST(Timer, StartingARunningTimerKeepsItsCountAndZeroIntervalNeverTicks)
{
    VirtualClock clock;
    int ticks = 0;
    Timer t(clock, "t", 1000);
    t.onTick = [&] { ++ticks; };
    t.start();
    clock.advance(600);
    // Starting again at 600 keeps the count, so the tick still comes at 1000 rather than 1600.
    t.start();
    clock.advance(400);
    EXPECT_EQ(ticks, 1);

    Timer idle(clock, "idle", 0);
    idle.onTick = [&] { ++ticks; };
    idle.start();
    clock.advance(10000);
    // The 11 ticks are t's one at 1000 and its ten at 2000 through 11000; the zero-interval timer
    // adds none.
    EXPECT_EQ(ticks, 11);
}

TEST(Timer, ADestroyedTimerNeverFires)
{
    VirtualClock clock;
    int ticks = 0;
    {
        Timer t(clock, "t", 10);
        t.onTick = [&] { ++ticks; };
        t.start();
    }
    clock.advance(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(clock.anyArmed());
}
