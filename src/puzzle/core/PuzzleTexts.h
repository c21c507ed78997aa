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

// The board's title while it stands as a strip beside the play surface, by the game played there.
QString stripBoardTitle(qint16 languageFlag, CutKind game);

// The play surface's title before it is fitted: the picture's title, extended with the game and
// the number of pieces (Mixer and Scrambler), or the game and the number of pieces alone when the
// picture has no title. A jigsaw keeps the bare title (its pieces are added when they fit).
QString surfaceTitle(qint16 languageFlag, CutKind game, const QString& pictureTitle, int pieceCount);
// The jigsaw's title once its pieces are ready: the title with " 100 Pieces" added.
QString jigsawTitleWithPieces(qint16 languageFlag, const QString& title, int pieceCount);

} // namespace tz
