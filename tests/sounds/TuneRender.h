// The tunes as the game plays them: rendered offline through the game's own sequencer (its
// soundfont, rate, gain, voices and reverb), whole or with some tracks left silent, and measured
// by the broadcast loudness method.
#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

namespace tz::test
{

constexpr int kRenderRate = 22050;

// Interleaved stereo in -1..1, to the tune's last tick; empty when the tune does not play.
std::vector<float> renderAsTheGame(const QByteArray& midi);

// The same file with some notes silenced (their note-ons at velocity 0), chosen by their track and
// the tick they start at, so that a render hears only the others.
QByteArray withNotesSilent(const QByteArray& midi, const std::function<bool(int track, qint64 tick)>& silent);

// Loudness of a stereo render between two times (seconds), in LUFS: integrated over the span.
double integratedLoudness(const std::vector<float>& weighted, double fromSeconds, double toSeconds);

} // namespace tz::test
