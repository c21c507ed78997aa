// Makes the game's SoundBoard with the real players: effects through SDL2_mixer, tunes through
// FluidSynth. Without an audio device the board works the same and stays silent.
#pragma once

#include "media/SoundBoard.h"

#include <memory>

namespace tz {
std::unique_ptr<SoundBoard> createGameSoundBoard(Random& random);
}
