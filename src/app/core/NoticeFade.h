// The notice line of a board: a short text that shows at full contrast for three seconds, then
// fades out and in, pausing two seconds each time it is back at full contrast, and hides after
// its third cycle. A new notice during a fade starts afresh with its own colours and effect.
#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QColor>
#include <QString>
#include <functional>

namespace tz
{

enum class NoticeScheme { None, Black, Red, Blue };
QString noticeSchemeText(NoticeScheme s); // "BLACK", "RED", "BLUE" or empty
QColor noticeTextColour(NoticeScheme s);  // the labels' colour when a notice starts

class NoticeFade
{
  public:
    enum class Phase { Idle, Go, Wait, Fading, End }; // timer tag: empty, "GO", "wait", empty, "end"
    enum class Direction { None, Min, Plus };         // "", "MIN", "PLUS"

    NoticeFade(Clock& clock, Random& random);

    // Starts a notice in the given scheme, afresh even when another is fading; the caller then
    // shows the labels in the scheme's colour. Always true.
    bool begin(NoticeScheme scheme);
    bool running() const { return timer_.enabled(); }

    // The refusal effect of the first tick and the colour of every step; the end hides the labels.
    std::function<void(const QString& effect)> onEffect;
    std::function<void(const QColor&)> onColour;
    std::function<void()> onEnd;

    // The scheme callers pick at random: 1, 4, 5 black; 2, 3, 6 red.
    static NoticeScheme randomScheme(Random& random);

    Timer& timer() { return timer_; }
    qint16 level() const { return level_; }
    quint8 pattern() const { return pattern_; }
    quint8 cycles() const { return cycles_; }
    NoticeScheme scheme() const { return scheme_; }
    Direction direction() const { return direction_; }
    Phase phase() const { return phase_; }
    QString phaseTag() const;

  private:
    void tick();
    void setPhase(Phase p);
    QColor colourFor(int v) const;

    Random& random_;
    Timer timer_;
    qint16 level_ = 0;
    quint8 pattern_ = 1;
    quint8 cycles_ = 0;
    NoticeScheme scheme_ = NoticeScheme::None;
    Direction direction_ = Direction::None;
    Phase phase_ = Phase::Idle;
};

} // namespace tz
