// The silent effect player: checks the RIFF/WAVE frame of an effect and plays nothing.
#include "media/EffectPlayer.h"

namespace tz
{

bool looksLikeWave(const QByteArray& bytes)
{
    return bytes.size() > 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

bool SilentEffectPlayer::play(const QByteArray& wave)
{
    return looksLikeWave(wave);
}

} // namespace tz
