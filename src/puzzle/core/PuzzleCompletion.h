// The end of a puzzle: the congratulation and its label size, the message line, the sound, the
// finished picture's size in the play frame, and the name the picture is saved under.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace tz
{

struct Congratulation {
    QString text;
    QSize twips;  // the label's size on the board
    QSize pixels; // its size on the play surface, measured in pixels
};
// t is the draw 1..6.
Congratulation congratulation(qint16 languageFlag, int t);

// The message line after a completed puzzle; v is the draw 1..6. A built-in picture can be saved,
// the player's own cannot.
QString completionMessage(qint16 languageFlag, int v, bool builtInPicture);

// The effect of the end of a puzzle; u is the draw 1..4.
QString completionSound(int u);

// The finished picture in the board's play frame (twips): shrunk to fit with its proportions kept
// when it is larger, as it is otherwise.
QSize finishedPictureSize(QSize pictureTwips, QSize frameTwips);

// The save dialog's proposed name: the picture's title + ".png", or empty.
QString proposedSaveName(const QString& title);
// The file actually written and its kind: a name ending in ".png", ".bmp", ".jpg" or ".jpeg" (in any
// case) is written in that kind; any other name gets ".png" added. An empty name saves nothing.
struct SavedPictureName {
    QString path;
    QByteArray format; // "PNG", "BMP" or "JPEG"
    bool operator==(const SavedPictureName&) const = default;
};
std::optional<SavedPictureName> savedPictureName(const QString& chosen);

} // namespace tz
