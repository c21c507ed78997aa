// The colour families: the family draws, the variant ranges and what each draw dresses with.
#include "scenery/core/SceneryTables.h"
#include "Draws.h"

#include <map>

using namespace tz::scenery;

TEST(FamilyDraw, EveryDrawOfBothTablesNamesAFamilyInTheRightShares)
{
    std::map<Family, int> sceneries, startup;
    // Every value of each table's range is walked: 1..36 for Sceneries and 1..116 for StartUp.
    for (int g = 1; g <= 36; ++g)
        ++sceneries[familyForDraw(FamilyDraw::Sceneries, g)];
    for (int g = 1; g <= 116; ++g)
        ++startup[familyForDraw(FamilyDraw::StartUp, g)];
    // Six families take 5 each and Blue takes 6, so 6·5 + 6 = 36 draws.
    EXPECT_EQ(sceneries, (std::map<Family, int>{{Family::White, 5},
                                                {Family::Orange, 5},
                                                {Family::Gold, 5},
                                                {Family::Pink, 5},
                                                {Family::Purple, 5},
                                                {Family::Green, 5},
                                                {Family::Blue, 6}}));
    // The shares sum to 116 (16+19+13+14+15+12+27), so every start-up draw names a family.
    EXPECT_EQ(startup, (std::map<Family, int>{{Family::White, 16},
                                              {Family::Orange, 19},
                                              {Family::Gold, 13},
                                              {Family::Pink, 14},
                                              {Family::Purple, 15},
                                              {Family::Green, 12},
                                              {Family::Blue, 27}}));
    // A few spot checks where the two tables differ in reach.
    EXPECT_EQ(familyForDraw(FamilyDraw::StartUp, 106), Family::Orange);
    // Draws 106 and 108 lie beyond the Sceneries range of 36, so only the start-up table reaches
    // them.
    EXPECT_EQ(familyForDraw(FamilyDraw::StartUp, 108), Family::Blue);
    // The last Sceneries draw goes to Blue, which is what gives Blue its sixth share.
    EXPECT_EQ(familyForDraw(FamilyDraw::Sceneries, 36), Family::Blue);
}

TEST(FamilyDraw, VariantsAreDrawnBarButtonFaceTubeBackWithTheFamilyRanges)
{
    struct Case {
        Family family;
        bool enlarged;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {Family::White, false, {4, 3, 5, 3, 3}},  {Family::Orange, false, {4, 3, 4, 4, 6}},
        {Family::Gold, false, {4, 4, 3, 4, 3}},   {Family::Pink, false, {5, 4, 4, 5, 5}},
        {Family::Purple, false, {4, 3, 4, 4, 4}}, {Family::Green, false, {5, 4, 3, 4, 6}},
        {Family::Blue, false, {3, 5, 10, 3, 6}},  {Family::Blue, true, {3, 5, 10, 3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(familyName(c.family).toStdString());
        // The scripted values 1, 2, 3, 1, 2 fit even the smallest range, 3, so Draws reports no
        // out-of-range value; the recorded ranges give the draw order bar, button, face, tube,
        // back.
        Draws r{1, 2, 3, 1, 2};
        const Variants v = drawVariants(r, c.family, c.enlarged);
        // Only Blue is shown enlarged: its back range grows from 6 to 7, and nothing else changes.
        EXPECT_EQ(r.ranges, c.ranges);
        // The drawn values come back unchanged, in the same order, as the Variants fields.
        EXPECT_EQ(v, (Variants{1, 2, 3, 1, 2}));
    }
}

TEST(FamilyTables, DrawsDressTheBoardAsTheFamilyTablesSay)
{
    struct Case {
        Family family;
        Variants v;
        int bar;
        const char* button;
        QColor text, accent, panel;
        const char* face;
        const char* faceColour;
        bool round;
        const char* tube;
        const char* back;
    };
    const Case cases[] = {
        {Family::White,
         {3, 2, 5, 2, 1},
         13,
         "ImgSlvrbig",
         {128, 128, 128},
         {156, 156, 156},
         {249, 249, 249},
         "ImgRoundRuby",
         "Red",
         true,
         "TUBEWHT1",
         "BCKSLVR1"},
        // Orange: the bar follows bar and button; the first face follows the button.
        {Family::Orange,
         {1, 1, 1, 2, 3},
         5,
         "ImgOrngbig1",
         {255, 255, 192},
         {211, 131, 58},
         {253, 198, 142},
         "ImgSqOrng",
         "Orange",
         false,
         "TUBEORNG2",
         "BCKRED2"},
        {Family::Orange,
         {3, 2, 1, 1, 5},
         7,
         "ImgOrngbig2",
         {255, 255, 128},
         {183, 88, 60},
         {254, 157, 122},
         "ImgSqTang",
         "Orange",
         false,
         "TUBEORNG3",
         "BCKRED3"},
        {Family::Gold,
         {3, 4, 2, 3, 3},
         4,
         "ImgGldbig2",
         {255, 255, 192},
         {181, 155, 58},
         {254, 231, 119},
         "ImgRoundGld1",
         "Gold",
         true,
         "TUBEGLD2",
         "BCKGLD4"},
        {Family::Pink,
         {4, 3, 3, 5, 4},
         13,
         "ImgPnkbig2",
         {255, 255, 192},
         {212, 98, 150},
         {255, 175, 217},
         "ImgRoundPink",
         "Pink",
         true,
         "TUBEWHT2",
         "BCKSLVR2"},
        // Purple: button 3 changes the bar, the faces and the backs.
        {Family::Purple,
         {1, 3, 2, 1, 3},
         10,
         "ImgPplbig3",
         {255, 255, 255},
         {121, 139, 225},
         {194, 212, 248},
         "ImgRoundBlu2",
         "Blue",
         true,
         "TUBESLVR",
         "BCKPPL4"},
        {Family::Purple,
         {3, 1, 1, 3, 1},
         9,
         "ImgPplbig1",
         {255, 224, 192},
         {151, 98, 154},
         {236, 168, 217},
         "ImgSqPnk",
         "Pink",
         false,
         "TUBESLVR",
         "BCKPINK1"},
        {Family::Green,
         {5, 2, 1, 4, 4},
         13,
         "ImgGrnbig2",
         {0, 128, 0},
         {101, 175, 90},
         {162, 242, 143},
         "ImgSqGrn",
         "Green",
         false,
         "TUBEGRN2",
         "BCKSLVR5"},
        {Family::Green,
         {1, 1, 3, 1, 4},
         11,
         "ImgGrnbig1",
         {192, 255, 192},
         {79, 135, 72},
         {162, 242, 143},
         "ImgRoundWht",
         "White",
         true,
         "TUBEGRN1",
         "BCKGRN2"},
        {Family::Blue,
         {1, 4, 9, 3, 6},
         1,
         "ImgBlubig4",
         {128, 128, 128},
         {125, 179, 249},
         {138, 211, 252},
         "ImgRoundBlu2",
         "Blue",
         true,
         "TUBEWHT1",
         "BCKGRN1"},
        {Family::Blue,
         {3, 5, 6, 2, 6},
         12,
         "ImgBlubig5",
         {192, 255, 255},
         {69, 130, 210},
         {128, 191, 255},
         "ImgSqSlvr",
         "Silver",
         false,
         "TUBEBLU2",
         "BCKPPL4"},
    };
    for (const Case& c : cases) {
        // Families with two rows differ in their bar variant (Orange 1/3, Purple 1/3, Green 5/1,
        // Blue 1/3), so the trace names the failing row.
        SCOPED_TRACE(familyName(c.family).toStdString() + " bar " + std::to_string(c.v.bar));
        // dressFor is given no third argument here, unlike the start-up call in the exit test
        // below.
        const Dress d = dressFor(c.family, c.v);
        EXPECT_EQ(d.barCode, c.bar);
        EXPECT_EQ(d.buttonPicture, QLatin1String(c.button));
        EXPECT_EQ(d.textColour, c.text);
        EXPECT_EQ(d.accentColour, c.accent);
        EXPECT_EQ(d.panelColour, c.panel);
        EXPECT_EQ(d.facePicture, QLatin1String(c.face));
        EXPECT_EQ(d.faceColour, QLatin1String(c.faceColour));
        EXPECT_EQ(d.roundFace, c.round);
        EXPECT_EQ(d.tubeName, QLatin1String(c.tube));
        EXPECT_EQ(d.backName, QLatin1String(c.back));
    }
}

// The exit picture depends on both the family and the back variant.
TEST(FamilyTables, BacksAboveTheExitThresholdTakeTheExitPicture)
{
    // Green's sixth back is already past its threshold: the exit picture without the enlarged range.
    EXPECT_EQ(dressFor(Family::Green, {1, 2, 1, 1, 6}).backName, QLatin1String("EXITGRN2"));
    // backIsExit agrees with the substituted name.
    EXPECT_TRUE(dressFor(Family::Green, {1, 2, 1, 1, 6}).backIsExit());
    // Elsewhere only the enlarged last variant reaches it.
    EXPECT_EQ(dressFor(Family::Blue, {2, 3, 1, 1, 6}).backName, QLatin1String("BCKPPL4"));
    // Blue's back 6 keeps its usual picture, and only 7 (the enlarged range's extra value) becomes
    // the exit picture.
    EXPECT_EQ(dressFor(Family::Blue, {2, 3, 1, 1, 7}).backName, QLatin1String("EXITBLU3"));
    // White's back range is 3, so back 4 is its enlarged last variant, and it takes the exit
    // picture.
    EXPECT_EQ(dressFor(Family::White, {1, 1, 1, 1, 4}).backName, QLatin1String("EXITCHR"));
    // The start-up draw never substitutes.
    EXPECT_EQ(dressFor(Family::Green, {1, 2, 1, 1, 6}, false).backName, QLatin1String("BCKGRN2"));
}

TEST(FamilyTables, TitleColourRulesApplyInOrderLaterWinning)
{
    struct Case {
        Family family;
        Variants v;
        bool titleLabel;
        QColor want;
    };
    const Case cases[] = {
        {Family::Blue, {2, 2, 1, 1, 1}, true, Qt::white},             // bar 2, button 2
        {Family::Blue, {2, 4, 1, 1, 1}, true, QColor(192, 255, 255)}, // bar 2, button 4
        {Family::Blue, {1, 4, 1, 1, 1}, true, Qt::white},             // bar 1, button 4
        {Family::Blue, {1, 1, 1, 1, 1}, true, QColor(62, 126, 252)},  // the accent
        {Family::Purple, {3, 2, 1, 1, 1}, true, Qt::white},           // bar 9, button 2: title only
        {Family::Purple, {3, 2, 1, 1, 1}, false, QColor(127, 84, 140)},
        {Family::Purple, {3, 1, 1, 1, 1}, false, QColor(255, 224, 192)}, // bar 9, button 1
        {Family::Purple, {1, 3, 1, 1, 1}, false, Qt::white},             // bar 10
        {Family::Orange, {3, 3, 1, 1, 1}, false, QColor(255, 255, 128)}, // bar 7
        {Family::Pink, {1, 3, 1, 1, 1}, true, QColor(255, 255, 192)},    // Pink, bar 8, button 3
        {Family::Pink, {1, 1, 1, 1, 1}, true, QColor(173, 82, 113)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(familyName(c.family).toStdString());
        // titleColour takes the dressed board, the button variant again and whether the label is
        // the title; the Purple bar 9, button 2 pair shows the title flag changing the result
        // (white against 127,84,140).
        EXPECT_EQ(titleColour(dressFor(c.family, c.v), c.v.button, c.titleLabel), c.want);
    }
}

TEST(FamilyTables, PanelsAndOutlines)
{
    // White uses the text colour for the panels; its bar 12 pairings have their own colours.
    const PanelColours white1 = panelColours(dressFor(Family::White, {1, 1, 1, 1, 1}), 1);
    EXPECT_EQ(white1.panels, QColor(128, 128, 128));
    EXPECT_EQ(white1.outlines, QColor(Qt::white));
    // Button 2 swaps in 156,156,156 panels and grey outlines.
    const PanelColours white2 = panelColours(dressFor(Family::White, {1, 2, 1, 1, 1}), 2);
    EXPECT_EQ(white2.panels, QColor(156, 156, 156));
    EXPECT_EQ(white2.outlines, QColor(128, 128, 128));
    const PanelColours blue4 = panelColours(dressFor(Family::Blue, {1, 4, 1, 1, 1}), 4);
    EXPECT_EQ(blue4.outlines, QColor(192, 255, 255));
    // Blue's panels equal the panel colour its dress table gives for bar 1 with button 4.
    EXPECT_EQ(blue4.panels, QColor(138, 211, 252));
}

TEST(BoxFaces, EachFamilyListEndsWhereItsDrawEnds)
{
    // Blue index 12 gives an ImgBtnz picture, which isButtonFace reports, while index 10 is a
    // round face.
    EXPECT_EQ(boxFaceFor(Family::Blue, 12).picture, QLatin1String("ImgBtnz(34)"));
    EXPECT_TRUE(boxFaceFor(Family::Blue, 12).isButtonFace());
    EXPECT_EQ(boxFaceFor(Family::Blue, 10).picture, QLatin1String("ImgRoundBlu1"));
    EXPECT_TRUE(boxFaceFor(Family::Blue, 10).round);
    EXPECT_EQ(boxFaceFor(Family::Green, 5).colour, QLatin1String("White"));
    EXPECT_EQ(boxFaceFor(Family::Purple, 3).colour, QLatin1String("Blue"));
    EXPECT_EQ(boxFaceFor(Family::Gold, 1).picture, QLatin1String("ImgBtnz(4)"));
    // Orange has seven box faces.
    EXPECT_EQ(boxFaceCount(Family::Orange), 7);
    // The square face plates map 3 to White, 5 to Accent and 6 to Text.
    EXPECT_EQ(squareFacePlate(3), PlateColour::White);
    EXPECT_EQ(squareFacePlate(5), PlateColour::Accent);
    EXPECT_EQ(squareFacePlate(6), PlateColour::Text);
}
