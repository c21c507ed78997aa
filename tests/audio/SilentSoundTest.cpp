// The game without a sound device: the silent sequencer keeps the tune's time on the game's clock,
// so the same music rules run, tune after tune, and nothing sounds.
#include "Fixtures.h"
#include "QtPrinters.h"
#include "media/MusicTunes.h"
#include "media/Sequencer.h"
#include "media/SoundBoard.h"

#include <gtest/gtest.h>

namespace tz::test
{
namespace
{

TEST(SilentSequencerTest, KeepsTheTunesTimeThroughPlayPauseAndPrev)
{
    VirtualClock clock;
    SilentSequencer seq(clock);
    EXPECT_FALSE(seq.play());
    EXPECT_FALSE(seq.open(QByteArray("MThd not really")));
    EXPECT_EQ(seq.mode(), SequencerMode::NotOpen);

    // 8 quarters at 120 bpm, then 8 at 60 bpm: 4 s + 8 s.
    ASSERT_TRUE(seq.open(midiFixture(16, 500000, 1000000)));
    EXPECT_EQ(seq.mode(), SequencerMode::Stopped);
    EXPECT_EQ(seq.lengthMs(), 12000);

    clock.advance(5000); // a stopped tune does not move
    ASSERT_TRUE(seq.play());
    clock.advance(3000);
    EXPECT_EQ(seq.positionMs(), 3000);
    seq.pause();
    EXPECT_EQ(seq.mode(), SequencerMode::Paused);
    clock.advance(4000);
    seq.play();
    clock.advance(1000);
    EXPECT_EQ(seq.positionMs(), 4000);

    seq.prev();
    EXPECT_EQ(seq.positionMs(), 0);
    clock.advance(20000);
    EXPECT_EQ(seq.positionMs(), 12000);
    EXPECT_EQ(seq.mode(), SequencerMode::Stopped); // played to its end

    seq.prev();
    clock.advance(1000);
    EXPECT_EQ(seq.positionMs(), 0); // wound back, waiting for play
    seq.close();
    EXPECT_EQ(seq.mode(), SequencerMode::NotOpen);
    EXPECT_EQ(seq.lengthMs(), 0);
}

TEST(SilentSoundTest, TheMusicGoesOnTuneAfterTuneWithoutADevice)
{
    // Each tune lasts as many seconds as its place in the switch's order.
    auto items = [](const QString& name) -> std::optional<QByteArray> {
        const int place = int(musicTunes().indexOf(name.toLower()));
        if (place < 0)
            return waveFixture(0.1);
        return midiFixture(2 * (place + 1));
    };
    SeededRandom random(7);
    VirtualClock clock;
    SoundBoard board(random, clock, nullptr, nullptr, items);

    board.playEffect(QStringLiteral("ZelFrmz"));
    board.startButtonTune(MusicContext::Jigsaw);
    clock.advance(10 * 60 * 1000);

    QStringList tunes;
    for (const QString& r : board.requests())
        if (r.startsWith(QLatin1String("tune ")))
            tunes << r.mid(5);
    EXPECT_EQ(board.requests().first(), "effect ZelFrmz");
    ASSERT_GT(tunes.size(), 10);
    for (int i = 1; i < tunes.size(); ++i)
        EXPECT_NE(tunes[i], tunes[i - 1]) << i;

    // Ten minutes of the tunes heard, give or take the tune still playing and one status period
    // per change.
    qint64 heard = 0;
    for (int i = 0; i + 1 < tunes.size(); ++i)
        heard += 1000 * (musicTunes().indexOf(tunes[i]) + 1);
    EXPECT_LE(heard, 10 * 60 * 1000);
    EXPECT_GE(heard + 14000 + tunes.size() * SoundBoard::kStatusIntervalMs, 10 * 60 * 1000);
}

TEST(SilentSoundTest, AnEffectThatIsNotAWaveIsRefused)
{
    SilentEffectPlayer player;
    EXPECT_TRUE(player.play(waveFixture(0.05)));
    EXPECT_FALSE(player.play(QByteArray("RIFF\x10\0\0\0AVI LIST", 16)));
    EXPECT_FALSE(player.play(QByteArray()));
}

} // namespace
} // namespace tz::test
