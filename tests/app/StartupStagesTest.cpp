/*
 * Checks that setupStepFor picks one setup step for each start-up tick, separately for a first
 * start and for a return after the game has already started once. Ticks without a step give None.
 */
#include "app/core/StartupStages.h"

#include <gtest/gtest.h>

using tz::SetupStep;

TEST(StartupStages, FirstStartAndReturnFollowTheirTicks)
{
    struct Case {
        int tick;
        bool startedOnce;
        SetupStep step;
    };
    // Tick 23 still gives None on a first start, so GiveUp comes only from tick 24, whether or not
    // the game started before.
    const Case cases[] = {
        {1, false, SetupStep::LoadRotation},  {2, false, SetupStep::None},
        {5, false, SetupStep::ChooseScenery}, {7, false, SetupStep::SplashHandOver},
        {10, false, SetupStep::StartReady},   {11, false, SetupStep::None},
        {1, true, SetupStep::None},           {2, true, SetupStep::ChooseScenery},
        {4, true, SetupStep::SplashHandOver}, {5, true, SetupStep::ReloadReady},
        {7, true, SetupStep::PressPlay},      {10, true, SetupStep::None},
        {23, false, SetupStep::None},         {24, false, SetupStep::GiveUp},
        {24, true, SetupStep::GiveUp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tz::setupStepFor(c.tick, c.startedOnce), c.step)
            << "tick " << c.tick << " startedOnce " << c.startedOnce;
}
