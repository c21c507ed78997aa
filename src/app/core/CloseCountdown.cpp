/*
 * Counts down once a second from 6 on the TimerEndMe timer, stops itself at 0 and reports each new
 * count. cancel sets the count to 9 and stops the timer.
 */
#include "app/core/CloseCountdown.h"

namespace tz
{

CloseCountdown::CloseCountdown(Clock& clock) : timer_(clock, QStringLiteral("TimerEndMe"), 1000)
{
    timer_.onTick = [this] { tick(); };
}

bool CloseCountdown::begin()
{
    if (timer_.enabled())
        return false;
    EndCountdown_ = 6;
    timer_.start();
    return true;
}

void CloseCountdown::cancel()
{
    EndCountdown_ = 9;
    timer_.stop();
}

void CloseCountdown::tick()
{
    if (EndCountdown_ > 0)
        --EndCountdown_;
    if (EndCountdown_ == 0)
        timer_.stop();
    if (onCount)
        onCount(EndCountdown_);
}

} // namespace tz
