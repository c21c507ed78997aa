// The game's sound board as the windows get it: real players on a device, silent ones without.
#include "media/audio/GameSound.h"
#include "QtPrinters.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace tz::test
{
namespace
{

// The boards the windows would get with the given audio driver, and what was said on stderr.
std::vector<std::unique_ptr<SoundBoard>> boardsOn(const char* driver, int count, Random& random, Clock& clock,
                                                  QString* said)
{
    qputenv("SDL_AUDIODRIVER", driver);
    testing::internal::CaptureStderr();
    std::vector<std::unique_ptr<SoundBoard>> boards;
    while (int(boards.size()) < count)
        boards.push_back(createGameSoundBoard(random, clock));
    *said = QString::fromStdString(testing::internal::GetCapturedStderr());
    return boards;
}

TEST(GameSoundTest, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce)
{
    SeededRandom random(3);
    VirtualClock clock;
    QString said;
    auto boards = boardsOn("no-such-driver", 2, random, clock, &said);
    SoundBoard* board = boards.front().get();
    ASSERT_TRUE(board);
    EXPECT_EQ(said.count(QLatin1String("sound is off")), 1) << said;

    // The same state machine runs: requests are taken, the music switch answers, nothing blocks.
    board->playEffect(QStringLiteral("ZelFrmz"));
    board->startButtonTune(MusicContext::Tazzle);
    clock.advance(60 * 1000);
    EXPECT_TRUE(board->MusicPlaying);
    EXPECT_TRUE(board->requests().contains("tune " + board->TuneWanted)) << board->requests().join("; ");
    EXPECT_EQ(board->musicSwitchClicked(QStringLiteral("OFF"), 0, MusicContext::Tazzle), "Turn On");
    EXPECT_FALSE(board->MusicPlaying);
    board->shutdown();
    EXPECT_EQ(board->requests().first(), QStringLiteral("effect ZelFrmz"));
}

TEST(GameSoundTest, WithADeviceEffectsGoToTheMixersOneChannel)
{
    SeededRandom random(3);
    RealClock clock;
    QString said;
    auto boards = boardsOn("dummy", 1, random, clock, &said);
    EXPECT_EQ(said, "");
    int rate = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, nullptr, nullptr), 1); // the device is open
    EXPECT_EQ(Mix_AllocateChannels(-1), 1);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {
        };
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "the game must still stop on signal " << signal;
    }
    boards.clear();
    EXPECT_EQ(Mix_QuerySpec(&rate, nullptr, nullptr), 0); // and closed with the board
}

} // namespace
} // namespace tz::test
