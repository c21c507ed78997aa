// The update window carries no colours of its own: when it opens it takes the look of the board it
// shows over (the main board's, then the puzzle board's when that is loaded, so the puzzle board's
// wins). This works out that look from what the board shows; the window applies it.
#pragma once

#include "platform/Random.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tz::scenery
{

// What the dressing reads from a board (the same controls on both boards).
struct BoardLook {
    QString family;               // the scenery's family name, "Blue" ... (tag of ImgBtnChoice)
    QString buttonPicture;        // ImgBtnChoice's picture
    QString barPicture;           // ImgBottom's picture
    QColor titleColour;           // LblPeriodTtl's text colour
    QColor panelColour;           // FrameTazzle's background
    QString playFace;             // ImgBegin's picture
    QColor playCaption;           // LblBegin's text colour
    QColor textColour;            // LblColorChoice's text colour
    QColor accentColour;          // LblColorChoice's background
    QString tubeName;             // PicTube1's tag, "TUBEBLU1" ...
    bool tubesCrossTiled = false; // ImgTube2's tag is "Xtiled"
};

// What the whole game shares at that moment.
struct SharedLook {
    bool tubesPrepared = false; // the start-up rotation has made the tube pictures
    int buttonVariant = 0;      // the last scenery's saved draws (n and t)
    int tubeVariant = 0;
    // The last back a scenery change chose on this board's side, when it can be read (the puzzle
    // board's only while its picture chooser is loaded).
    std::optional<QString> lastBack;
};

struct UpdateLook {
    QString closePicture;        // always the library's plain close picture
    QString iconPicture;         // ImgRedPyer
    QString titleBar;            // ImgTop
    QColor titleColour;          // LblPeriodTtl
    QColor lineColour;           // Line1 to Line5
    QString buttonFace;          // ImgUpdater
    QColor buttonCaption;        // LblUpdater
    bool tubeBackground = false; // ImgBack (and ImgBack1, ImgBack2) take the tube tile, else the board back
    QString iconTag;             // "Tubes" with the tube tile, else empty
    // The colour of every message label; nothing when the dressing leaves it as it was.
    std::optional<QColor> messageColour;
    QString smileyPicture; // "ImgHRA(v)" or "ImgHRABL(v)"
};

// The look the window takes from board b. Draws: the background (1..6) when the tubes are prepared,
// then the smiley's set (1..4) and its element.
UpdateLook dressUpdateWindow(const BoardLook& b, const SharedLook& shared, Random& random);

// The message colour over the tube tile, from the scenery's tube: nothing where the tube's rows
// leave it unchanged. titleAndButtonWhite is set when the title and the button caption turn white.
std::optional<QColor> tubeMessageColour(const BoardLook& b, int buttonVariant, int tubeVariant,
                                        bool* titleAndButtonWhite = nullptr);

} // namespace tz::scenery
