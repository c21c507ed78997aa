/*
 * Maps a stage tick to its step. A first start loads the rotation and finishes at tick 10. A
 * return after PLAY skips the rotation and finishes at tick 7. Any tick past 23 gives up on either
 * path.
 */
#include "app/core/StartupStages.h"

namespace tz
{

SetupStep setupStepFor(int tick, bool startedOnce)
{
    // This check comes first, so it applies on both paths; ticks with no step, such as 3 on a
    // first start, return None.
    if (tick > 23)
        return SetupStep::GiveUp;
    if (!startedOnce) {
        switch (tick) {
        case 1:
            return SetupStep::LoadRotation;
        case 5:
            return SetupStep::ChooseScenery;
        case 7:
            return SetupStep::SplashHandOver;
        case 10:
            return SetupStep::StartReady;
        default:
            return SetupStep::None;
        }
    }
    switch (tick) {
    case 2:
        return SetupStep::ChooseScenery;
    case 4:
        return SetupStep::SplashHandOver;
    case 5:
        return SetupStep::ReloadReady;
    case 7:
        return SetupStep::PressPlay;
    default:
        return SetupStep::None;
    }
}

} // namespace tz
