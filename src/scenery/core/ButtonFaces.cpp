/*
 * Picks a family's hover animation name and resting face from a draw of 1 to 6, and plays that
 * animation one frame per tick. The name is the only link between choosing and playing: patternOf
 * reads its suffix for the direction, and firstFrame reads its prefix for the four frame indices.
 * A name built by faceChoiceFor must therefore keep both parts recognisable. ButtonAnimation holds
 * one name at a time, and tick moves a frame counter that lasts across calls and jumps into the
 * current name's range whenever it lies outside.
 */
#include "scenery/core/ButtonFaces.h"

namespace tz::scenery
{

namespace
{

// up and dwnUp each list the two draws that give that animation. resting is the face shown at
// rest, one below the family's first frame (Gold 39, frames from 40).
struct Row {
    int fa[2], up[2], dwnUp[2];
    const char* prefix;
    int resting;
};

Row rowFor(Family f)
{
    switch (f) {
    case Family::Gold:
        return {{1, 5}, {2, 4}, {3, 6}, "Gold", 39};
    case Family::Green:
        return {{1, 3}, {4, 5}, {2, 6}, "Green", 44};
    case Family::Orange:
        return {{2, 3}, {1, 5}, {4, 6}, "Orange", 49};
    case Family::Pink:
        return {{3, 4}, {2, 5}, {1, 6}, "Pink", 54};
    case Family::Purple:
        return {{2, 5}, {1, 3}, {4, 6}, "Purple", 59};
    case Family::White:
        return {{3, 6}, {1, 2}, {4, 5}, "White", 64};
    case Family::Blue:
        break;
    }
    return {{1, 5}, {2, 4}, {3, 6}, "", 2};
}

} // namespace

FaceChoice faceChoiceFor(Family f, int k)
{
    if (f == Family::Blue) {
        // The first set for k 1..3, the second for 4..6.
        static const char* const names[] = {"BluFA",    "BluUpFA", "BluDwnUpFA",
                                            "Blu2UpFA", "Blu2FA",  "Blu2DwnUpFA"};
        // k is clamped to 1..6 only to index the names. The resting face follows k itself: 2 up to
        // 3, else 34, one below the Blu2 frames that start at 35.
        return {QString::fromLatin1(names[qBound(1, k, 6) - 1]), k <= 3 ? 2 : 34};
    }
    const Row r = rowFor(f);
    const QString prefix = QString::fromLatin1(r.prefix);
    const auto has = [k](const int(&ks)[2]) { return k == ks[0] || k == ks[1]; };
    // Any k not in up or dwnUp, out-of-range values included, keeps the plain FA name; e.g. Gold
    // with k 4 gives GoldUp and resting face 39.
    QString name = prefix + QStringLiteral("FA");
    if (has(r.up))
        name = prefix + QStringLiteral("Up");
    else if (has(r.dwnUp))
        name = prefix + QStringLiteral("DwnUp");
    return {name, r.resting};
}

FaceChoice chooseFaces(Random& random, Family f)
{
    return faceChoiceFor(f, random.draw(6));
}

QString buttonFacePicture(int index)
{
    return QStringLiteral("ImgBtnz(%1)").arg(index);
}

Pattern patternOf(const QString& a)
{
    if (a.isEmpty() || a == QLatin1String("NA"))
        return Pattern::None;
    // DwnUp is tested before Up because a DwnUp name also ends in Up. For the same reason,
    // firstFrame lists Blu2 before Blu.
    if (a.endsWith(QLatin1String("DwnUp")) || a.endsWith(QLatin1String("DwnUpFA")))
        return Pattern::BackAndForth;
    if (a.endsWith(QLatin1String("Up")) || a.endsWith(QLatin1String("UpFA")))
        return Pattern::Backward;
    if (a.endsWith(QLatin1String("FA")))
        return Pattern::Forward;
    return Pattern::None;
}

int firstFrame(const QString& a)
{
    static const struct {
        const char* prefix;
        int lo;
    } table[] = {{"Gold", 40},   {"Green", 45}, {"Orange", 50}, {"Pink", 55},
                 {"Purple", 60}, {"White", 65}, {"Blu2", 35},   {"Blu", 6}};
    for (const auto& t : table)
        if (a.startsWith(QLatin1String(t.prefix)))
            return t.lo;
    return 0;
}

bool ButtonAnimation::start(const QString& animation, const QString& target)
{
    if (running_)
        return false;
    name_ = animation;
    target_ = target;
    running_ = true;
    return true;
}

bool ButtonAnimation::stop()
{
    if (!running_)
        return false;
    name_ = target_ = QStringLiteral("NA");
    running_ = false;
    return true;
}

int ButtonAnimation::tick()
{
    const Pattern p = patternOf(name_);
    // A name without a pattern, NA after stop included, sends the counter back to 0, and so does a
    // counter past 500.
    if (p == Pattern::None || frame_ > 500) {
        frame_ = 0;
        backward_ = false;
    }
    if (p == Pattern::None)
        return -1;
    const int lo = firstFrame(name_);
    const int hi = lo + 3;
    const bool outside = frame_ < lo || frame_ > hi;
    switch (p) {
    case Pattern::Forward:
        if (outside) {
            frame_ = quint16(lo);
            backward_ = false;
        }
        break;
    case Pattern::Backward:
        if (outside) {
            frame_ = quint16(hi);
            backward_ = true;
        }
        break;
    // Back and forth shows each end twice: Gold plays 40, 41, 42, 43, 43, 42, 41, 40, 40, 41 and
    // so on. Forward wraps from 43 to 40, and Backward from 40 to 43.
    case Pattern::BackAndForth:
        if (frame_ < lo) {
            frame_ = quint16(lo);
            backward_ = false;
        } else if (frame_ > hi) {
            frame_ = quint16(hi);
            backward_ = true;
        }
        break;
    case Pattern::None:
        break;
    }
    // The frame shown is the one before the step, so the counter holds the next frame and may sit
    // one past either end until the next tick brings it back.
    const int shown = frame_;
    frame_ = quint16(backward_ ? frame_ - 1 : frame_ + 1);
    return shown;
}

} // namespace tz::scenery
