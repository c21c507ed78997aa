/*
 * Drives Timer objects from a real or a virtual clock. A Timer holds its interval and enabled
 * switch, and whenever either changes it disarms itself from its clock and arms again only when
 * enabled with a positive interval. The clock later calls fire(), which runs onTick only while the
 * timer is still enabled. RealClock gives each armed Timer a QTimer on the event loop, while
 * VirtualClock keeps a due time and arming sequence number per Timer and fires them itself in
 * advance().
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace tz
{

Timer::Timer(Clock& clock, QString name, int intervalMs)
    : clock_(clock), name_(std::move(name)), interval_(intervalMs)
{
}

Timer::~Timer()
{
    if (enabled_)
        clock_.disarm(this);
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    rearm();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return; // starting a running timer keeps its count, like the form timers
    enabled_ = on;
    rearm();
}

void Timer::rearm()
{
    clock_.disarm(this);
    // A zero interval never ticks, as on the forms.
    if (enabled_ && interval_ > 0)
        clock_.arm(this);
}

void Timer::fire()
{
    if (enabled_ && onTick)
        onTick();
}

struct RealClock::Impl {
    QElapsedTimer since;
    std::map<Timer*, QTimer*> timers;
};

RealClock::RealClock() : d_(std::make_unique<Impl>())
{
    d_->since.start();
}

RealClock::~RealClock()
{
    for (auto& [t, q] : d_->timers)
        delete q;
}

qint64 RealClock::nowMs() const
{
    return d_->since.elapsed();
}

void RealClock::arm(Timer* t)
{
    QTimer*& q = d_->timers[t];
    if (!q) {
        q = new QTimer;
        q->setTimerType(Qt::PreciseTimer);
        QObject::connect(q, &QTimer::timeout, [t] { t->fire(); });
    }
    q->start(t->interval());
}

void RealClock::disarm(Timer* t)
{
    auto it = d_->timers.find(t);
    if (it == d_->timers.end())
        return;
    it->second->stop();
    // deleteLater rather than delete, because disarm can run inside this QTimer's own timeout,
    // when a tick handler stops or re-times its timer.
    it->second->deleteLater();
    d_->timers.erase(it);
}

void VirtualClock::arm(Timer* t)
{
    due_[t] = Due{now_ + t->interval(), seq_++};
}

void VirtualClock::disarm(Timer* t)
{
    due_.erase(t);
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = now_ + std::max<qint64>(0, ms);
    for (;;) {
        auto next = due_.end();
        // A linear scan for the earliest entry due no later than target, with ties going to the
        // lower seq: with A due at 100 (seq 3) and B due at 100 (seq 1), B fires first.
        for (auto it = due_.begin(); it != due_.end(); ++it) {
            if (it->second.at > target)
                continue;
            if (next == due_.end() || it->second.at < next->second.at ||
                (it->second.at == next->second.at && it->second.seq < next->second.seq))
                next = it;
        }
        if (next == due_.end())
            break;
        Timer* t = next->first;
        now_ = next->second.at;
        // Re-armed before firing, so a handler that stops or re-times this timer replaces or
        // erases the entry it sees, and next is not touched after fire().
        next->second = Due{now_ + t->interval(), seq_++};
        t->fire();
    }
    // Whatever fired, the clock ends exactly at target.
    now_ = target;
}

qint64 VirtualClock::runUntilIdle(qint64 limitMs)
{
    const qint64 start = now_;
    while (!due_.empty() && now_ - start < limitMs) {
        // Each pass moves to the earliest due time. With limit 100 and one timer every 30 ms, it
        // fires at 30, 60, 90 and 120, then stops because 120 is not under 100, and it returns
        // 120.
        qint64 earliest = due_.begin()->second.at;
        for (auto& [t, d] : due_)
            earliest = std::min(earliest, d.at);
        advance(std::max<qint64>(0, earliest - now_));
    }
    return now_ - start;
}

} // namespace tz
