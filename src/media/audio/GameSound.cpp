// Choosing the players for the machine the game runs on.
#include "media/audio/GameSound.h"

#include "media/audio/AudioDevice.h"
#include "media/audio/FluidSequencer.h"
#include "media/audio/MixEffectPlayer.h"

namespace tz
{

std::unique_ptr<SoundBoard> createGameSoundBoard(Random& random, Clock& clock)
{
    std::shared_ptr<AudioDevice> device = AudioDevice::open();
    if (!device)
        return std::make_unique<SoundBoard>(random, clock);

    QString why;
    std::unique_ptr<Sequencer> music = FluidSequencer::create(
        device->sampleRate(), QString::fromLatin1(FluidSequencer::kSoundfont), device, &why);
    if (!music) {
        AudioDevice::reportOff(QStringLiteral("music is off (%1)").arg(why));
        music = std::make_unique<SilentSequencer>(clock);
    }
    return std::make_unique<SoundBoard>(random, clock, std::make_unique<MixEffectPlayer>(device),
                                        std::move(music));
}

} // namespace tz
