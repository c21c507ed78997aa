// The animated button faces: each family has a resting face and four frames in the library's
// ImgBtnz pictures; hovering an animated button plays the frames every 80 ms in one of three
// patterns (forward, backward, back and forth).
#pragma once

#include "platform/Random.h"
#include "scenery/core/SceneryTables.h"

#include <QString>

namespace tz::scenery
{

struct FaceChoice {
    QString animation; // "GoldUp", "BluDwnUpFA" ...
    int restingFace = 2;
};

// Draw k in 1..6 -> the family's animation name and resting face.
FaceChoice faceChoiceFor(Family f, int k);
FaceChoice chooseFaces(Random& random, Family f);

// "ImgBtnz(39)"
QString buttonFacePicture(int index);

enum class Pattern { None, Forward, Backward, BackAndForth };
Pattern patternOf(const QString& animation);
// The first frame of an animation's four, 0 for an unknown name.
int firstFrame(const QString& animation);

// The animation that plays on one button at a time. "NA" names nothing.
class ButtonAnimation
{
  public:
    static constexpr int IntervalMs = 80;

    // A start while one plays is ignored; returns whether it started.
    bool start(const QString& animation, const QString& target);
    // Returns whether one was playing.
    bool stop();
    bool running() const { return running_; }
    const QString& name() const { return name_; }
    const QString& target() const { return target_; }
    quint16 frame() const { return frame_; }

    // One tick: the face index to show now, or -1 when nothing plays.
    int tick();

  private:
    bool running_ = false;
    QString name_ = QStringLiteral("NA");
    QString target_ = QStringLiteral("NA");
    quint16 frame_ = 0;
    bool backward_ = false;
};

} // namespace tz::scenery
