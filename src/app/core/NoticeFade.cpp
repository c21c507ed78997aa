#include "app/core/NoticeFade.h"

#include "platform/Colors.h"

#include <algorithm>

namespace tz
{

namespace
{
// Brightness steps of the six fade patterns: {down, up}.
constexpr int Steps[6][2] = {{5, 10}, {10, 10}, {15, 10}, {15, 15}, {10, 15}, {5, 15}};
constexpr int TopLevel = 200;
constexpr int CyclesShown = 3;
} // namespace

QString noticeSchemeText(NoticeScheme s)
{
    switch (s) {
    case NoticeScheme::Black:
        return QStringLiteral("BLACK");
    case NoticeScheme::Red:
        return QStringLiteral("RED");
    case NoticeScheme::Blue:
        return QStringLiteral("BLUE");
    case NoticeScheme::None:
        break;
    }
    return {};
}

QColor noticeTextColour(NoticeScheme s)
{
    switch (s) {
    case NoticeScheme::Red:
        return Qt::red;
    case NoticeScheme::Blue:
        return fromBgr(0xC78523);
    default:
        return Qt::black;
    }
}

NoticeFade::NoticeFade(Clock& clock, Random& random)
    : random_(random), timer_(clock, QStringLiteral("TimerNotAllow"), 200)
{
    timer_.onTick = [this] { tick(); };
}

NoticeScheme NoticeFade::randomScheme(Random& random)
{
    switch (random.draw(6)) {
    case 2:
    case 3:
    case 6:
        return NoticeScheme::Red;
    default:
        return NoticeScheme::Black;
    }
}

QString NoticeFade::phaseTag() const
{
    switch (phase_) {
    case Phase::Go:
        return QStringLiteral("GO");
    case Phase::Wait:
        return QStringLiteral("wait");
    case Phase::End:
        return QStringLiteral("end");
    default:
        return {};
    }
}

bool NoticeFade::begin(NoticeScheme scheme)
{
    // A notice asked for while another fades starts afresh: its own scheme, its own cycles, its
    // own refusal effect, at full contrast, on the same short wait as a notice from rest.
    const bool wasRunning = timer_.enabled();
    scheme_ = scheme;
    cycles_ = 0;
    level_ = 0;
    direction_ = Direction::None;
    setPhase(Phase::Go);
    if (wasRunning)
        timer_.stop();
    timer_.setInterval(200);
    timer_.start();
    return true;
}

QColor NoticeFade::colourFor(int v) const
{
    v = std::clamp(v, 0, 255);
    switch (scheme_) {
    case NoticeScheme::Red:
        return QColor(255, v, v);
    case NoticeScheme::Black:
        return QColor(v, v, v);
    default:
        return QColor(v, v, 255);
    }
}

void NoticeFade::setPhase(Phase p)
{
    phase_ = p;
    timer_.tag = phaseTag(); // the timer's tag tells the phase, as the window shows it
}

void NoticeFade::tick()
{
    const Phase at = phase_;
    // A cycle is counted each time the text stands at full contrast: on the first tick and each
    // time the fade brings it back. Only the pause before fading starts does not count.
    auto countAtFullContrast = [this] {
        if (level_ <= 0) {
            timer_.setInterval(2000);
            ++cycles_;
        }
    };

    switch (at) {
    case Phase::Go:
        countAtFullContrast();
        if (cycles_ == 1 && onEffect) {
            if (scheme_ == NoticeScheme::Red)
                onEffect(QStringLiteral("ZelPTYBox1"));
            else if (scheme_ == NoticeScheme::Black)
                onEffect(QStringLiteral("ZelPTYBox2"));
        }
        pattern_ = quint8(random_.draw(6));
        timer_.setInterval(3000);
        setPhase(Phase::Wait);
        direction_ = Direction::None;
        break;
    case Phase::Wait:
        timer_.setInterval(10);
        setPhase(Phase::Fading);
        break;
    default: {
        const auto& step = Steps[pattern_ - 1];
        if (direction_ == Direction::Min)
            level_ = qint16(level_ - step[0]);
        else if (direction_ == Direction::Plus)
            level_ = qint16(level_ + step[1]);
        timer_.setInterval(10);
        countAtFullContrast();
        break;
    }
    }

    if (cycles_ >= CyclesShown) {
        level_ = 0;
        scheme_ = NoticeScheme::None;
        setPhase(Phase::End);
        timer_.stop();
        timer_.setInterval(200);
        if (onEnd)
            onEnd();
        return;
    }
    const int v = std::max<int>(0, level_);
    if (onColour)
        onColour(colourFor(v));
    if (v <= 0)
        direction_ = Direction::Plus;
    else if (v >= TopLevel)
        direction_ = Direction::Min;
}

} // namespace tz
