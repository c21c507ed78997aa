/*
 * Looks up what a colour family and its five 1-based variant draws dress a board with: bar code,
 * button picture and colours, face, tube, back, title and panel colours, box faces and the
 * first-set-up button schemes. Each lookup is a switch or a static table, and indexed tables clamp
 * the draw into their range, so out-of-range draws take the nearest end instead of reading past
 * the table. dressFor joins the lookups in a fixed order: the bar code is derived first because
 * the tube and back choices depend on it. The exit substitution is applied after the back lookup.
 */
#include "scenery/core/SceneryTables.h"

#include "platform/Colors.h"

#include <algorithm>
#include <initializer_list>

namespace tz::scenery
{

namespace
{

// Membership test used only by familyForDraw to match a draw against its listed values.
bool in(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

// The table strings are plain ASCII literals, so Latin-1 conversion gives the same text.
QString s(const char* text)
{
    return QString::fromLatin1(text);
}

// One row of a family's button table; dressFor copies the three colours and the exit name into the
// Dress unchanged.
struct Button {
    const char* picture;
    QColor text, accent, panel;
    const char* exit;
};

// Chooses by ButtonVariant n; any n not matched by a test falls into the family's last return, so
// White n 3 (and any n outside 1..2) gives ImgWhtbig, and Gold n 2 or 4 gives ImgGldbig2.
Button button(Family f, int n)
{
    switch (f) {
    case Family::White:
        if (n == 1)
            return {"ImgChrbig", QColor(128, 128, 128), QColor(139, 139, 139), QColor(231, 231, 231),
                    "EXITCHR"};
        if (n == 2)
            return {"ImgSlvrbig", QColor(128, 128, 128), QColor(156, 156, 156), QColor(249, 249, 249),
                    "EXITSLVR"};
        return {"ImgWhtbig", QColor(128, 128, 128), QColor(179, 176, 185), QColor(247, 254, 255), "EXITWHT"};
    case Family::Orange:
        if (n == 1)
            return {"ImgOrngbig1", QColor(255, 255, 192), QColor(211, 131, 58), QColor(253, 198, 142),
                    "EXITORNG1"};
        if (n == 2)
            return {"ImgOrngbig2", QColor(255, 255, 128), QColor(183, 88, 60), QColor(254, 157, 122),
                    "EXITORNG2"};
        return {"ImgOrngbig3", QColor(255, 255, 128), QColor(158, 70, 50), QColor(187, 89, 60), "EXITORNG3"};
    case Family::Gold:
        if (n == 1 || n == 3)
            return {"ImgGldbig1", QColor(255, 255, 128), QColor(147, 127, 56), QColor(178, 150, 67),
                    "EXITGLD1"};
        return {"ImgGldbig2", QColor(255, 255, 192), QColor(181, 155, 58), QColor(254, 231, 119), "EXITGLD2"};
    case Family::Pink:
        if (n == 1 || n == 4)
            return {"ImgPnkbig1", QColor(255, 224, 192), QColor(173, 82, 113), QColor(254, 154, 182),
                    "EXITPINK1"};
        return {"ImgPnkbig2", QColor(255, 255, 192), QColor(212, 98, 150), QColor(255, 175, 217),
                "EXITPINK2"};
    case Family::Purple:
        if (n == 1)
            return {"ImgPplbig1", QColor(255, 224, 192), QColor(151, 98, 154), QColor(236, 168, 217),
                    "EXITPPL1"};
        if (n == 2)
            return {"ImgPplbig2", QColor(255, 192, 255), QColor(127, 84, 140), QColor(188, 214, 249),
                    "EXITPPL2"};
        return {"ImgPplbig3", QColor(255, 255, 255), QColor(121, 139, 225), QColor(194, 212, 248),
                "EXITPPL3"};
    case Family::Green:
        if (n == 1 || n == 4)
            return {"ImgGrnbig1", QColor(192, 255, 192), QColor(79, 135, 72), QColor(162, 242, 143),
                    "EXITGRN1"};
        return {"ImgGrnbig2", QColor(0, 128, 0), QColor(101, 175, 90), QColor(162, 242, 143), "EXITGRN2"};
    case Family::Blue:
        switch (n) {
        case 1:
            return {"ImgBlubig1", QColor(192, 255, 255), QColor(62, 126, 252), QColor(130, 203, 255),
                    "EXITBLU1"};
        case 2:
            return {"ImgBlubig2", QColor(255, 255, 255), QColor(75, 164, 204), QColor(98, 217, 255),
                    "EXITBLU2"};
        case 3:
            return {"ImgBlubig3", QColor(192, 255, 255), QColor(72, 141, 183), QColor(108, 193, 250),
                    "EXITBLU3"};
        case 4:
            return {"ImgBlubig4", QColor(128, 128, 128), QColor(125, 179, 249), QColor(138, 211, 252),
                    "EXITBLU4"};
        default:
            return {"ImgBlubig5", QColor(192, 255, 255), QColor(69, 130, 210), QColor(128, 191, 255),
                    "EXITBLU5"};
        }
    }
    return {};
}

// Derives the bar code (1..13, the index into barPicture) from BarVariant b and, for Orange and
// Purple, ButtonVariant n. Example: Orange b 3 gives 6 with n 1 and 7 with n 2; Blue gives 1 or 2
// for b 1 or 2 and 12 otherwise.
int barCodeFor(Family f, int b, int n)
{
    switch (f) {
    case Family::White:
        return b <= 2 ? 12 : 13;
    case Family::Orange:
        if (n == 1)
            return b <= 2 ? 5 : 6;
        return b <= 2 ? 6 : 7;
    case Family::Gold:
        return b <= 2 ? 3 : 4;
    case Family::Pink:
        return b <= 3 ? 8 : 13;
    case Family::Purple:
        if (n <= 2)
            return b <= 2 ? 8 : 9;
        return b <= 2 ? 10 : 12;
    case Family::Green:
        return b <= 3 ? 11 : 13;
    case Family::Blue:
        return b == 1 ? 1 : b == 2 ? 2 : 12;
    }
    return 1;
}

// One face choice: the picture, the colour name stored in Dress::faceColour, and whether the face
// is round.
struct Face {
    const char* picture;
    const char* colour;
    bool round;
};

// Chooses by FaceVariant; Orange and Purple also look at ButtonVariant n. Example: Orange face 1
// is ImgSqOrng only for n 1 and ImgSqTang otherwise; Purple face 2 is ImgRoundPink for n up to 2,
// ImgRoundBlu2 above.
Face faceFor(Family f, int face, int n)
{
    switch (f) {
    case Family::White: {
        static const Face t[] = {{"ImgSqChr", "Silver", false},
                                 {"ImgSqSlvr", "Silver", false},
                                 {"ImgSqWht", "White", false},
                                 {"ImgRoundWht", "White", true},
                                 {"ImgRoundRuby", "Red", true}};
        // Clamping maps the draw onto the five rows, so face 0 reads row 1 and face 7 reads row 5.
        return t[std::clamp(face, 1, 5) - 1];
    }
    case Family::Orange:
        if (face == 1)
            return n == 1 ? Face{"ImgSqOrng", "Orange", false} : Face{"ImgSqTang", "Orange", false};
        if (face == 2)
            return {"ImgSqSlvr", "Silver", false};
        if (face == 3)
            return {"ImgSqWht", "White", false};
        return {"ImgRoundWht", "White", true};
    case Family::Gold:
        if (face == 1)
            return {"ImgSqGold", "Gold", false};
        if (face == 2)
            return {"ImgRoundGld1", "Gold", true};
        return {"ImgRoundGld2", "Gold", true};
    case Family::Pink: {
        static const Face t[] = {{"ImgSqPnk", "Pink", false},
                                 {"ImgSqWht", "White", false},
                                 {"ImgRoundPink", "Pink", true},
                                 {"ImgRoundWht", "White", true}};
        return t[std::clamp(face, 1, 4) - 1];
    }
    case Family::Purple:
        if (face == 1)
            return n <= 2 ? Face{"ImgSqPnk", "Pink", false} : Face{"ImgSqPpl", "Purple", false};
        if (face == 2)
            return n <= 2 ? Face{"ImgRoundPink", "Pink", true} : Face{"ImgRoundBlu2", "Blue", true};
        if (face == 3)
            return {"ImgSqWht", "White", false};
        return {"ImgRoundWht", "White", true};
    case Family::Green:
        if (face == 1)
            return {"ImgSqGrn", "Green", false};
        if (face == 2)
            return {"ImgSqWht", "White", false};
        return {"ImgRoundWht", "White", true};
    case Family::Blue: {
        static const Face t[] = {{"ImgSqBlu1", "Blue", false},   {"ImgSqBlu2", "Blue", false},
                                 {"ImgSqBlu3", "Blue", false},   {"ImgSqBlu4", "Blue", false},
                                 {"ImgSqChr", "Silver", false},  {"ImgSqSlvr", "Silver", false},
                                 {"ImgSqWht", "White", false},   {"ImgRoundBlu1", "Blue", true},
                                 {"ImgRoundBlu2", "Blue", true}, {"ImgRoundWht", "White", true}};
        // Blue's face range is 10 (variantRanges), matching the ten rows here.
        return t[std::clamp(face, 1, 10) - 1];
    }
    }
    return {"ImgSqWht", "White", false};
}

// Chooses the tube by TubeVariant t and the bar code from barCodeFor. For Orange the t 3 and t >=
// 4 tests come first, so bar code 7 only turns t 1 or 2 into TUBEORNG3.
const char* tubeFor(Family f, int t, int bar)
{
    switch (f) {
    case Family::White:
        return t == 1 ? "TUBESLVR" : t == 2 ? "TUBEWHT1" : "TUBEWHT2";
    case Family::Orange:
        if (t == 3)
            return "TUBESLVR";
        if (t >= 4)
            return "TUBEWHT2";
        if (bar == 7)
            return "TUBEORNG3";
        return t == 1 ? "TUBEORNG1" : "TUBEORNG2";
    case Family::Gold:
        return t <= 2 ? "TUBEGLD1" : "TUBEGLD2";
    case Family::Pink:
        return t <= 3 ? "TUBEPINK" : t == 4 ? "TUBESLVR" : "TUBEWHT2";
    case Family::Purple:
        // Purple bar codes 8 and 9 come from ButtonVariant up to 2, 10 and 12 from higher ones
        // (see barCodeFor).
        if (bar == 8 || bar == 9)
            return t <= 2 ? "TUBEPPL1" : "TUBESLVR";
        if (bar == 10)
            return t == 1 ? "TUBESLVR" : "TUBEPPL2";
        return t <= 2 ? "TUBESLVR" : "TUBEWHT1";
    case Family::Green:
        return t <= 2 ? "TUBEGRN1" : "TUBEGRN2";
    case Family::Blue:
        return t == 1 ? "TUBEBLU1" : t == 2 ? "TUBEBLU2" : "TUBEWHT1";
    }
    return "TUBESLVR";
}

// The back for BackVariant k within the family's own range; the exit substitution comes after.
const char* backFor(Family f, int k, int bar)
{
    // k may be one above the family's back range when drawVariants enlarges it, so each family's
    // last branch also catches that extra draw. Example: White k 4 gives BCKSLVR5, which dressFor
    // then replaces with the exit name, since 4 is above White's threshold of 3.
    switch (f) {
    case Family::White:
        return k <= 1 ? "BCKSLVR1" : k == 2 ? "BCKSLVR3" : "BCKSLVR5";
    case Family::Orange:
        if (bar == 7)
            return k <= 3 ? "BCKRED1" : "BCKRED3";
        if (k == 1 || k == 4)
            return "BCKORNG1";
        if (k == 2 || k == 6)
            return "BCKORNG2";
        return "BCKRED2";
    case Family::Gold:
        return k <= 1 ? "BCKGLD2" : k == 2 ? "BCKGLD3" : "BCKGLD4";
    case Family::Pink:
        if (k == 1 || k == 3)
            return "BCKPINK1";
        if (k == 4)
            return "BCKSLVR2";
        return "BCKPPL2";
    case Family::Purple:
        if (bar == 8 || bar == 9)
            return k <= 2 ? "BCKPINK1" : "BCKPPL2";
        return k <= 2 ? "BCKPPL1" : "BCKPPL4";
    case Family::Green:
        if (k == 1 || k == 3)
            return "BCKGRN3";
        if (k == 2 || k == 5)
            return "BCKGRN4";
        // Green k 4 or 6 (and the enlarged 7) land here, taking BCKGRN2 only with bar code 11,
        // which barCodeFor gives for BarVariant up to 3.
        return bar == 11 ? "BCKGRN2" : "BCKSLVR5";
    case Family::Blue:
        if (k >= 1 && k <= 4) {
            static const char* const t[] = {"BCKBLU1", "BCKBLU2", "BCKBLU3", "BCKBLU4"};
            return t[k - 1];
        }
        if (k == 5)
            return "BCKSLVR5";
        // Blue k 6, or the enlarged 7, becomes BCKGRN1 with bar code 1 and BCKPPL4 otherwise.
        return bar == 1 ? "BCKGRN1" : "BCKPPL4";
    }
    return "BCKSLVR5";
}

} // namespace

// These names are also the keys familyFromName matches against, so changing one changes what it
// accepts.
QString familyName(Family f)
{
    switch (f) {
    case Family::White:
        return s("White");
    case Family::Orange:
        return s("Orange");
    case Family::Gold:
        return s("Gold");
    case Family::Pink:
        return s("Pink");
    case Family::Purple:
        return s("Purple");
    case Family::Green:
        return s("Green");
    case Family::Blue:
        return s("Blue");
    }
    return {};
}

// Compares against each family's name with case-sensitive QString equality; any other text,
// including an empty one, gives nullopt.
std::optional<Family> familyFromName(const QString& name)
{
    for (Family f : {Family::White, Family::Orange, Family::Gold, Family::Pink, Family::Purple, Family::Green,
                     Family::Blue})
        if (familyName(f) == name)
            return f;
    return std::nullopt;
}

// Values follow the VariantRanges field order: bar, button, face, tube, back. Each must agree with
// the lookups above, for example Blue's face range of 10 matching faceFor's ten rows.
VariantRanges variantRanges(Family f)
{
    switch (f) {
    case Family::White:
        return {4, 3, 5, 3, 3};
    case Family::Orange:
        return {4, 3, 4, 4, 6};
    case Family::Gold:
        return {4, 4, 3, 4, 3};
    case Family::Pink:
        return {5, 4, 4, 5, 5};
    case Family::Purple:
        return {4, 3, 4, 4, 4};
    case Family::Green:
        return {5, 4, 3, 4, 6};
    case Family::Blue:
        return {3, 5, 10, 3, 6};
    }
    return {1, 1, 1, 1, 1};
}

// For every family but Green the threshold equals its back range, so only the extra draw of an
// enlarged range passes it. Green's 5 is one below its range of 6, so its draw 6 passes too.
int exitThreshold(Family f)
{
    switch (f) {
    case Family::White:
        return 3;
    case Family::Orange:
        return 6;
    case Family::Gold:
        return 3;
    case Family::Pink:
        return 5;
    case Family::Purple:
        return 4;
    case Family::Green:
        return 5;
    case Family::Blue:
        return 6;
    }
    return 0;
}

// Tests the lists in order and returns the first match; any value in none of the lists, including
// one out of range, is Blue. The first five values of each start-up list are the Sceneries list,
// so a low draw such as 14 is White in both tables.
Family familyForDraw(FamilyDraw table, int g)
{
    if (table == FamilyDraw::Sceneries) {
        if (in(g, {1, 14, 21, 24, 32}))
            return Family::White;
        if (in(g, {2, 12, 20, 22, 31}))
            return Family::Orange;
        if (in(g, {3, 13, 15, 27, 35}))
            return Family::Gold;
        if (in(g, {4, 8, 19, 23, 29}))
            return Family::Pink;
        if (in(g, {5, 9, 16, 26, 34}))
            return Family::Purple;
        if (in(g, {6, 11, 17, 28, 33}))
            return Family::Green;
        return Family::Blue;
    }
    if (in(g, {1, 14, 21, 24, 32, 39, 47, 56, 61, 64, 77, 83, 86, 92, 99, 101}))
        return Family::White;
    if (in(g, {2, 12, 20, 22, 31, 42, 49, 54, 63, 68, 74, 82, 88, 95, 98, 102, 103, 106, 107}))
        return Family::Orange;
    if (in(g, {3, 13, 15, 27, 35, 40, 44, 53, 60, 65, 72, 81, 90}))
        return Family::Gold;
    if (in(g, {4, 8, 19, 23, 29, 38, 48, 50, 62, 70, 73, 84, 89, 91}))
        return Family::Pink;
    if (in(g, {5, 9, 16, 26, 34, 37, 45, 51, 59, 69, 76, 78, 87, 94, 97}))
        return Family::Purple;
    if (in(g, {6, 11, 17, 28, 33, 41, 46, 55, 57, 66, 75, 80}))
        return Family::Green;
    return Family::Blue;
}

Family drawFamily(Random& random, FamilyDraw table)
{
    // The bound passed to the draw is the table's size: 36 for the Sceneries command, 116 for
    // start-up.
    return familyForDraw(table, random.draw(table == FamilyDraw::Sceneries ? 36 : 116));
}

// The five draws happen in statement order (bar, button, face, tube, back), so reordering them
// changes which variants one random sequence produces.
Variants drawVariants(Random& random, Family f, bool backRangeEnlarged)
{
    const VariantRanges r = variantRanges(f);
    Variants v;
    v.bar = random.draw(r.bar);
    v.button = random.draw(r.button);
    v.face = random.draw(r.face);
    v.tube = random.draw(r.tube);
    // The enlargement touches only the back range, for example White's 3 becomes 4, which lets a
    // draw pass the exit threshold in dressFor.
    v.back = random.draw(r.back + (backRangeEnlarged ? 1 : 0));
    return v;
}

// Index order matches barCodeFor's codes: 1 and 2 Blue, 3 and 4 Gold, 5 to 7 Orange, 8 Pink, 9 and
// 10 Purple, 11 Green, 12 and 13 White. Codes outside 1..13 are clamped to the nearest end.
QString barPicture(int barCode)
{
    static const char* const names[] = {
        "ImgBarBlu1", "ImgBarBlu2", "ImgBarGold1", "ImgBarGold2", "ImgBarOrng1", "ImgBarOrng2", "ImgBarOrng3",
        "ImgBarPink", "ImgBarPpl1", "ImgBarPpl2",  "ImgBarGrn",   "ImgBarWht1",  "ImgBarWht2"};
    return s(names[std::clamp(barCode, 1, 13) - 1]);
}

Dress dressFor(Family f, const Variants& v, bool exitSubstitution)
{
    Dress d;
    d.family = f;
    // Computed before the tube and back because both lookups branch on the bar code.
    d.barCode = barCodeFor(f, v.bar, v.button);
    const Button b = button(f, v.button);
    d.buttonPicture = s(b.picture);
    d.textColour = b.text;
    d.accentColour = b.accent;
    d.panelColour = b.panel;
    d.exitName = s(b.exit);
    const Face face = faceFor(f, v.face, v.button);
    d.facePicture = s(face.picture);
    d.faceColour = s(face.colour);
    d.roundFace = face.round;
    d.tubeName = s(tubeFor(f, v.tube, d.barCode));
    d.backName = s(backFor(f, v.back, d.barCode));
    // Applied after the back lookup, so backIsExit becomes true exactly when the name was replaced
    // or already equal. Example: White with back 4 and button 1 gets the back name "EXITCHR".
    if (exitSubstitution && v.back > exitThreshold(f))
        d.backName = d.exitName;
    return d;
}

// The button variant is passed separately because Dress keeps only its looked-up results. Example:
// bar 2 with n 4 passes the first test unchanged and ends as (192,255,255); bar 9 with n 1 ends as
// (255,224,192) whatever titleLabel is.
QColor titleColour(const Dress& d, int buttonVariant, bool titleLabel)
{
    // Later rules win, as they are listed.
    const int bar = d.barCode;
    const int n = buttonVariant;
    QColor c = d.accentColour;
    if ((bar == 2 && n == 2) || (bar == 1 && n == 4) || bar == 10)
        c = Qt::white;
    if (titleLabel && n == 2 && bar == 9)
        c = Qt::white;
    if (bar == 7)
        c = QColor(255, 255, 128);
    if (bar == 2 && n == 4)
        c = QColor(192, 255, 255);
    if (d.family == Family::Pink && bar == 8 && (n == 2 || n == 3))
        c = QColor(255, 255, 192);
    if (bar == 9 && n == 1)
        c = QColor(255, 224, 192);
    return c;
}

PanelColours panelColours(const Dress& d, int buttonVariant)
{
    // White panels take the text colour; every other family takes its panel colour. Both then
    // start from these defaults before the exceptions below.
    PanelColours c{d.textColour, d.family == Family::White ? d.textColour : d.panelColour};
    if (d.family == Family::Blue && buttonVariant == 4)
        c.outlines = QColor(192, 255, 255);
    if (d.family == Family::White && d.barCode == 12 && buttonVariant == 1)
        c.outlines = Qt::white;
    // White has bar code 12 when BarVariant is up to 2; with button 2 this gives grey
    // (156,156,156) panels and outlines in the text colour (128,128,128).
    if (d.family == Family::White && d.barCode == 12 && buttonVariant == 2) {
        c.panels = QColor(156, 156, 156);
        c.outlines = d.textColour;
    }
    return c;
}

// Each count equals the row count of the family's table in boxFaceFor, so the clamp there stays
// inside the table.
int boxFaceCount(Family f)
{
    switch (f) {
    case Family::White:
        return 6;
    case Family::Orange:
        return 7;
    case Family::Gold:
        return 6;
    case Family::Pink:
        return 6;
    case Family::Purple:
        return 7;
    case Family::Green:
        return 5;
    case Family::Blue:
        return 12;
    }
    return 1;
}

BoxFace boxFaceFor(Family f, int draw)
{
    struct Row {
        const char* picture;
        const char* colour;
        bool round;
    };
    static const Row white[] = {{"ImgSqChr", "Silver", false},  {"ImgSqSlvr", "Silver", false},
                                {"ImgRoundRuby", "Red", true},  {"ImgSqWht", "White", false},
                                {"ImgRoundWht", "White", true}, {"ImgBtnz(64)", "White", false}};
    static const Row orange[] = {{"ImgSqSlvr", "Silver", false}, {"ImgSqWht", "White", false},
                                 {"ImgRoundWht", "White", true}, {"ImgSqOrng", "Orange", false},
                                 {"ImgSqTang", "Orange", false}, {"ImgBtnz(49)", "Orange", false},
                                 {"ImgBtnz(64)", "White", false}};
    static const Row gold[] = {{"ImgBtnz(4)", "Gold", false},  {"ImgBtnz(5)", "Gold", false},
                               {"ImgSqGold", "Gold", false},   {"ImgRoundGld1", "Gold", true},
                               {"ImgRoundGld2", "Gold", true}, {"ImgBtnz(39)", "Gold", false}};
    static const Row pink[] = {{"ImgSqWht", "White", false},   {"ImgRoundWht", "White", true},
                               {"ImgSqPnk", "Pink", false},    {"ImgRoundPink", "Pink", true},
                               {"ImgBtnz(54)", "Pink", false}, {"ImgBtnz(64)", "White", false}};
    static const Row purple[] = {{"ImgSqPnk", "Pink", false},     {"ImgRoundPink", "Pink", true},
                                 {"ImgRoundBlu2", "Blue", true},  {"ImgSqWht", "White", false},
                                 {"ImgRoundWht", "White", true},  {"ImgSqPpl", "Purple", false},
                                 {"ImgBtnz(59)", "Purple", false}};
    static const Row green[] = {{"ImgSqWht", "White", false},
                                {"ImgRoundWht", "White", true},
                                {"ImgSqGrn", "Green", false},
                                {"ImgBtnz(44)", "Green", false},
                                {"ImgBtnz(64)", "White", false}};
    static const Row blue[] = {
        {"ImgSqChr", "Silver", false},  {"ImgSqSlvr", "Silver", false}, {"ImgSqWht", "White", false},
        {"ImgRoundWht", "White", true}, {"ImgBtnz(3)", "Blue", false},  {"ImgSqBlu1", "Blue", false},
        {"ImgSqBlu2", "Blue", false},   {"ImgSqBlu3", "Blue", false},   {"ImgSqBlu4", "Blue", false},
        {"ImgRoundBlu1", "Blue", true}, {"ImgRoundBlu2", "Blue", true}, {"ImgBtnz(34)", "Blue", false}};
    // Starts on the Blue table so the pointer is set even if no case matches.
    const Row* rows = blue;
    switch (f) {
    case Family::White:
        rows = white;
        break;
    case Family::Orange:
        rows = orange;
        break;
    case Family::Gold:
        rows = gold;
        break;
    case Family::Pink:
        rows = pink;
        break;
    case Family::Purple:
        rows = purple;
        break;
    case Family::Green:
        rows = green;
        break;
    case Family::Blue:
        rows = blue;
        break;
    }
    // Draws outside 1..count are clamped; for example Green draw 9 reads its fifth row,
    // ImgBtnz(64).
    const Row& r = rows[std::clamp(draw, 1, boxFaceCount(f)) - 1];
    return {s(r.picture), s(r.colour), r.round};
}

// Supplies the twenty button schemes; each row pairs a button picture with the text colour that
// reads on it.
ButtonScheme buttonScheme(int draw)
{
    // Text colours as the forms store them, blue in the high byte.
    struct Row {
        const char* picture;
        quint32 text;
    };
    // Reading 0x00FFFFC0 with blue in the high byte gives blue 255, green 255, red 192, which is
    // QColor(192,255,255): the same text colour button() gives Blue button 1.
    static const Row rows[ButtonSchemeCount] = {
        {"ImgBlubig1", 0x00FFFFC0},  {"ImgBlubig2", 0x00FFFFFF},  {"ImgBlubig3", 0x00FFFFC0},
        {"ImgBlubig4", 0x00808080},  {"ImgBlubig5", 0x00FFFFC0},  {"ImgChrbig", 0x00808080},
        {"ImgSlvrbig", 0x00808080},  {"ImgOrngbig1", 0x00C0FFFF}, {"ImgOrngbig2", 0x0080FFFF},
        {"ImgOrngbig3", 0x0080FFFF}, {"ImgGldbig1", 0x0080FFFF},  {"ImgGldbig2", 0x00C0FFFF},
        {"ImgPnkbig1", 0x00C0E0FF},  {"ImgPnkbig2", 0x00C0FFFF},  {"ImgPplbig1", 0x00C0E0FF},
        {"ImgPplbig2", 0x00FFC0FF},  {"ImgPplbig3", 0x00FFFFFF},  {"ImgGrnbig1", 0x00C0FFC0},
        {"ImgGrnbig2", 0x00008000},  {"ImgWhtbig", 0x00808080},
    };
    // Draws outside 1..20 are clamped to the first or last scheme.
    const Row& r = rows[std::clamp(draw, 1, ButtonSchemeCount) - 1];
    return {s(r.picture), fromBgr(r.text)};
}

// Draws 2 and 3 give White, 1 and 5 Accent; 4, 6 and any other value give Text.
PlateColour squareFacePlate(int draw)
{
    if (draw == 2 || draw == 3)
        return PlateColour::White;
    if (draw == 1 || draw == 5)
        return PlateColour::Accent;
    return PlateColour::Text;
}

} // namespace tz::scenery
