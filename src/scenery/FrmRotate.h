// The hidden window that turns the stored bars and tubes by a quarter at start-up: the 13 bars
// become the side bars, the 15 tubes become the tiles of the tube backs. It works on pictures in
// memory at full speed, publishing each result to the image library in order, with the same marks
// ("good" on each turned bar, "alldone" once the last tube is turned), then unloads itself.
#pragma once

#include "platform/ui/Form.h"

#include <memory>

namespace tz
{

class Game;
class Timer;

class FrmRotate : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "frmRotate";
    explicit FrmRotate(Game& game);
    ~FrmRotate() override;

    Timer& TimeRefresh() { return *timeRefresh_; }
    // Which picture of the phase was handled last (1..13 bars, then 1..15 tubes).
    int step() const { return step_; }
    bool barsDone() const { return barsDone_; }

    // How many times a tube that cannot be read is tried before the plain pictures stay.
    static constexpr int MaxAttempts = 3;

  private:
    void tick();
    bool turnBars();
    void turnTubes();

    Game& game_;
    std::unique_ptr<Timer> timeRefresh_;
    int step_ = 0;
    bool barsDone_ = false;
};

} // namespace tz
