// Time for the game's timers. Every timer of the game is a tz::Timer; it is driven by a Clock that
// is real while playing and virtual in tests and in the scenario runner, where "advance N ms" fires
// every due timer in time order and nothing ever sleeps.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace tz
{

class Timer;

class Clock
{
  public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;

  protected:
    friend class Timer;
    // Schedules t to tick every t->interval() ms, the first tick one interval from now.
    virtual void arm(Timer* t) = 0;
    virtual void disarm(Timer* t) = 0;
};

// A repeating timer like the game's form timers: an interval in milliseconds, an enabled switch, a
// tag the handlers use as state, and a tick handler. Setting the interval while it runs starts the
// count again from now.
class Timer
{
  public:
    Timer(Clock& clock, QString name, int intervalMs = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    QString tag;
    std::function<void()> onTick;

    // Called by the clock when the timer is due.
    void fire();

  private:
    void rearm();

    Clock& clock_;
    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
};

// The clock of the running game: each armed timer gets a QTimer on the event loop.
class RealClock final : public Clock
{
  public:
    RealClock();
    ~RealClock() override;
    qint64 nowMs() const override;

  protected:
    void arm(Timer* t) override;
    void disarm(Timer* t) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A clock that moves only when told. advance() fires every timer that falls due, in time order
// (timers due at the same moment fire in the order they were armed), re-arming each for its next
// interval; a handler may start, stop or re-time any timer, including itself.
class VirtualClock final : public Clock
{
  public:
    qint64 nowMs() const override { return now_; }
    void advance(qint64 ms);
    // Runs until no timer is armed or the limit is reached; returns the time moved.
    qint64 runUntilIdle(qint64 limitMs);
    bool anyArmed() const { return !due_.empty(); }

  protected:
    void arm(Timer* t) override;
    void disarm(Timer* t) override;

  private:
    struct Due {
        qint64 at;
        quint64 seq;
    };
    qint64 now_ = 0;
    quint64 seq_ = 0;
    std::map<Timer*, Due> due_;
};

} // namespace tz
