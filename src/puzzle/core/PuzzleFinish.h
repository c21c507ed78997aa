// What the board does when a puzzle ends: the Scrambler's points, the title, the effect, the
// congratulation and the message line, drawn in the order the board draws them; and saving the
// finished picture as a PNG, BMP or JPEG file, with the answers a failed save gives.
#pragma once

#include "PuzzleBoardRules.h"
#include "PuzzleCompletion.h"
#include "platform/FileWriter.h"
#include "platform/Random.h"

#include <QImage>
#include <QString>
#include <optional>

namespace tz
{

struct PuzzleFinishInput {
    qint16 languageFlag = 0;
    PuzzleGame game = PuzzleGame::Mixer; // a jigsaw is a Mixer cut in shapes
    bool bigLayout = false;              // played on the play surface beside the narrowed board
    bool completed = true;               // false: the puzzle was cancelled, only the board is reset
    bool builtInPicture = true;          // a library picture, which can be saved
    int pieceCount = 0;
    int moveCount = 0; // the Scrambler's moves when its last cell was solved
};

struct PuzzleFinishPlan {
    QString boardTitle;
    QString sound; // "ZelEndT1" or "ZelFO2Crwd"
    // "38  Puzzle Points  38": only for a Scrambler solved after at least one move.
    std::optional<QString> pointsNotice;
    // Only for a completed puzzle: the congratulation over the play frame, the message line and
    // the game-state line ("Complete").
    std::optional<Congratulation> congratulation;
    QString message;
    QString gameState;
};

// Draws, in order: the effect (1..4), then for a completed puzzle the congratulation (1..6) and
// the message line (1..6).
PuzzleFinishPlan planPuzzleFinish(const PuzzleFinishInput& in, Random& random);

// The save dialog of the finished picture: its title, its list of file types ("PNG Image
// (*.png)|*.png|...|", PNG first, the kind a name without one gets), the name it proposes, and the
// folder it opens in: the player's Pictures folder, else the home folder.
struct SavePictureDialog {
    QString title;
    QString filter;
    QString proposedName;
    QString startFolder;
};
SavePictureDialog savePictureDialog(qint16 languageFlag, const QString& pictureTitle);

// Writing the finished picture under the name the player chose (".png" added unless it names one
// of the kinds offered), through the game's file writer: the file is written whole or not at all,
// and an old file of the name stays when the write fails. A file under the longer name was never
// asked about by the dialog and is never replaced.
struct SaveOutcome {
    enum class Kind {
        Cancelled,     // no name chosen: nothing is written and nothing said
        Saved,         // the picture is in the file
        AlreadyExists, // the name with ".png" added is taken, and the dialog never asked about it
        Failed         // the file could not be written: why says the cause
    };
    Kind kind = Kind::Cancelled;
    QString path; // the file meant
    WriteResult why;
};
SaveOutcome savePuzzlePicture(const QImage& picture, const std::optional<QString>& chosen,
                              FileWriter& writer);

// The message box of a failed save: its title and text; nothing for a save that did not fail.
struct SaveFailureMessage {
    QString title;
    QString text;
};
std::optional<SaveFailureMessage> saveFailureMessage(qint16 languageFlag, const SaveOutcome& outcome);

} // namespace tz
