// The update window's look, taken from the board it opens over, with scripted draws.
#include "scenery/core/UpdateDressing.h"
#include "../scenery/Draws.h"

#include <gtest/gtest.h>

namespace tz::scenery
{
namespace
{

// Checks how dressUpdateWindow builds an UpdateLook from a BoardLook, a SharedLook and a scripted
// Draws, and how tubeMessageColour picks the message colour over a tube. board() gives every look
// field its own value, so each field copied into the window can be traced back to where it came
// from. Each test scripts the draws it expects to be taken, in order. It then checks the
// background, tag, smiley and colour choices that follow from those draws.
const QColor Text(10, 20, 30), Accent(200, 100, 50);

// Every field gets a distinct value so a swapped or missed copy shows up; crossTiled defaults to
// false, which is the layout all rows but the cross-tiled ones use.
BoardLook board(const char* family, const char* tube, bool crossTiled = false)
{
    BoardLook b;
    b.family = QString::fromLatin1(family);
    b.buttonPicture = QStringLiteral("ImgBlubig1");
    b.barPicture = QStringLiteral("ImgBarBlu1");
    b.titleColour = QColor(1, 2, 3);
    b.panelColour = QColor(4, 5, 6);
    b.playFace = QStringLiteral("ImgBtnz(7)");
    b.playCaption = QColor(7, 8, 9);
    b.textColour = Text;
    b.accentColour = Accent;
    b.tubeName = QString::fromLatin1(tube);
    b.tubesCrossTiled = crossTiled;
    return b;
}

// A default SharedLook draws twice, from ranges 4 and then 63; the scripted 3 and 17 come back as
// ImgHRA(17), the second draw's value inside the chosen set's name.
TEST(UpdateDressing, TakesTheBoardsPicturesAndColours)
{
    Draws draws{3, 17};
    const UpdateLook look = dressUpdateWindow(board("Blue", "TUBEBLU1"), SharedLook{}, draws);
    EXPECT_EQ(look.closePicture, QStringLiteral("ImgXoutA"));
    EXPECT_EQ(look.iconPicture, QStringLiteral("ImgBlubig1"));
    EXPECT_EQ(look.titleBar, QStringLiteral("ImgBarBlu1"));
    EXPECT_EQ(look.titleColour, QColor(1, 2, 3));
    EXPECT_EQ(look.lineColour, QColor(4, 5, 6));
    EXPECT_EQ(look.buttonFace, QStringLiteral("ImgBtnz(7)"));
    EXPECT_EQ(look.buttonCaption, QColor(7, 8, 9));
    EXPECT_EQ(look.smileyPicture, QStringLiteral("ImgHRA(17)"));
    EXPECT_EQ(draws.ranges, (std::vector<int>{4, 63})) << "no background draw before the tubes are prepared";
}

TEST(UpdateDressing, BackgroundDrawAndTheSmileysSet)
{
    // Unprepared rows script two draws, the smiley's set and its number. Prepared rows script a
    // third draw, which comes first and decides the background.
    const struct {
        bool prepared, crossTiled;
        std::initializer_list<int> draws;
        bool tubes;
        const char* smiley;
    } cases[] = {
        {false, false, {1, 5}, false, "ImgHRABL(5)"},   {false, true, {2, 36}, false, "ImgHRABL(36)"},
        {true, false, {1, 4, 63}, true, "ImgHRA(63)"},  {true, false, {2, 1, 1}, false, "ImgHRABL(1)"},
        {true, false, {3, 3, 9}, false, "ImgHRA(9)"},   {true, false, {4, 1, 2}, true, "ImgHRABL(2)"},
        {true, false, {5, 2, 2}, false, "ImgHRABL(2)"}, {true, false, {6, 3, 3}, true, "ImgHRA(3)"},
        {true, true, {2, 4, 4}, true, "ImgHRA(4)"}, // the cross-tiled layout always takes the tubes
    };
    // For example, {true, false, {1, 4, 63}} takes the tubes with ImgHRA(63), while {true, false,
    // {2, 1, 1}} keeps the board back with ImgHRABL(1). The last row draws 2 but still takes the
    // tubes because its layout is cross-tiled.
    for (const auto& c : cases) {
        Draws draws(c.draws);
        SharedLook shared;
        shared.tubesPrepared = c.prepared;
        shared.lastBack = QStringLiteral("BCKBLU1");
        const UpdateLook look = dressUpdateWindow(board("Gold", "TUBEGLD1", c.crossTiled), shared, draws);
        SCOPED_TRACE(testing::Message() << "prepared " << c.prepared << " first draw " << *c.draws.begin());
        EXPECT_EQ(look.tubeBackground, c.tubes);
        EXPECT_EQ(look.iconTag, c.tubes ? QStringLiteral("Tubes") : QString());
        EXPECT_EQ(look.smileyPicture, QString::fromLatin1(c.smiley));
        // Gold tubes give the accent; a board back gives the text colour.
        EXPECT_EQ(look.messageColour, std::optional<QColor>(c.tubes ? Accent : Text));
        // Each row scripts exactly the draws the dressing takes, so a leftover value here would
        // mean a draw was skipped.
        EXPECT_TRUE(draws.queued.empty());
    }
}

TEST(UpdateDressing, MessageColourOverTheTubes)
{
    const QColor White(Qt::white);
    // Each row gives the tube, the board family, n, t and the expected colour. An empty optional
    // means no colour is chosen, as for TUBEUNKNOWN, or TUBEGRN1 over a Blue board.
    const struct {
        const char* tube;
        const char* family;
        int n, t;
        std::optional<QColor> colour;
    } cases[] = {
        {"TUBEBLU1", "Blue", 4, 1, Text},      {"TUBEBLU1", "Blue", 3, 1, Accent},
        {"TUBEBLU1", "Gold", 4, 1, Accent},    {"TUBEBLU2", "Blue", 4, 2, White},
        {"TUBEBLU2", "Blue", 4, 1, Text},      {"TUBEGLD2", "Gold", 1, 1, Accent},
        {"TUBEGRN1", "Green", 1, 2, Accent},   {"TUBEGRN1", "Green", 3, 1, Text},
        {"TUBEGRN1", "Green", 2, 3, {}},       {"TUBEGRN1", "Blue", 1, 1, {}},
        {"TUBEGRN2", "Green", 4, 3, Accent},   {"TUBEGRN2", "Green", 2, 4, Text},
        {"TUBEGRN2", "Green", 2, 2, {}},       {"TUBEORNG1", "Orange", 1, 2, Text},
        {"TUBEORNG2", "Orange", 1, 2, Accent}, {"TUBEORNG3", "Orange", 1, 1, Text},
        {"TUBEPINK", "Pink", 2, 3, Text},      {"TUBEPINK", "Pink", 3, 1, White},
        {"TUBEPINK", "Pink", 3, 4, Accent},    {"TUBEPINK", "Blue", 2, 1, Accent},
        {"TUBEPPL1", "Purple", 1, 1, Accent},  {"TUBEPPL2", "Purple", 1, 1, Text},
        {"TUBESLVR", "Orange", 1, 3, Accent},  {"TUBESLVR", "Orange", 1, 2, Text},
        {"TUBESLVR", "Pink", 1, 4, Accent},    {"TUBESLVR", "Purple", 1, 1, Accent},
        {"TUBESLVR", "White", 1, 1, Text},     {"TUBEWHT1", "Blue", 4, 3, Text},
        {"TUBEWHT1", "White", 2, 2, Text},     {"TUBEWHT1", "White", 1, 2, Accent},
        {"TUBEWHT2", "White", 3, 3, Text},     {"TUBEWHT2", "White", 1, 3, Accent},
        {"TUBEUNKNOWN", "Blue", 1, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tube << " " << c.family << " n " << c.n << " t " << c.t);
        bool white = false;
        EXPECT_EQ(tubeMessageColour(board(c.family, c.tube), c.n, c.t, &white), c.colour);
        // The out-flag is set only for TUBEBLU2 when it yields white; TUBEPINK with n 3 and t 1
        // also gives white but leaves the flag false.
        EXPECT_EQ(white, QByteArray(c.tube) == "TUBEBLU2" && c.colour == std::optional<QColor>(White));
    }

    // The white blue-tube scenery turns the title and the button's caption white too.
    Draws draws{4, 1, 1};
    // The shared look is built from true, 4 and 2 with no back. 4 and 2 are the n and t that the
    // table maps to white over TUBEBLU2, and a first draw of 4 took the tubes in the prepared row
    // {4, 1, 2} above.
    SharedLook shared{true, 4, 2, std::nullopt};
    const UpdateLook look = dressUpdateWindow(board("Blue", "TUBEBLU2"), shared, draws);
    EXPECT_EQ(look.messageColour, std::optional<QColor>(White));
    EXPECT_EQ(look.titleColour, White);
    EXPECT_EQ(look.buttonCaption, White);
}

TEST(UpdateDressing, MessageColourOverTheBoardBack)
{
    const struct {
        std::optional<QString> back;
        std::optional<QColor> colour;
    } cases[] = {{QStringLiteral("BCKBLU1"), Text},
                 {QStringLiteral("BCKBLU3"), QColor(Qt::white)},
                 {QStringLiteral("BCKGRN4"), QColor(Qt::white)},
                 {QStringLiteral("BCKSLVR5"), QColor(Qt::white)},
                 {QStringLiteral("BCKSLVR4"), Text},
                 {std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        Draws draws{1, 1};
        SharedLook shared;
        shared.lastBack = c.back;
        EXPECT_EQ(dressUpdateWindow(board("White", "TUBESLVR"), shared, draws).messageColour, c.colour)
            << c.back.value_or(QStringLiteral("<chooser not loaded>")).toStdString();
    }
}

} // namespace
} // namespace tz::scenery
