// A random source for the scenery tests: hands out the scripted values and records the range of
// every draw, so a test sees both what was drawn and in which order and range.
#pragma once

#include "platform/Random.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

class Draws : public tz::Random
{
  public:
    Draws() = default;
    Draws(std::initializer_list<int> values) : queued(values) {}
    int draw(int n) override
    {
        ranges.push_back(n);
        if (queued.empty()) {
            ADD_FAILURE() << "an unscripted draw of 1.." << n;
            return 1;
        }
        const int v = queued.front();
        queued.pop_front();
        EXPECT_LE(v, n) << "scripted value out of range";
        return v;
    }
    std::deque<int> queued;
    std::vector<int> ranges;
};
