// The game's 14 tunes and the draws that pick one: the music switch, a board's start button, the
// update window, and the next tune when one ends.
#pragma once

#include <QString>
#include <QStringList>

namespace tz
{

// The tunes in the order the music switch draws them (1 "menupre1m16s" ... 14 "midiinstr25s").
const QStringList& musicTunes();

// The music switch turned on: any of the 14, the one just heard included. draw14 is 1..14.
QString switchOnTune(int draw14);
// A board's start button: four tunes, each on two of eight draws. draw8 is 1..8.
QString startButtonTune(int draw8);
// The update window opening: two tunes when a newer version waits on the server, two others when
// the game is up to date. draw8 is 1..8.
QString updateWindowTune(bool newVersion, int draw8);
// The tune after the one that ended: each tune holds two of 28 draws. draw28 is 1..28.
QString nextTuneForDraw(int draw28);

} // namespace tz
