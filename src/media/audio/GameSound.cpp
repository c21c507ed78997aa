#include "media/audio/GameSound.h"

namespace tz {

std::unique_ptr<SoundBoard> createGameSoundBoard(Random& random)
{
    return std::make_unique<SoundBoard>(random);
}

}  // namespace tz
