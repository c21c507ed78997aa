// Effects through SDL2_mixer on the dummy audio driver: decoding from memory, one channel, a new
// effect cutting the last, and bytes that are not an effect.
#include "media/audio/MixEffectPlayer.h"
#include "Fixtures.h"
#include "QtPrinters.h"
#include "media/audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace tz::test
{
namespace
{

double chunkSeconds(const Mix_Chunk* chunk, int rate)
{
    return double(chunk->alen) / (rate * 2 * sizeof(qint16));
}

class MixEffectPlayerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        device = AudioDevice::open();
        ASSERT_TRUE(device) << "the dummy audio driver should always open";
        player = std::make_unique<MixEffectPlayer>(device);
    }

    std::shared_ptr<AudioDevice> device;
    std::unique_ptr<MixEffectPlayer> player;
};

TEST_F(MixEffectPlayerTest, AnEffectDecodesToTheDevicesSamplesAtItsLength)
{
    for (int rate : {8000, 11025, 22050}) {
        for (int channels : {1, 2}) {
            const auto chunk = MixEffectPlayer::decode(waveFixture(0.5, rate, channels));
            ASSERT_TRUE(chunk) << rate << " " << channels;
            EXPECT_NEAR(chunkSeconds(chunk.get(), device->sampleRate()), 0.5, 0.005)
                << rate << " " << channels;
        }
    }
}

TEST_F(MixEffectPlayerTest, ANewEffectCutsTheOneStillSounding)
{
    ASSERT_TRUE(player->play(waveFixture(3.0)));
    EXPECT_TRUE(Mix_Playing(0));
    ASSERT_TRUE(player->play(waveFixture(0.25, 22050)));
    ASSERT_TRUE(Mix_Playing(0));
    EXPECT_NEAR(chunkSeconds(Mix_GetChunk(0), device->sampleRate()), 0.25, 0.005);
    EXPECT_EQ(Mix_AllocateChannels(-1), 1);
}

// SDL's own view of the mixer's device: the game opens no other.
SDL_AudioStatus deviceStatus()
{
    for (SDL_AudioDeviceID id = 2; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return SDL_GetAudioDeviceStatus(id);
    return SDL_AUDIO_STOPPED;
}

// The device pauses whenever nothing sounds and runs again for the next effect or tune: an idle
// game leaves the audio thread nothing to mix.
TEST_F(MixEffectPlayerTest, TheDevicePausesWhileNothingSounds)
{
    EXPECT_TRUE(device->paused()) << "nothing sounds once the device is open";
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);

    ASSERT_TRUE(player->play(waveFixture(3.0)));
    EXPECT_FALSE(device->paused());
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING);
    device->sleepIfQuiet();
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING) << "an effect still sounds";

    player->stop();
    device->sleepIfQuiet();
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);

    // A tune playing or ringing out keeps it running until the music says it is quiet.
    device->setMusicBusy(true);
    device->wake();
    device->sleepIfQuiet();
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING);
    device->setMusicBusy(false);
    device->sleepIfQuiet();
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);

    // A bad effect wakes nothing.
    EXPECT_FALSE(player->play(QByteArray("not a wave")));
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);
}

TEST_F(MixEffectPlayerTest, BytesThatAreNotAnEffectPlayNothingAndSilenceTheChannel)
{
    QByteArray wrongFormat = waveFixture(0.2);
    wrongFormat[20] = 0x55; // a format tag no decoder knows
    QByteArray noData = waveFixture(0.2).left(44 - 8);
    const QByteArray notEffects[] = {QByteArray(),
                                     QByteArray("ID3\x03\0\0\0\0\0\0", 10) + QByteArray(3000, '\xFB'),
                                     QByteArray("OggS") + QByteArray(500, 'x'), wrongFormat, noData};
    for (const QByteArray& bytes : notEffects) {
        ASSERT_TRUE(player->play(waveFixture(1.0)));
        EXPECT_FALSE(player->play(bytes));
        EXPECT_FALSE(Mix_Playing(0));
    }
}

} // namespace
} // namespace tz::test
