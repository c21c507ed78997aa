// The staged start of the main window: every 1.5 s the stage timer takes the next step, so the
// player sees the splash at once while the picture-heavy windows load.
#pragma once

namespace tz
{

enum class SetupStep {
    None,
    LoadRotation,   // make the bars from the tube pictures
    ChooseScenery,  // draw the random scenery colours
    SplashHandOver, // hide the splash, show the start window (and its terms panel on a first start)
    StartReady,     // first start: the start window grows, the board is set up, the timer stops
    ReloadReady,    // back from the puzzle board: the board is set up
    PressPlay,      // back from the puzzle board: PLAY presses itself and the timer stops
    GiveUp          // the count ran too far: the timer stops
};

// The step for a stage tick (1, 2, ...). startedOnce: PLAY was pressed before in this run.
SetupStep setupStepFor(int tick, bool startedOnce);

} // namespace tz
