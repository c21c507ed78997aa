// What the board does when a puzzle ends: the Scrambler's points, the title, the effect, the
// congratulation and the message line, drawn in the order the board draws them; and saving the
// finished picture as a bitmap file, with the answers a failed save gives.
#pragma once

#include "PuzzleBoardRules.h"
#include "PuzzleCompletion.h"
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

// The save dialog of the finished picture: its title, its list of file types ("All Image
// Files|*.Bmp;...|"), and the name it proposes.
struct SavePictureDialog {
    QString title;
    QString filter;
    QString proposedName;
};
SavePictureDialog savePictureDialog(qint16 languageFlag, const QString& pictureTitle);

// Writing the finished picture under the name the player chose (".bmp" added unless it ends so).
// The file is written whole or not at all: a failed write leaves nothing half-written under the
// name, and an existing file of the name is never replaced unless the player chose that very name
// (and so was asked about it by the dialog).
struct SaveOutcome {
    enum class Kind {
        Cancelled,     // no name chosen: nothing is written and nothing said
        Saved,         // the picture is in the file
        AlreadyExists, // a file of that name exists and could not be replaced
        Failed         // any other failure: the error number and its description
    };
    Kind kind = Kind::Cancelled;
    QString path; // the file meant
    int errorNumber = 0;
    QString errorText;
};
SaveOutcome savePuzzlePicture(const QImage& picture, const std::optional<QString>& chosen);

// The message box of a failed save: its title and text; nothing for a save that did not fail.
struct SaveFailureMessage {
    QString title;
    QString text;
};
std::optional<SaveFailureMessage> saveFailureMessage(qint16 languageFlag, const SaveOutcome& outcome);

} // namespace tz
