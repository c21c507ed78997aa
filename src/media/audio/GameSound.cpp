// Choosing the players for the machine the game runs on.
#include "media/audio/GameSound.h"

#include "media/audio/AudioDevice.h"
#include "media/audio/FluidSequencer.h"
#include "media/audio/MixEffectPlayer.h"
#include "media/audio/Soundfont.h"

namespace tz
{

// Each path returns a board: with no audio device, the board with no players at all; otherwise an
// effect player on the device together with the FluidSynth sequencer or, when that cannot be had,
// a silent sequencer that keeps time on the clock.
std::unique_ptr<SoundBoard> createGameSoundBoard(Random& random, Clock& clock)
{
    std::shared_ptr<AudioDevice> device = AudioDevice::open();
    if (!device)
        return std::make_unique<SoundBoard>(random, clock);

    QString why;
    std::unique_ptr<Sequencer> music;
    const SoundfontSearch soundfont = findSoundfont();
    // When no soundfont is found, why lists every folder searched and create() is not called; when
    // create() fails, it writes its own reason into why, so the report always names a cause.
    if (soundfont.found.isEmpty())
        why = QStringLiteral("no General MIDI soundfont in %1; a package such as fluid-soundfont-gm or "
                             "timgm6mb-soundfont brings one")
                  .arg(soundfont.lookedIn.join(QStringLiteral(", ")));
    else
        music = FluidSequencer::create(device->sampleRate(), soundfont.found, device, &why);
    if (!music) {
        AudioDevice::reportOff(QStringLiteral("music is off (%1)").arg(why));
        music = std::make_unique<SilentSequencer>(clock);
    }
    return std::make_unique<SoundBoard>(random, clock, std::make_unique<MixEffectPlayer>(device),
                                        std::move(music));
}

} // namespace tz
