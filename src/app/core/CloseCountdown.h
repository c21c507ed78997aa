// Leaving the game is not immediate: a panel counts five seconds down with a Cancel button; at zero
// every window closes.
#pragma once

#include "platform/Clock.h"

#include <functional>

namespace tz
{

class CloseCountdown
{
  public:
    explicit CloseCountdown(Clock& clock);

    // Starts the count at 6 unless it already runs; false when it was running.
    bool begin();
    // Stops the count (it starts again from 6 next time).
    void cancel();
    bool running() const { return timer_.enabled(); }
    qint16 count() const { return EndCountdown_; }
    Timer& timer() { return timer_; }

    // Each second: the count after the step. The window shows the digit for 1..6 (visible at 5
    // and below), sounds a tick on 5..1, and closes everything at 0.
    std::function<void(int count)> onCount;

  private:
    void tick();
    Timer timer_;
    qint16 EndCountdown_ = 9;
};

} // namespace tz
