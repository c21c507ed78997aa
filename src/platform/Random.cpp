/*
 * Draws 1..n from a seeded Qt generator, or hands out queued scripted values in order, clamped
 * into 1..n, before falling back to another source.
 */
#include "platform/Random.h"

#include <algorithm>

namespace tz
{

SeededRandom::SeededRandom() : gen_(QRandomGenerator::securelySeeded()) {}

SeededRandom::SeededRandom(quint32 seed) : gen_(seed) {}

int SeededRandom::draw(int n)
{
    if (n <= 1)
        return 1;
    return static_cast<int>(gen_.bounded(n)) + 1;
}

int ScriptedRandom::draw(int n)
{
    if (queued_.empty())
        return fallback_.draw(n);
    const int v = queued_.front();
    queued_.pop_front();
    return std::clamp(v, 1, std::max(1, n));
}

} // namespace tz
