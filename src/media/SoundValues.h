// The sound board's model values: the effect and tune asked for, the music request and context,
// and every sound request so far ("Sounds"). They answer once the sound side is open.
#pragma once

#include <functional>

namespace tz
{

class ModelValues;
class SoundBoard;

void addSoundValues(ModelValues& values, std::function<SoundBoard*()> board);

} // namespace tz
