// The screen backdrop behind a game window: which picture is tiled over the screen, which
// pictures the 24 decorations show, and where the decorations go in the margins around the game
// window. Decorations 1-7 are the top row, 8-14 the bottom row, 15-19 the left column and 20-24
// the right column, in every layout.
#pragma once

#include "platform/Random.h"
#include "scenery/core/SceneryTables.h"

#include <QString>
#include <QVector>
#include <array>

namespace tz::scenery
{

// The state a board keeps for its backdrop between choices.
struct BackdropState {
    QString sourceMarker; // "BacksNoTile", "BacksTiled", a square's name or empty
    QString cornerMode =
        QStringLiteral("Fresh"); // "Fresh" until the first choice, "no1"/"no2" while arranging
    QString resetRequest;        // "resetnow" or empty
};

struct BackdropInputs {
    Family family = Family::Blue;
    bool roundFace = false;
    QString faceColour;    // "Pink", "Blue" ...
    QString ownFaceSquare; // the board's own face square; empty on the main board
    bool tubesPrepared = false;
    bool boardSurfaceHidden = false;
    int thumbnailCount = 42;  // 84 on the puzzle board
    bool stripLayout = false; // the puzzle board's strip layout with its play surface loaded
};

enum class HolderSource { Keep, Picture, PlainColour };

struct BackdropChoice {
    QString windowTag; // "Backs", "Tubes", "Form3Pix", "BacksNoTile", "BacksTiled"
    HolderSource holder = HolderSource::Keep;
    // "OPBsource", "ImgTube1", "ImgChxBack(3)", "ImgTubeOrng1", "ImgSqWht" ...
    QString holderPicture;
    QString decorationKind;  // "Buttons", "Backs", "Pix"
    int decorationSide = 32; // pixels
    QVector<int> thumbnails; // the 24 thumbnails of a "Pix" kind, in decoration order
    int layout = 1;          // 1..12
};

// Draws a new backdrop for a board (its random draws in the game's order). Updates the state.
BackdropChoice chooseBackdrop(Random& random, const BackdropInputs& in, BackdropState& state);

enum class LayoutAction { Hide, Arrange, Ring };
LayoutAction layoutAction(int layout);

struct Decoration {
    double left = 0, top = 0;
    double width = 32, height = 32;
    bool visible = false;
};
using Decorations = std::array<Decoration, 25>; // 1..24 used

struct ArrangeInputs {
    int screenWidth = 0, screenHeight = 0; // pixels
    int windowLeftTw = 0, windowTopTw = 0; // the game window's place, twips
    bool largeScreen = true;
};

// Lays the decorations out in the margins around the game window (their sizes are kept).
void arrange(Random& random, const ArrangeInputs& in, BackdropState& state, Decorations& d);
// Frames the whole screen with the decorations when the board surface is hidden.
void ring(int screenWidth, int screenHeight, Decorations& d);

} // namespace tz::scenery
