// The one random source of the game. Every draw is "a whole number 1..n with equal chances";
// the game seeds it once, tests and the scenario runner script the values it returns.
#pragma once

#include <QRandomGenerator>
#include <deque>

namespace tz
{

class Random
{
  public:
    virtual ~Random() = default;
    // A whole number from 1 to n (n >= 1), each equally likely.
    virtual int draw(int n) = 0;
};

// Seeded once; used by the game itself.
class SeededRandom final : public Random
{
  public:
    SeededRandom();
    explicit SeededRandom(quint32 seed);
    int draw(int n) override;

  private:
    QRandomGenerator gen_;
};

// Hands out scripted values first, then falls back to another source. Used by tests and the
// scenario runner ("random 3 1 4": the next three draws return 3, 1 and 4).
class ScriptedRandom final : public Random
{
  public:
    explicit ScriptedRandom(Random& fallback) : fallback_(fallback) {}
    void push(int value) { queued_.push_back(value); }
    void clear() { queued_.clear(); }
    bool pending() const { return !queued_.empty(); }
    // A scripted value larger than n cannot be honoured; it is clamped so that the game always
    // stays in range, and the fault shows up in the outcome the script checks.
    int draw(int n) override;

  private:
    Random& fallback_;
    std::deque<int> queued_;
};

} // namespace tz
