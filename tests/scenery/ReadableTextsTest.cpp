// Every text the game draws reads over what is behind it, in every scenery family and every value of
// each of its variant draws: the start window, both boards, their panels and the windows over them.
// The screen is pictured with and without its texts; each caption on show is held against the rows
// under its letters (4.5:1, or 3:1 for bold type of 14 points or more).
#include "PlayedWindows.h"
#include "scenery/core/SceneryTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace tz
{
namespace
{

using scenery::Family;

// The family's place in the Sceneries draw and the start-up draw (1 White ... 7 Blue), and the
// variant draws that show every value of each of its ranges at least once.
struct FamilyCase {
    int draw;
    Family family;
};

QList<QString> variantDraws(Family f, bool afterPlay)
{
    const scenery::VariantRanges r = scenery::variantRanges(f);
    const int back = r.back + (afterPlay ? 1 : 0);
    const int rounds = std::max({r.bar, r.button, r.face, r.tube, back});
    QList<QString> draws;
    for (int i = 0; i < rounds; ++i)
        draws << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(i % r.bar + 1)
                     .arg(i % r.button + 1)
                     .arg(i % r.face + 1)
                     .arg(i % r.tube + 1)
                     .arg(i % back + 1);
    return draws;
}

class ReadableTexts : public ::testing::TestWithParam<FamilyCase>, public PlayedWindows
{
  protected:
    void expectReadable(const char* window, const QString& where)
    {
        EXPECT_EQ(read(QString::fromLatin1(window) + QStringLiteral(".unreadable")).toStdString(), "")
            << qPrintable(where);
    }
    QString name() const { return scenery::familyName(GetParam().family); }
    // A player's step, then the texts of the window it shows, measured.
    void after(const char* line, const char* window, const QString& where)
    {
        play(QString::fromLatin1(line));
        expectReadable(window, where);
    }
    void playAll(const QStringList& lines)
    {
        for (const QString& line : lines)
            play(line);
    }
    // Each of the family's sceneries drawn on a window ("Form1", "FormPuzzBoard") through its
    // Sceneries button (shown first by openOptions), then measured; where names the scenery.
    void everyScenery(const QString& window, const QStringList& openOptions,
                      const std::function<void(const QString& where)>& measure)
    {
        for (const QString& draws : variantDraws(GetParam().family, true)) {
            playAll(openOptions);
            play(QStringLiteral("random %1 %2").arg(GetParam().draw).arg(draws));
            play(window + QStringLiteral(".LblSetColor"));
            measure(name() + QStringLiteral(" ") + draws);
        }
    }
};

TEST_P(ReadableTexts, OnTheStartWindowTheMainBoardAndItsPanels)
{
    const FamilyCase c = GetParam();
    play("screen 1280 800");
    // The start-up scenery dresses the start window.
    play(QStringLiteral("random %1 1 1 1 1 1").arg(c.draw));
    play("start");
    after("advance 15000", "Form1", name() + QStringLiteral(": the terms"));
    after("click Form1.Option1Agree", "Form1", name() + QStringLiteral(": PLAY"));
    play("click Form1.LblLtsPlay");
    play("type Form1.TxtNamePlyr Nadia");
    everyScenery(QStringLiteral("click Form1"), {}, [this](const QString& where) {
        expectReadable("Form1", where + QStringLiteral(": the main board"));
        after("click Form1.LblHighScores", "Form2", where + QStringLiteral(": the score board"));
        play("click Form2.ImgHideScores");
    });
    after("click Form1.LblInstruct", "Form2", name() + QStringLiteral(": the rules"));
    play("click Form2.ImgHideInstruct");
    after("click Form1.LblPix(0)", "Form2", name() + QStringLiteral(": the about panel"));
    after("click Form2.LabelGetVer", "frmUpdate", name() + QStringLiteral(": the update window"));
    playAll({"network answer page PackVer=6.95<br>", "click frmUpdate.LblUpdater", "advance 3010",
             "click frmUpdate.LblUpdater", "network connect", "network receive 1536000 3072000"});
    expectReadable("frmUpdate", name() + QStringLiteral(": the download"));
    play("click frmUpdate.ImgCloseWndw");
}

TEST_P(ReadableTexts, OnThePuzzleBoardItsPanelsAndItsPlaySurface)
{
    playAll({"screen 1280 800", "start", "advance 15000", "click Form1.Option1Agree",
             "click Form1.LblLtsPlay", "click Form1.LblPlayPuzz", "choose Form1.Combo1 2",
             "type Form1.TxtNamePlyr Ann", "click Form1.LblBegin", "advance 10500"});
    everyScenery(QStringLiteral("click FormPuzzBoard"),
                 {QStringLiteral("click FormPuzzBoard.LblShowOptions")}, [this](const QString& where) {
                     expectReadable("FormPuzzBoard", where + QStringLiteral(": the options"));
                     after("click FormPuzzBoard.ImgHideOptions", "FormPuzzBoard",
                           where + QStringLiteral(": the puzzle board"));
                 });
    play("click FormPuzzBoard.LblShowOptions");
    after("click FormPuzzBoard.LblAbout", "Frm2PuzzPix", name() + QStringLiteral(": the about panel"));
    after("click Frm2PuzzPix.LabelGetVer", "frmUpdate", name() + QStringLiteral(": the update window"));
    play("click frmUpdate.ImgCloseWndw");
    play("click FormPuzzBoard.ImgHideOptions");
    after("click FormPuzzBoard.LblBegin", "Frm2PuzzPix", name() + QStringLiteral(": the picture chooser"));
    playAll({"click Frm2PuzzPix.Imgsm1(5)", "click Frm2PuzzPix.chkJigSaw", "click Frm2PuzzPix.LblPickDone",
             "advance 3000"});
    expectReadable("FormPuzzBoard", name() + QStringLiteral(": a JigSaw on the board"));
    expectReadable("FormPuzzShapes", name() + QStringLiteral(": the play surface"));
}

INSTANTIATE_TEST_SUITE_P(Families, ReadableTexts,
                         ::testing::Values(FamilyCase{1, Family::White}, FamilyCase{2, Family::Orange},
                                           FamilyCase{3, Family::Gold}, FamilyCase{4, Family::Pink},
                                           FamilyCase{5, Family::Purple}, FamilyCase{6, Family::Green},
                                           FamilyCase{7, Family::Blue}),
                         [](const auto& info) {
                             return scenery::familyName(info.param.family).toStdString();
                         });

} // namespace
} // namespace tz
