// The board image behind the boxes of a match board and its tube frame: what the image shows,
// how large it is, how thick the frame is and which frame picture it takes, and the level
// announcement that follows every board change.
#pragma once

#include "platform/Random.h"

#include <QRect>
#include <QString>

namespace tz::scenery
{

enum class ImageSource { Back, Tubes, Photo };
enum class ImageMode { None, One, Two, Three };

QString modeName(ImageMode m); // "One", "Two", "Three", "" for none

// Draws what the board image shows. tubesPrepared: the rotated tube pictures exist; xtiled: the
// scenery's back is its exit picture and the tubes span the boxes frame.
ImageSource chooseImageSource(Random& random, bool tubesPrepared, bool xtiled);
// Draws the mode; large boxes on the higher levels draw again from a shorter list.
ImageMode chooseImageMode(Random& random, bool photo, int boxSize, int boardLevel);
// The photograph's number (1..43): a few of the collection never serve as board image.
int choosePhoto(Random& random);
// The margin around the boxes in mode "Two" (twips).
int chooseMargin(Random& random, int boxSize, int boardLevel);

// The boxes' area as the board gives it (twips, inside the boxes frame).
struct BoxArea {
    QRect firstBox; // the first box's place and size
    int boxWidth = 0, boxHeight = 0;
    int gap = 0;
    bool separated = false; // boxes stand apart by the gap
    int perSide = 3;        // BoardLevel + 2
    QSize frame;            // the boxes frame's size
};
QRect boxesRect(const BoxArea& a, bool useFirstBoxSize);
QRect imageRect(ImageMode m, const BoxArea& a, int margin);

// The frame's thickness from the board image's width (0 draws the frame on the image's edge).
int frameThickness(int imageWidthTw);

// The frame picture for the face's colour name and the frame's size class (draw 1..6).
QString framePicture(const QString& faceColour, bool bigger, int draw);

// "Level 3 ready now. ..." in the player's language; tazzle: TAZZLE, else PAIRS.
QString levelAnnouncement(bool tazzle, int level, int neededPoints, bool french);

} // namespace tz::scenery
