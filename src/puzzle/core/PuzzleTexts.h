// Texts of a puzzle being made ready: the jigsaw progress line and the ready messages.
#pragma once

#include "PuzzleGrid.h"

#include <QString>

namespace tz
{

// "Preparing JigSaw 37 %" after piece k of n.
QString jigsawProgressText(qint16 languageFlag, int k, int n);

// The message line once the pieces are ready; m is the draw 1..10, pieceCount the N it names.
QString readyMessage(qint16 languageFlag, CutKind game, int m, int pieceCount);

} // namespace tz
