// The end of a puzzle on the board: points, which texts it shows in which order of draws, and
// saving the finished picture with the answers a failed save gives.
#include "puzzle/core/PuzzleFinish.h"
#include "platform/Texts.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// Draws given in advance; a draw nobody scripted fails the test.
class Draws final : public Random
{
  public:
    Draws(std::initializer_list<int> values) : values_(values) {}
    int draw(int n) override
    {
        EXPECT_LT(next_, values_.size()) << "an unexpected draw of 1.." << n;
        if (next_ >= values_.size())
            return 1;
        const int v = values_[next_++];
        EXPECT_LE(v, n);
        return v;
    }
    size_t used() const { return next_; }

  private:
    std::vector<int> values_;
    size_t next_ = 0;
};

PuzzleFinishInput scrambler(int pieces, int moves)
{
    PuzzleFinishInput in;
    in.game = PuzzleGame::Scrambler;
    in.pieceCount = pieces;
    in.moveCount = moves;
    return in;
}

TEST(PuzzleFinish, ScramblerPointsOnTheNoticeOnlyAfterMoves)
{
    const struct {
        int pieces, moves;
        qint16 language;
        const char* notice; // nullptr: no points line
    } cases[] = {
        {9, 52, English, "38  Puzzle Points  38"},
        {100, 37, English, "963  Puzzle Points  963"},
        {9, 95, English, "-5  Puzzle Points  -5"},
        {16, 1, French, "159  Points Casse-Tête  159"},
        {9, 0, English, nullptr},
    };
    for (const auto& c : cases) {
        PuzzleFinishInput in = scrambler(c.pieces, c.moves);
        in.languageFlag = c.language;
        Draws draws{1, 1, 1};
        const PuzzleFinishPlan plan = planPuzzleFinish(in, draws);
        if (c.notice)
            EXPECT_EQ(plan.pointsNotice, QString::fromUtf8(c.notice)) << c.moves;
        else
            EXPECT_FALSE(plan.pointsNotice) << "no points line after no move";
    }

    // Puzzle Mixer gives no points whatever the count says.
    PuzzleFinishInput mixer = scrambler(9, 52);
    mixer.game = PuzzleGame::Mixer;
    Draws draws{1, 1, 1};
    EXPECT_FALSE(planPuzzleFinish(mixer, draws).pointsNotice);
}

TEST(PuzzleFinish, DrawsTheEffectThenTheCongratulationThenTheMessage)
{
    PuzzleFinishInput in;
    in.languageFlag = English;
    in.game = PuzzleGame::Mixer;
    in.builtInPicture = false;
    Draws draws{2, 3, 4};
    const PuzzleFinishPlan plan = planPuzzleFinish(in, draws);
    EXPECT_EQ(plan.sound, "ZelFO2Crwd");
    ASSERT_TRUE(plan.congratulation);
    EXPECT_EQ(plan.congratulation->text, "Nicely Done. Puzzle Complete. Congratulations !");
    EXPECT_EQ(plan.congratulation->twips, QSize(3080, 1080));
    EXPECT_EQ(plan.message, "Congratulations ! Puzzle Completed. Click above to play another puzzle.");
    EXPECT_EQ(plan.gameState, "Complete");
    EXPECT_EQ(draws.used(), 3u);
}

TEST(PuzzleFinish, TitleFollowsTheGameAndTheLayout)
{
    const struct {
        PuzzleGame game;
        bool big;
        qint16 language;
        const char* title;
    } cases[] = {
        {PuzzleGame::Mixer, false, English,
         "Orvanto Puzzle Mixer - Re-assemble your choice of picture and pieces"},
        {PuzzleGame::Mixer, true, English, "Puzzle Mixer Game"},
        {PuzzleGame::Scrambler, false, French,
         "Orvanto Casse-Tête Brouilleur - réorganizer votre choix d'image et de pièces"},
        {PuzzleGame::Scrambler, true, French, "Casse-Tête Brouilleur"},
    };
    for (const auto& c : cases) {
        PuzzleFinishInput in;
        in.game = c.game;
        in.bigLayout = c.big;
        in.languageFlag = c.language;
        Draws draws{1, 1, 1};
        EXPECT_EQ(planPuzzleFinish(in, draws).boardTitle, QString::fromUtf8(c.title));
    }
}

TEST(PuzzleFinish, ACancelledPuzzleOnlyResetsTheBoard)
{
    PuzzleFinishInput in = scrambler(9, 12);
    in.completed = false;
    Draws draws{4};
    const PuzzleFinishPlan plan = planPuzzleFinish(in, draws);
    EXPECT_EQ(plan.sound, "ZelEndT1");
    EXPECT_FALSE(plan.pointsNotice);
    EXPECT_FALSE(plan.congratulation);
    EXPECT_TRUE(plan.message.isEmpty());
    EXPECT_EQ(draws.used(), 1u) << "no congratulation or message drawn";
}

TEST(PuzzleFinish, SaveDialogInBothLanguages)
{
    const SavePictureDialog en = savePictureDialog(English, "Mesas at Dusk");
    EXPECT_EQ(en.title, "Save Puzzle Image");
    EXPECT_EQ(en.filter,
              "All Image Files|*.Bmp;*.jpg;*.gif|Bitmap Image (*.bmp)|*.bmp|Jpeg Image (*.jpg)|*.jpg|"
              "Gif Image (*.gif)|*.gif|");
    EXPECT_EQ(en.proposedName, "Mesas at Dusk.bmp");
    const SavePictureDialog fr = savePictureDialog(French, QString());
    EXPECT_EQ(fr.title, QString::fromUtf8("Sauvegarde Image Casse-Tête"));
    EXPECT_TRUE(fr.filter.startsWith("Fichiers Image|*.Bmp;*.jpg;*.gif|"));
    EXPECT_TRUE(fr.proposedName.isEmpty()) << "no title, no proposed name";
}

class SavePicture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        picture_ = QImage(12, 8, QImage::Format_RGB32);
        picture_.fill(QColor(200, 40, 10));
    }
    QString at(const QString& name) const { return dir_.filePath(name); }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file of the folder: nothing half-written may be left beside the chosen name.
    QStringList files() const
    {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QImage picture_;
};

TEST_F(SavePicture, WritesABitmapUnderTheChosenNameWithBmpAdded)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"Dusk", "Dusk.bmp"}, {"Dusk.BMP", "Dusk.BMP"}, {"Dusk.jpg", "Dusk.jpg.bmp"}};
    for (const auto& c : cases) {
        const SaveOutcome out = savePuzzlePicture(picture_, at(c.chosen));
        EXPECT_EQ(out.kind, SaveOutcome::Kind::Saved) << c.chosen;
        EXPECT_EQ(out.path, at(c.written));
        QImageReader reader(out.path);
        EXPECT_EQ(reader.format(), "bmp") << c.written;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), picture_.size());
        EXPECT_EQ(back.pixelColor(3, 3), QColor(200, 40, 10));
        EXPECT_FALSE(saveFailureMessage(English, out)) << "a save says nothing";
    }
    EXPECT_EQ(files().size(), 3);
}

TEST_F(SavePicture, CancelledOrEmptyWritesNothing)
{
    EXPECT_EQ(savePuzzlePicture(picture_, std::nullopt).kind, SaveOutcome::Kind::Cancelled);
    EXPECT_EQ(savePuzzlePicture(picture_, QString()).kind, SaveOutcome::Kind::Cancelled);
    EXPECT_FALSE(saveFailureMessage(English, savePuzzlePicture(picture_, std::nullopt)));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(SavePicture, AFileTheDialogAskedAboutIsReplacedOneItDidNotIsKept)
{
    // The player chose "old.bmp" and said yes to replacing it.
    QFile chosen(at("old.bmp"));
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.write("old picture");
    chosen.close();
    EXPECT_EQ(savePuzzlePicture(picture_, at("old.bmp")).kind, SaveOutcome::Kind::Saved);
    EXPECT_TRUE(contents(at("old.bmp")).startsWith("BM"));

    // "keep.jpg" becomes "keep.jpg.bmp", a file the dialog never asked about.
    QFile other(at("keep.jpg.bmp"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not to be lost");
    other.close();
    const SaveOutcome out = savePuzzlePicture(picture_, at("keep.jpg"));
    EXPECT_EQ(out.kind, SaveOutcome::Kind::AlreadyExists);
    EXPECT_EQ(contents(at("keep.jpg.bmp")), "not to be lost");
    const auto en = saveFailureMessage(English, out);
    ASSERT_TRUE(en);
    EXPECT_EQ(en->title, "Error");
    EXPECT_EQ(en->text, "The File already exist!");
    const auto fr = saveFailureMessage(French, out);
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->title, "Erreur");
    EXPECT_EQ(fr->text, QString::fromUtf8("Fichier existe déjà!"));
}

TEST_F(SavePicture, AFailedWriteSaysSoAndLeavesNothingBehind)
{
    // A folder that is not there, and a name that is a folder.
    const SaveOutcome missing = savePuzzlePicture(picture_, at("no such folder/pic.bmp"));
    EXPECT_EQ(missing.kind, SaveOutcome::Kind::Failed);
    const auto text = saveFailureMessage(English, missing);
    ASSERT_TRUE(text);
    EXPECT_TRUE(
        text->text.startsWith("Cannot save the file Error " + QString::number(missing.errorNumber) + " "))
        << text->text.toStdString();
    EXPECT_GT(missing.errorText.size(), 0) << "the system's description follows the number";
    EXPECT_TRUE(saveFailureMessage(French, missing)->text.startsWith("Ne peut sauvegarder fichier Erreur "));
    EXPECT_TRUE(files().isEmpty());

    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.bmp"));
    const SaveOutcome folder = savePuzzlePicture(picture_, at("taken.bmp"));
    EXPECT_NE(folder.kind, SaveOutcome::Kind::Saved);
    EXPECT_TRUE(QFileInfo(at("taken.bmp")).isDir());
    EXPECT_EQ(files(), QStringList{"taken.bmp"}) << "no temporary file left beside it";
}

} // namespace
} // namespace tz
