// Boards written as text for the match tests: rows split by "|", one token per box, "kind",
// "kind:picture" and a trailing "*" for a hidden strike ("7 66:5* 7 | ..."). Hostile boxes without a
// picture take picture 1, which never holds a strike, so that a test places strikes only where it
// says so.
#pragma once

#include "match/core/MatchState.h"
#include "platform/Random.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace tzt
{

inline tz::MatchState board(const char* text, bool easy = true)
{
    tz::MatchState s;
    const QString t = QString::fromUtf8(text).simplified().remove(QLatin1Char('|'));
    const QStringList tokens = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int side = int(std::lround(std::sqrt(double(tokens.size()))));
    if (side * side != tokens.size() || side < 3 || side > 12)
        throw std::invalid_argument("a board is a square of 3 x 3 to 12 x 12 boxes");
    s.board.reset(side - 2);
    int strikes = 0;
    for (int i = 1; i <= tokens.size(); ++i) {
        QString tok = tokens[i - 1];
        if (tok.endsWith(QLatin1Char('*'))) {
            tok.chop(1);
            s.board.strikeBoxes[++strikes] = i;
        }
        const QStringList parts = tok.split(QLatin1Char(':'));
        s.board.kind[i] = parts[0].toInt();
        s.board.image[i] = parts.size() > 1 ? parts[1].toInt() : (s.board.kind[i] == tz::HostileKind ? 1 : 3);
    }
    s.easy = easy;
    s.running = true;
    return s;
}

// A source whose every draw is known: 1, 2, 3 ... wrapping at n.
class CountingRandom final : public tz::Random
{
  public:
    int draw(int n) override { return int(next_++ % n) + 1; }

  private:
    unsigned next_ = 0;
};

// A source that always returns the same value (clamped to n).
class FixedRandom final : public tz::Random
{
  public:
    explicit FixedRandom(int v) : v_(v) {}
    int draw(int n) override { return v_ > n ? n : v_; }

  private:
    int v_;
};

} // namespace tzt
