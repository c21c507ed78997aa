// The game's sound board as the windows get it: real players on a device, silent ones without.
#include "media/audio/GameSound.h"
#include "QtPrinters.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>

namespace tz::test
{
namespace
{

TEST(GameSoundTest, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce)
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SeededRandom random(3);
    VirtualClock clock;
    testing::internal::CaptureStderr();
    auto board = createGameSoundBoard(random, clock);
    auto again = createGameSoundBoard(random, clock);
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_TRUE(board);
    EXPECT_EQ(said.count(QLatin1String("sound is off")), 1) << said;

    // The same state machine runs: requests are taken, the music switch answers, nothing blocks.
    board->playEffect(QStringLiteral("ZelFrmz"));
    board->startButtonTune(MusicContext::Tazzle);
    clock.advance(60 * 1000);
    EXPECT_EQ(board->musicSwitchClicked(QStringLiteral("OFF"), 0, MusicContext::Tazzle), "Turn On");
    EXPECT_FALSE(board->MusicPlaying);
    board->shutdown();
    EXPECT_EQ(board->requests().first(), QStringLiteral("effect ZelFrmz"));
}

TEST(GameSoundTest, WithADeviceEffectsGoToTheMixersOneChannel)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    SeededRandom random(3);
    RealClock clock;
    testing::internal::CaptureStderr();
    auto board = createGameSoundBoard(random, clock);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    int rate = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, nullptr, nullptr), 1); // the device is open
    EXPECT_EQ(Mix_AllocateChannels(-1), 1);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {
        };
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "the game must still stop on signal " << signal;
    }
    board.reset();
    EXPECT_EQ(Mix_QuerySpec(&rate, nullptr, nullptr), 0); // and closed with the board
}

} // namespace
} // namespace tz::test
