// Makes the game's SoundBoard with the real players: effects through SDL2_mixer, tunes through
// FluidSynth on the same device. Without an audio device the board works the same and stays
// silent; without the soundfont the effects still sound and the music keeps silent time.
#pragma once

#include "media/SoundBoard.h"
#include "platform/Clock.h"

#include <memory>

namespace tz
{
// The clock drives the player's periodic status check (real in the game, virtual in tests).
std::unique_ptr<SoundBoard> createGameSoundBoard(Random& random, Clock& clock);
} // namespace tz
