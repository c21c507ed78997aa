/*
 * Registers the scenery part with the game. installScenery registers the rotation window's
 * factory, installs the main and puzzle-board sceneries, the tube rotation and the button-face
 * animation as parts, and registers a panel for the main window. Building that panel is what makes
 * the main scenery add its controls, so MainScenery must already be installed when a main window
 * is built. The adapters keep only a reference to the game and look up the library window at each
 * call, doing nothing while it is not open.
 */
#include "scenery/SceneryParts.h"

#include "app/Form1.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/WindowPanel.h"
#include "scenery/FrmRotate.h"
#include "scenery/MainScenery.h"
#include "scenery/PuzzleBoardScenery.h"

namespace tz
{

namespace
{

class Rotation : public TubeRotation
{
  public:
    explicit Rotation(Game& game) : game_(game) {}
    // A rotation request only loads the rotation window by its name; the window's factory is the
    // one registered in installScenery.
    void loadRotation() override { game_.load(QString::fromLatin1(FrmRotate::WindowName)); }

  private:
    Game& game_;
};

// The main window's animated buttons; the library plays the faces.
class FaceAnimation : public ButtonFaceAnimation
{
  public:
    explicit FaceAnimation(Game& game) : game_(game) {}
    void start(const QString& owner) override
    {
        if (FrmPeriod* lib = game_.window<FrmPeriod>())
            lib->startAnimation(QString::fromLatin1(Form1::WindowName), owner);
    }
    void stop() override
    {
        if (FrmPeriod* lib = game_.window<FrmPeriod>())
            lib->stopAnimation(QString::fromLatin1(Form1::WindowName));
    }

  private:
    Game& game_;
};

// The scenery's own controls on the main window (surfaces, board image, frame and plate).
class SceneryPanel : public WindowPanel
{
  public:
    SceneryPanel(Game& game, Form& window)
    {
        // Any other window type gets an empty panel; for the main window, MainScenery::of needs
        // the scenery part installed first.
        if (auto* f = qobject_cast<Form1*>(&window))
            MainScenery::of(game).buildControls(*f);
    }
};

} // namespace

MainScenery& MainScenery::of(Game& game)
{
    // The cast on a reference throws std::bad_cast if the installed scenery part is not a
    // MainScenery.
    return dynamic_cast<MainScenery&>(game.parts().scenery());
}

void installScenery(Game& game)
{
    game.registerWindow({QString::fromLatin1(FrmRotate::WindowName), QString(), 10,
                         [](Game& g) -> Form* { return new FrmRotate(g); }});
    // Each part is converted to its interface pointer before installing, so the game keeps it
    // under that interface.
    game.parts().install(std::unique_ptr<SceneryRequests>(std::make_unique<MainScenery>(game)));
    game.parts().install(std::unique_ptr<PuzzleBoardDressing>(std::make_unique<PuzzleBoardScenery>(game)));
    game.parts().install(std::unique_ptr<TubeRotation>(std::make_unique<Rotation>(game)));
    game.parts().install(std::unique_ptr<ButtonFaceAnimation>(std::make_unique<FaceAnimation>(game)));
    game.registerPanel(QString::fromLatin1(Form1::WindowName),
                       [](Game& g, Form& w) { return std::make_unique<SceneryPanel>(g, w); });
}

} // namespace tz
