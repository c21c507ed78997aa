// A board-size Puzzle Scrambler on the board's tiles, played to the end with the player's own
// picture (small enough for the board's play frame) in both languages: face-down cells, reveals and
// swaps by clicks, the move count, the points on the notice line, and no Save for an own picture.
#include "ScenarioRunner.h"
#include "platform/Texts.h"
#include "puzzle/FormPuzzBoard.h"

#include <QPainter>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

struct Language {
    bool french;
    const char* playingTitle;
    const char* points;
    const char* finishedTitle;
    const char* message; // draw 2
};

class TileScrambler : public ::testing::TestWithParam<Language>
{
  protected:
    void play(const QStringList& lines)
    {
        for (const QString& line : lines) {
            QString error;
            ASSERT_TRUE(runner_.execute(line, error)) << line.toStdString() << ": " << error.toStdString();
        }
    }

    // The chooser's BEGIN with a picture of the player's own, 450 x 300 pixels, which fits the
    // board's play frame: the Scrambler is played on the board's tiles.
    void beginWithOwnPicture(std::vector<int> cells)
    {
        Game* game = runner_.game();
        ASSERT_NE(game, nullptr);
        auto* board = game->window<FormPuzzBoard>();
        ASSERT_NE(board, nullptr);
        PuzzleProgram& p = board->program();
        QImage picture(450, 300, QImage::Format_RGB32);
        QPainter paint(&picture);
        paint.fillRect(picture.rect(), QLinearGradient(0, 0, 450, 300));
        paint.end();
        p.chosenPicture = picture;
        p.ChoiceSource = QStringLiteral("drive");
        p.ChosenResource = QStringLiteral("/home/ann/Pictures/garden.png");
        p.cutKind = CutKind::Scrambler;
        p.playArea = PlayArea::Scrambler;
        p.fitted =
            fitPicture(picture.size(), QSize(board->FrameBoxes->twWidth(), board->FrameBoxes->twHeight()));
        p.scramblerCells = std::move(cells);
        game->window(QStringLiteral("Frm2PuzzPix"))->hide();
        board->cutChosenPicture();
    }

    QString text_;
    QTextStream out_{&text_};
    ScenarioRunner runner_{out_};
};

TEST_P(TileScrambler, RevealsSwapsAndScores)
{
    const Language& lang = GetParam();
    ASSERT_NO_FATAL_FAILURE(play({"screen 1024 768", "start", "advance 15000"}));
    // The language of the last run may have been kept: switch to the one wanted.
    if ((runner_.game()->state.LanguageFlag == French) != lang.french) {
        ASSERT_NO_FATAL_FAILURE(play({"click Form1.LblTranslate"}));
    }
    ASSERT_NO_FATAL_FAILURE(play(
        {"click Form1.Option1Agree", "click Form1.LblLtsPlay", "click Form1.LblPlayPuzz",
         "choose Form1.Combo1 0", "type Form1.TxtNamePlyr Ann", "click Form1.LblBegin", "advance 10500",
         "click FormPuzzBoard.LblNamePlyr", "click FormPuzzBoard.LabelPSG", "click FormPuzzBoard.LblBegin"}));
    // Cells 1, 2 and 3 hold pieces 2, 3 and 1; the others their own.
    ASSERT_NO_FATAL_FAILURE(beginWithOwnPicture({2, 3, 1, 4, 5, 6, 7, 8, 9}));
    const QString title = QString::fromUtf8(lang.playingTitle);
    // Face down, a cell shows tile 0's face: the scenery's.
    const QString faceDown = "picture = " + runner_.game()->window<FormPuzzBoard>()->tileBackName();
    ASSERT_NO_FATAL_FAILURE(
        play({"expect FormPuzzBoard.LblPeriodTtl.caption = " + title,
              "expect FormPuzzBoard.ImgFlip(1)." + faceDown, "expect FormPuzzBoard.ImgFlip(9).visible = true",
              "expect FormPuzzBoard.ImgFlip(10).visible = false",
              // The cells are laid from the picture's place centred in the frame, 40 twips to the right;
              // the picture is 6750 x 4500 twips in the 8075-twip frame.
              "expect FormPuzzBoard.ImgFlip(1).left = 702", "expect FormPuzzBoard.ImgFlip(1).top = 1788",
              "expect FormPuzzBoard.ImgFlip(2).top = 3288", "expect FormPuzzBoard.ImgFlip(4).left = 2952",
              "expect PieceRecord(2).homey = 1500", "expect PieceRecord(2).width = 2250",
              "expect MoveCount.value = 0",
              // A cell holding its own piece shows it at once, uncounted.
              "click FormPuzzBoard.ImgFlip(4)", "expect FormPuzzBoard.ImgFlip(4).picture = Piece4",
              "expect FormPuzzBoard.ImgFlip(4).tag = good", "expect MoveCount.value = 0",
              // A reveal counts and selects; the selected cell again changes nothing.
              "click FormPuzzBoard.ImgFlip(1)", "expect FormPuzzBoard.ImgFlip(1).picture = Piece2",
              "expect FormPuzzBoard.ImgFlip(1).tag = switch", "expect MoveCount.value = 1",
              "click FormPuzzBoard.ImgFlip(1)", "expect MoveCount.value = 1",
              // The swap sends piece 2 home (its move given back) and piece 3 to cell 1, face down.
              "click FormPuzzBoard.ImgFlip(2)", "expect FormPuzzBoard.ImgFlip(2).picture = Piece2",
              "expect FormPuzzBoard.ImgFlip(2).tag = good", "expect FormPuzzBoard.ImgFlip(1)." + faceDown,
              "expect MoveCount.value = 1"}));
    for (int k = 5; k <= 9; ++k)
        ASSERT_NO_FATAL_FAILURE(play({QStringLiteral("click FormPuzzBoard.ImgFlip(%1)").arg(k)}));
    ASSERT_NO_FATAL_FAILURE(play(
        {"expect PuzzleComplete.value = 0", "expect PuzzleRunning.value = -1",
         "click FormPuzzBoard.ImgFlip(1)", "expect MoveCount.value = 2",
         // The last swap puts both pieces home: 2 moves less one.
         "random 2 1 2", "click FormPuzzBoard.ImgFlip(3)", "expect PuzzleComplete.value = -1",
         "expect PuzzleRunning.value = 0", "expect MoveCount.value = 0",
         "expect FormPuzzBoard.LblNoAllow.visible = true",
         "expect FormPuzzBoard.LblNoAllow.caption = " + QString::fromUtf8(lang.points),
         "expect FormPuzzBoard.LblPeriodTtl.caption = " + QString::fromUtf8(lang.finishedTitle),
         "expect FormPuzzBoard.LblCongrats.caption = " + QString::fromUtf8(lang.message),
         "expect SoundName.value = ZelFO2Crwd", "expect FormPuzzBoard.ImgFlip(1).visible = false",
         "expect FormPuzzBoard.ImgPuzzPix.visible = true", "expect FormPuzzBoard.ImgPuzzPix.width = 6750",
         // Clicks after the end change nothing; Save is not offered for the player's own picture.
         "click FormPuzzBoard.ImgPuzzPix 100 100", "click FormPuzzBoard.LblSaver", "expect Dialogs.value = ",
         // The points stay through the five seconds and the about panel.
         "advance 10000", "expect FormPuzzBoard.LblNoAllow.caption = " + QString::fromUtf8(lang.points)}));
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, TileScrambler,
    ::testing::Values(Language{false, "Orvanto  Puzzle Scrambler Game 9 Pieces", "89  Puzzle Points  89",
                               "Orvanto Puzzle Scrambler - reorganize your choice of picture and pieces",
                               "Congratulations ! Successful puzzle. Click above to play another puzzle."},
                      Language{true, "Orvanto  Jeu Casse-Tête Brouilleur 9 Pièces",
                               "89  Points Casse-Tête  89",
                               "Orvanto Casse-Tête Brouilleur - réorganizer votre choix d'image et de pièces",
                               "Félicitations ! Casse-Tête Réussi. Click plus haut pour débuter un autre."}),
    [](const ::testing::TestParamInfo<Language>& info) { return info.param.french ? "French" : "English"; });

} // namespace
} // namespace tz
