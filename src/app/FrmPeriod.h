// The hidden image library: the close-box pictures, the button faces, the bars (as stored and as
// turned for the sides), the tubes and their tiles. It never shows; other windows take pictures
// from it, and the tags of a few of its images say what has been prepared.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "scenery/core/ButtonFaces.h"

#include <QMap>
#include <QVector>
#include <memory>

namespace tz
{

class Game;
class Timer;

class FrmPeriod : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "FrmPeriod";
    explicit FrmPeriod(Game& game);
    ~FrmPeriod() override;

    Image* ImgXoutA; // the close box
    Image* ImgXoutB; // the close box under the pointer
    // A window's close box takes the library's picture: lit under the pointer, dark otherwise.
    void dressCloseBox(Image& box, bool lit) const { box.takePicture(lit ? *ImgXoutB : *ImgXoutA); }

    // The button faces by index (0, 2-9, 14-17, 29-68).
    QMap<int, Image*> ImgBtnz;
    Image* buttonFace(int index) const { return ImgBtnz.value(index, nullptr); }
    // The 13 bars in bar-code order (ImgBarBlu1 ... ImgBarWht2), and their vertical counterparts,
    // each tagged "good" once turned (index 1..13; 0 unused).
    QVector<Image*> bars;
    QVector<Image*> ImgBarV;
    Image* ImgBarGrn = nullptr; // tag "Puzz2Pix" while the board image is a photograph
    // The 15 tube tiles in rotation order (ImgTubeBlu1 ... ImgTubeWht2, index 1..15);
    // ImgTubeBlu1's tag is "alldone" once every tube has been turned.
    QVector<Image*> tubes;
    Image* tube(const QString& name) const;
    bool tubesPrepared() const;
    // "getpic" until the main window's side bars have a turned bar.
    Panel* Frame1;
    // The last scenery's saved draws and family: both boards' sceneries keep them here, and the
    // update window's dressing reads them.
    scenery::Variants savedDraws;
    QString savedFamily;

    // The button-face animation: one button at a time, a frame every 80 ms.
    scenery::ButtonAnimation animation;
    Timer& TimerButonAnim() { return *timerButonAnim_; }
    // Each window's resting face and animation name, by window ("Form1").
    struct Faces {
        int resting = 2;
        QString animation;
    };
    QMap<QString, Faces> faces;
    // Starts the animation on a button of a loaded window ("TazzleNow", "OpenNow"); ignored while one
    // plays.
    void startAnimation(const QString& window, const QString& target);
    // Stops it and puts the window's resting face back on its button.
    void stopAnimation(const QString& window);

  private:
    void animationTick();
    Image* animationTarget(const QString& target) const;

    Game& game_;
    std::unique_ptr<Timer> timerButonAnim_;
};

} // namespace tz
