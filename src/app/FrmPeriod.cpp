/*
 * Builds the hidden image library and runs the button-face animation for other windows. The
 * constructor makes the close-box pair, the numbered button faces, the 13 bars with one empty
 * vertical slot for each, and the 15 tubes, all hidden and mostly named after their library
 * pictures; it then makes the animation timer. startAnimation, animationTick and stopAnimation
 * share one animation state and one timer. The target name is resolved to a live button through
 * animationTarget each time it is needed, so a button whose window has closed is simply passed
 * over.
 */
#include "app/FrmPeriod.h"

#include "app/Form1.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/StartWindowPanel.h"
#include "platform/Clock.h"
#include "platform/ScreenInfo.h"

namespace tz
{

namespace
{
// Bar names in bar-code order: BarNames[code - 1] is the name of bar code 1..13.
const char* const BarNames[] = {"ImgBarBlu1",  "ImgBarBlu2",  "ImgBarGold1", "ImgBarGold2", "ImgBarOrng1",
                                "ImgBarOrng2", "ImgBarOrng3", "ImgBarPink",  "ImgBarPpl1",  "ImgBarPpl2",
                                "ImgBarGrn",   "ImgBarWht1",  "ImgBarWht2"};
// Tube names in rotation order: tubes[i] holds TubeNames[i - 1].
const char* const TubeNames[] = {"ImgTubeBlu1",  "ImgTubeBlu2", "ImgTubeGld1",  "ImgTubeGld2",
                                 "ImgTubeGrn1",  "ImgTubeGrn2", "ImgTubeOrng1", "ImgTubeOrng2",
                                 "ImgTubeOrng3", "ImgTubePink", "ImgTubePpl1",  "ImgTubePpl2",
                                 "ImgTubeSlvr",  "ImgTubeWht1", "ImgTubeWht2"};
} // namespace

FrmPeriod::FrmPeriod(Game& game) : Form(game.stage(), QStringLiteral("FrmPeriod")), game_(game)
{
    resizeTw(4800, 3600);
    ImgXoutA = new Image(this, QStringLiteral("ImgXoutA"));
    ImgXoutA->setTwGeometry(120, 120, 165, 165);
    ImgXoutA->setLibraryPicture(QStringLiteral("ImgXoutA"));
    ImgXoutB = new Image(this, QStringLiteral("ImgXoutB"));
    ImgXoutB->setTwGeometry(360, 120, 165, 165);
    ImgXoutB->setLibraryPicture(QStringLiteral("ImgXoutB"));

    // Every library image starts hidden at 1200 x 600 twips; ImgBarV passes an empty picture name
    // instead of a library one.
    const auto libraryImage = [this](const QString& name, const QString& picture) {
        auto* img = new Image(this, name);
        img->setTwGeometry(0, 0, 1200, 600);
        img->setLibraryPicture(picture);
        img->hide();
        return img;
    };
    // Faces exist only for these indices and for 29..68; buttonFace gives null for any other, for
    // example 1 or 20.
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17}) {
        const QString n = QStringLiteral("ImgBtnz(%1)").arg(i);
        ImgBtnz.insert(i, libraryImage(n, n));
    }
    for (int i = 29; i <= 68; ++i) {
        const QString n = QStringLiteral("ImgBtnz(%1)").arg(i);
        ImgBtnz.insert(i, libraryImage(n, n));
    }
    // Index 0 of bars, ImgBarV and tubes is null so that codes count from 1.
    bars.append(nullptr);
    ImgBarV.append(nullptr);
    for (int code = 1; code <= 13; ++code) {
        const QString n = QString::fromLatin1(BarNames[code - 1]);
        bars.append(libraryImage(n, n));
        // The vertical bars are made at start-up by turning the stored ones.
        ImgBarV.append(libraryImage(QStringLiteral("ImgBarV(%1)").arg(code), {}));
    }
    // Because of the null slot at 0, bars[11] is BarNames[10], ImgBarGrn.
    ImgBarGrn = bars[11];
    tubes.append(nullptr);
    for (const char* t : TubeNames)
        tubes.append(libraryImage(QString::fromLatin1(t), QString::fromLatin1(t)));
    Frame1 = new Panel(this, QStringLiteral("Frame1"));
    Frame1->hide();
    Frame1->tag = QStringLiteral("getpic");

    timerButonAnim_ = std::make_unique<Timer>(game_.clock(), QStringLiteral("TimerButonAnim"),
                                              scenery::ButtonAnimation::IntervalMs);
    timerButonAnim_->onTick = [this] { animationTick(); };
    registerTimer(timerButonAnim_.get());

    // Loading measures the screen: the wider layouts are for screens above 800 x 600.
    game_.state.LargeScreen = ScreenInfo::largeScreen(game_.state.LargeScreen);
    centreOnScreen();
}

FrmPeriod::~FrmPeriod() = default;

// Looks the button up afresh on each call by the target's name, going through the window that
// holds it. Gives null when that window is not loaded or the name is none of the four known ones.
Image* FrmPeriod::animationTarget(const QString& target) const
{
    Form1* f1 = game_.window<Form1>();
    if (target == QLatin1String("TazzleNow") && f1)
        return &f1->leftPanel().beginFace();
    if (target == QLatin1String("OpenNow") && f1)
        return f1->startWindow().playFace();
    // The puzzle board's Begin and the update window's button, while their windows are loaded.
    const auto button = [this](const char* window, const char* name) -> Image* {
        const Form* w = game_.window(QString::fromLatin1(window));
        return w ? qobject_cast<Image*>(w->control(QString::fromLatin1(name))) : nullptr;
    };
    if (target == QLatin1String("JiggyNow"))
        return button("FormPuzzBoard", "ImgBegin");
    if (target == QLatin1String("Update"))
        return button("frmUpdate", "ImgUpdater");
    return nullptr;
}

void FrmPeriod::startAnimation(const QString& window, const QString& target)
{
    // An animation whose button went with its window (the main board closing for the puzzle board)
    // or is no longer seen (the start window's PLAY once the game window is open) no longer holds
    // the timer.
    const Image* playing = animation.running() ? animationTarget(animation.target()) : nullptr;
    // A target that is null or hidden releases the timer here, so the new start below is not
    // refused.
    if (animation.running() && (!playing || !playing->isVisible())) {
        animation.stop();
        timerButonAnim_->stop();
    }
    // The animation name comes from faces; a window with no entry gets a default Faces with an
    // empty name. The timer starts only when the animation accepts the target.
    if (animation.start(faces.value(window).animation, target))
        timerButonAnim_->start();
}

void FrmPeriod::stopAnimation(const QString& window)
{
    // The target is kept before the stop so that the resting face can be put on its button
    // afterwards.
    const QString target = animation.target();
    // Nothing is put back when no animation was running.
    if (!animation.stop())
        return;
    timerButonAnim_->stop();
    if (Image* button = animationTarget(target)) {
        // A window with no faces entry rests on face 2, the Faces default.
        if (Image* rest = buttonFace(faces.value(window).resting))
            button->takePicture(*rest);
    }
}

void FrmPeriod::animationTick()
{
    // The frame advances even when the button or face is missing; only the picture change is
    // skipped.
    const int frame = animation.tick();
    Image* button = animationTarget(animation.target());
    Image* face = buttonFace(frame);
    if (button && face)
        button->takePicture(*face);
}

Image* FrmPeriod::tube(const QString& name) const
{
    for (Image* t : tubes)
        if (t && t->name() == name)
            return t;
    return nullptr;
}

bool FrmPeriod::tubesPrepared() const
{
    // Only tubes[1] (ImgTubeBlu1) carries the "alldone" mark.
    return tubes[1]->tag == QLatin1String("alldone");
}

} // namespace tz
