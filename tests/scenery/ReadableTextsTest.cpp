// Every text the game draws reads over what is behind it, in every scenery family and every value of
// each of its variant draws: the start window, both boards, their panels and the windows over them.
// The screen is pictured with and without its texts; each caption on show is held against the rows
// under its letters (4.5:1, or 3:1 for bold type of 14 points or more).
#include "PlayedWindows.h"
#include "scenery/core/SceneryTables.h"

#include <gtest/gtest.h>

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
};

TEST_P(ReadableTexts, OnTheStartWindowTheMainBoardAndItsPanels)
{
    const FamilyCase c = GetParam();
    play("screen 1280 800");
    // The start-up scenery dresses the start window.
    play(QStringLiteral("random %1 1 1 1 1 1").arg(c.draw));
    play("start");
    play("advance 15000");
    expectReadable("Form1", name() + QStringLiteral(": the terms"));
    play("click Form1.Option1Agree");
    expectReadable("Form1", name() + QStringLiteral(": PLAY"));
    play("click Form1.LblLtsPlay");
    play("type Form1.TxtNamePlyr Nadia");
    for (const QString& draws : variantDraws(c.family, true)) {
        play(QStringLiteral("random %1 %2").arg(c.draw).arg(draws));
        play("click Form1.LblSetColor");
        const QString where = name() + QStringLiteral(" ") + draws;
        expectReadable("Form1", where + QStringLiteral(": the main board"));
        play("click Form1.LblHighScores");
        expectReadable("Form2", where + QStringLiteral(": the score board"));
        play("click Form2.ImgHideScores");
    }
    play("click Form1.LblInstruct");
    expectReadable("Form2", name() + QStringLiteral(": the rules"));
    play("click Form2.ImgHideInstruct");
    play("click Form1.LblPix(0)");
    expectReadable("Form2", name() + QStringLiteral(": the about panel"));
    play("click Form2.LabelGetVer");
    expectReadable("frmUpdate", name() + QStringLiteral(": the update window"));
    play("network answer page PackVer=6.95<br>");
    play("click frmUpdate.LblUpdater");
    play("advance 3010");
    play("click frmUpdate.LblUpdater");
    play("network connect");
    play("network receive 1536000 3072000");
    expectReadable("frmUpdate", name() + QStringLiteral(": the download"));
    play("click frmUpdate.ImgCloseWndw");
}

TEST_P(ReadableTexts, OnThePuzzleBoardItsPanelsAndItsPlaySurface)
{
    const FamilyCase c = GetParam();
    play("screen 1280 800");
    play("start");
    play("advance 15000");
    play("click Form1.Option1Agree");
    play("click Form1.LblLtsPlay");
    play("click Form1.LblPlayPuzz");
    play("choose Form1.Combo1 2");
    play("type Form1.TxtNamePlyr Ann");
    play("click Form1.LblBegin");
    play("advance 10500");
    for (const QString& draws : variantDraws(c.family, true)) {
        play("click FormPuzzBoard.LblShowOptions");
        play(QStringLiteral("random %1 %2").arg(c.draw).arg(draws));
        play("click FormPuzzBoard.LblSetColor");
        const QString where = name() + QStringLiteral(" ") + draws;
        expectReadable("FormPuzzBoard", where + QStringLiteral(": the options"));
        play("click FormPuzzBoard.ImgHideOptions");
        expectReadable("FormPuzzBoard", where + QStringLiteral(": the puzzle board"));
    }
    play("click FormPuzzBoard.LblShowOptions");
    play("click FormPuzzBoard.LblAbout");
    expectReadable("Frm2PuzzPix", name() + QStringLiteral(": the about panel"));
    play("click Frm2PuzzPix.LabelGetVer");
    expectReadable("frmUpdate", name() + QStringLiteral(": the update window"));
    play("click frmUpdate.ImgCloseWndw");
    play("click FormPuzzBoard.ImgHideOptions");
    play("click FormPuzzBoard.LblBegin");
    expectReadable("Frm2PuzzPix", name() + QStringLiteral(": the picture chooser"));
    play("click Frm2PuzzPix.Imgsm1(5)");
    play("click Frm2PuzzPix.chkJigSaw");
    play("click Frm2PuzzPix.LblPickDone");
    play("advance 3000");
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
