/*
 * Checks the game's draws from 1 to n: a seeded source stays in range and reaches every value, and
 * a scripted one hands out pushed values first, clamped into range, then falls back to the source
 * it wraps.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <map>

TEST(SeededRandom, DrawsStayInRangeAndCoverIt)
{
    tz::SeededRandom r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[r.draw(6)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (auto [v, n] : seen)
        EXPECT_GT(n, 800) << v; // roughly a sixth each
    // With n = 1 the only value is 1.
    EXPECT_EQ(r.draw(1), 1);
}

TEST(ScriptedRandom, ScriptedValuesComeFirstThenTheFallback)
{
    tz::SeededRandom base(1);
    tz::ScriptedRandom r(base);
    r.push(3);
    r.push(9); // more than n allows: clamped into range
    EXPECT_EQ(r.draw(8), 3);
    EXPECT_EQ(r.draw(6), 6);
    EXPECT_FALSE(r.pending());
    const int v = r.draw(4);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 4);
}
