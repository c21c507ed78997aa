// Whether a drawn number is one of a few listed values: the scenery's tables often say "for 2, 5 or 9".
#pragma once

#include <algorithm>
#include <initializer_list>

namespace tz::scenery
{

inline bool oneOf(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

} // namespace tz::scenery
