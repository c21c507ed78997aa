/*
 * Checks the close countdown on a virtual clock: one tick a second from 5 down to 0, a refused
 * second begin, and a cancel that resets it.
 */
#include "app/core/CloseCountdown.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CloseCountdown, CountsFiveToZeroOneSecondApart)
{
    tz::VirtualClock clock;
    tz::CloseCountdown c(clock);
    std::vector<int> counts;
    c.onCount = [&](int n) { counts.push_back(n); };
    ASSERT_TRUE(c.begin());
    // Before the first tick the count reads 6; ten seconds is more than the six ticks need.
    EXPECT_EQ(c.count(), 6);
    clock.advance(10000);
    EXPECT_EQ(counts, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(c.running());
}

TEST(CloseCountdown, ASecondBeginDoesNotRestartAndCancelStartsAfresh)
{
    tz::VirtualClock clock;
    tz::CloseCountdown c(clock);
    std::vector<int> counts;
    c.onCount = [&](int n) { counts.push_back(n); };
    c.begin();
    clock.advance(3000);
    EXPECT_FALSE(c.begin());
    EXPECT_EQ(c.count(), 3);
    c.cancel();
    EXPECT_EQ(c.count(), 9);
    clock.advance(5000);
    // Only the 5, 4 and 3 from the first three seconds arrive; the cancelled countdown sends none.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_TRUE(c.begin());
    EXPECT_EQ(c.count(), 6);
}
