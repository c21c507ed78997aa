// The seven colour families of the sceneries and what each draw of a family dresses a board with:
// the bar, button picture, colours, box face, tube and board back. Every board (the main board,
// the puzzle board) reads the same tables; only where it keeps the results differs.
#pragma once

#include "platform/Random.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tz::scenery
{

enum class Family { White, Orange, Gold, Pink, Purple, Green, Blue };

QString familyName(Family f);
std::optional<Family> familyFromName(const QString& name);

// The five variant draws, 1-based, in the order they are drawn.
struct Variants {
    int bar = 1;
    int button = 1;
    int face = 1;
    int tube = 1;
    int back = 1;
    bool operator==(const Variants&) const = default;
};

struct VariantRanges {
    int bar, button, face, tube, back;
};
VariantRanges variantRanges(Family f);

// Where a family draw comes from: the Sceneries command (1..36) or the start-up draw (1..116).
enum class FamilyDraw { Sceneries, StartUp };
Family familyForDraw(FamilyDraw table, int g);
Family drawFamily(Random& random, FamilyDraw table);

// Draws the five variants with the family's ranges; BackVariant's range grows by one once the
// start window has been left and the Sceneries command draws afresh.
Variants drawVariants(Random& random, Family f, bool backRangeEnlarged);

// Bar code (1..13) -> the horizontal bar picture of the library ("ImgBarBlu1" ...).
QString barPicture(int barCode);

// Everything one draw dresses a board with.
struct Dress {
    Family family = Family::Blue;
    int barCode = 1;
    QString buttonPicture; // ImgBlubig1 ...
    QColor textColour;
    QColor accentColour;
    QColor panelColour;
    QString exitName;    // EXITBLU1 ...
    QString facePicture; // ImgSqBlu1 ...
    QString faceColour;  // "Blue", "Silver" ...
    bool roundFace = false;
    QString tubeName; // TUBEBLU1 ...
    QString backName; // BCK... or the exit name
    bool backIsExit() const { return backName == exitName; }
};

// Looks the draws up in the family's tables. With exitSubstitution (a full dressing) a BackVariant
// above the family's exit threshold takes the exit picture as back; the start-up draw has none.
Dress dressFor(Family f, const Variants& v, bool exitSubstitution = true);
int exitThreshold(Family f);

// The colour of the window title (and, before the start window is left, of the year label on the
// about panel): the accent colour save for a few bar and button pairings that read better lighter.
QColor titleColour(const Dress& d, int buttonVariant, bool titleLabel);

// Outlines of the side panels and the panels' colour.
struct PanelColours {
    QColor outlines;
    QColor panels;
};
PanelColours panelColours(const Dress& d, int buttonVariant);

// A new box face within the family ("Image Backs").
struct BoxFace {
    QString picture; // "ImgSqChr", "ImgBtnz(64)" ...
    QString colour;
    bool round = false;
    bool isButtonFace() const { return picture.startsWith(QLatin1String("ImgBtnz")); }
};
int boxFaceCount(Family f);
BoxFace boxFaceFor(Family f, int draw);

// The panel button scheme of a main window's very first board set-up, before any scenery has
// dressed it: one of 20 button pictures with the text colour that reads on it (draw 1..20).
struct ButtonScheme {
    QString buttonPicture; // ImgBlubig1 ...
    QColor textColour;
};
constexpr int ButtonSchemeCount = 20;
ButtonScheme buttonScheme(int draw);

// The centre plate and boxes frame after "Image Backs" with a square face (draw 1..6).
enum class PlateColour { White, Accent, Text };
PlateColour squareFacePlate(int draw);

} // namespace tz::scenery
