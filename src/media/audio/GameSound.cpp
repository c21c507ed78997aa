#include "media/audio/GameSound.h"

namespace tz {

std::unique_ptr<SoundBoard> createGameSoundBoard(Random& random, Clock&)
{
    return std::make_unique<SoundBoard>(random);
}

}  // namespace tz
