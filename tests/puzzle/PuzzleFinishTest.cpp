// The end of a puzzle on the board: points, which texts it shows in which order of draws, and
// saving the finished picture with the answers a failed save gives.
#include "puzzle/core/PuzzleFinish.h"
#include "platform/Texts.h"

#include "platform/FileWriter.h"
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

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
    // Fails the check on a draw beyond the script but still returns 1, so the code under test runs
    // on and reports any further mismatches. Each scripted value must also lie within 1..n.
    int draw(int n) override
    {
        EXPECT_LT(next_, values_.size()) << "an unexpected draw of 1.." << n;
        if (next_ >= values_.size())
            return 1;
        const int v = values_[next_++];
        EXPECT_LE(v, n);
        return v;
    }
    // How many scripted values have been consumed, so a check can prove that no draw was skipped
    // or added.
    size_t used() const { return next_; }

  private:
    std::vector<int> values_;
    size_t next_ = 0;
};

// Builds a Scrambler input with only the counts set; every other field keeps its default.
PuzzleFinishInput scrambler(int pieces, int moves)
{
    PuzzleFinishInput in;
    in.game = PuzzleGame::Scrambler;
    in.pieceCount = pieces;
    in.moveCount = moves;
    return in;
}

// The expected points fit ten per piece less one per move. For example, 9 pieces and 52 moves give
// 90 - 52 = 38, and 95 moves go below zero to -5.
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
        // Enough draws for the effect, the congratulation and the message, so the points are
        // checked with no unscripted draw.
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
    // pointsNotice is optional, and false means the plan carries no points line at all.
    EXPECT_FALSE(planPuzzleFinish(mixer, draws).pointsNotice);
}

TEST(PuzzleFinish, DrawsTheEffectThenTheCongratulationThenTheMessage)
{
    PuzzleFinishInput in;
    in.languageFlag = English;
    in.game = PuzzleGame::Mixer;
    in.builtInPicture = false;
    // The values are consumed in order: 2 picks the sound, 3 the congratulation and 4 the message
    // line for a player's own picture.
    Draws draws{2, 3, 4};
    const PuzzleFinishPlan plan = planPuzzleFinish(in, draws);
    EXPECT_EQ(plan.sound, "ZelFO2Crwd");
    ASSERT_TRUE(plan.congratulation);
    EXPECT_EQ(plan.congratulation->text, "Nicely Done. Puzzle Complete. Congratulations !");
    EXPECT_EQ(plan.congratulation->twips, QSize(3080, 1080));
    EXPECT_EQ(plan.message, "Congratulations ! Puzzle Completed. Click above to play another puzzle.");
    EXPECT_EQ(plan.gameState, "Complete");
    // Exactly three draws, so no extra draw hides between the ones checked above.
    EXPECT_EQ(draws.used(), 3u);
}

// The big layout gets the short game name as its title, while the small one adds the longer
// description.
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
    // Only the sound is drawn: draw 4 gives the ending sound, and the moves made earn no points.
    const PuzzleFinishPlan plan = planPuzzleFinish(in, draws);
    EXPECT_EQ(plan.sound, "ZelEndT1");
    EXPECT_FALSE(plan.pointsNotice);
    EXPECT_FALSE(plan.congratulation);
    EXPECT_TRUE(plan.message.isEmpty());
    EXPECT_EQ(draws.used(), 1u) << "no congratulation or message drawn";
}

// HOME and XDG_CONFIG_HOME point at a fresh temporary folder so the Pictures lookup cannot see the
// real home. Both are put back before the texts are checked.
TEST(PuzzleFinish, SaveDialogOffersPngFirstInThePicturesFolder)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    // Without a Pictures folder the dialog opens in the home folder; with one, there.
    EXPECT_EQ(savePictureDialog(English, "x").startFolder, home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir("Pictures"));
    EXPECT_EQ(savePictureDialog(English, "x").startFolder, home.path() + "/Pictures");
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);

    const SavePictureDialog en = savePictureDialog(English, "Mesas at Dusk");
    EXPECT_EQ(en.title, "Save Puzzle Image");
    // Pairs of description and pattern are separated by |, with PNG first so it is the first kind
    // offered. The JPEG entry accepts both endings.
    EXPECT_EQ(en.filter,
              "PNG Image (*.png)|*.png|Bitmap Image (*.bmp)|*.bmp|Jpeg Image (*.jpg)|*.jpg;*.jpeg|");
    EXPECT_EQ(en.proposedName, "Mesas at Dusk.png");
    const SavePictureDialog fr = savePictureDialog(French, QString());
    EXPECT_EQ(fr.title, QString::fromUtf8("Sauvegarde Image Casse-Tête"));
    EXPECT_TRUE(fr.filter.startsWith("Image PNG (*.png)|*.png|"));
    EXPECT_TRUE(fr.proposedName.isEmpty()) << "no title, no proposed name";
}

// Each test gets a fresh temporary folder and a 12 x 8 single-colour picture. writer_ is the file
// writer the save goes through, which a case can tell to fail.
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
    SaveOutcome save(const std::optional<QString>& chosen)
    {
        return savePuzzlePicture(picture_, chosen, writer_);
    }
    // Returns empty bytes when the file cannot be opened, so a missing file never matches an
    // expected non-empty content.
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every file of the folder: nothing half-written may be left beside the chosen name.
    QStringList files() const
    {
        // Folders and hidden entries are listed too, so a leftover temporary file or directory
        // would show up.
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir_;
    QImage picture_;
    ScriptedFileWriter writer_;
};

TEST_F(SavePicture, WritesTheKindTheNameAsksForAndPngOtherwise)
{
    const struct {
        const char* chosen;
        const char* written;
        const char* format;
    } cases[] = {{"Dusk", "Dusk.png", "png"},
                 {"Dusk.BMP", "Dusk.BMP", "bmp"},
                 {"Dusk.jpg", "Dusk.jpg", "jpeg"},
                 {"Dusk.gif", "Dusk.gif.png", "png"}};
    for (const auto& c : cases) {
        const SaveOutcome out = save(at(c.chosen));
        EXPECT_EQ(out.kind, SaveOutcome::Kind::Saved) << c.chosen;
        EXPECT_EQ(out.path, at(c.written));
        // format() reports the kind the reader settles on for the file and read() must decode it,
        // so a file whose bytes do not match its kind would not pass.
        QImageReader reader(out.path);
        EXPECT_EQ(reader.format(), c.format) << c.written;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), picture_.size());
        const QColor px = back.pixelColor(3, 3);
        // A tolerance of 6 per channel leaves room for JPEG's lossy compression.
        EXPECT_NEAR(px.red(), 200, 6) << c.written;
        EXPECT_NEAR(px.green(), 40, 6) << c.written;
        EXPECT_FALSE(saveFailureMessage(English, out)) << "a save says nothing";
    }
    // Four saves leave exactly four files, so no temporary file stays behind.
    EXPECT_EQ(files().size(), 4);
}

TEST_F(SavePicture, CancelledOrEmptyWritesNothing)
{
    EXPECT_EQ(save(std::nullopt).kind, SaveOutcome::Kind::Cancelled);
    // An empty name counts as a cancel, just like a closed dialog.
    EXPECT_EQ(save(QString()).kind, SaveOutcome::Kind::Cancelled);
    EXPECT_FALSE(saveFailureMessage(English, save(std::nullopt)));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(SavePicture, AFileTheDialogAskedAboutIsReplacedOneItDidNotIsKept)
{
    // The player chose "old.png" and said yes to replacing it.
    put(at("old.png"), "old picture");
    EXPECT_EQ(save(at("old.png")).kind, SaveOutcome::Kind::Saved);
    // The file now starts with the PNG signature instead of the old text.
    EXPECT_TRUE(contents(at("old.png")).startsWith("\x89PNG"));

    // "keep" becomes "keep.png", a file the dialog never asked about.
    put(at("keep.png"), "not to be lost");
    // The dialog was asked about keep, but the write goes to keep.png, so an existing keep.png is
    // refused rather than overwritten.
    const SaveOutcome out = save(at("keep"));
    EXPECT_EQ(out.kind, SaveOutcome::Kind::AlreadyExists);
    EXPECT_EQ(contents(at("keep.png")), "not to be lost");
    const auto en = saveFailureMessage(English, out);
    ASSERT_TRUE(en);
    EXPECT_EQ(en->title, "Error");
    EXPECT_EQ(en->text, "The File already exist!");
    const auto fr = saveFailureMessage(French, out);
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->title, "Erreur");
    EXPECT_EQ(fr->text, QString::fromUtf8("Fichier existe déjà!"));
}

// Whatever stops the write, the old file stays, nothing is left beside it, and the message names the
// cause, never "The File already exist!" (the player was asked about that file and said yes).
TEST_F(SavePicture, AFailedWriteNamesItsCauseAndKeepsTheOldFile)
{
    put(at("old.png"), "the picture saved last week");
    // A folder named like a picture file makes the write fail without any scripted failure.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.png"));
    const struct {
        const char* name;
        std::function<void()> arrange;
        QString chosen;
        const char* en;
        const char* fr;
    } cases[] = {
        {"a full disk", [&] { writer_.failWrites(ENOSPC, 10); }, at("old.png"),
         "Cannot save the file Error 28 - the disk is full",
         "Ne peut sauvegarder fichier Erreur 28 - le disque est plein"},
        {"a protected folder", [&] { writer_.failWrites(EACCES); }, at("old.png"),
         "Cannot save the file Error 13 - the folder is protected",
         "Ne peut sauvegarder fichier Erreur 13 - le dossier est protégé"},
        {"a folder in the way", [] {}, at("taken.png"),
         "Cannot save the file Error 21 - a folder already has that name",
         "Ne peut sauvegarder fichier Erreur 21 - un dossier porte déjà ce nom"},
        {"a folder that is not there", [] {}, at("no such folder/pic.png"),
         "Cannot save the file Error 2 - the folder does not exist",
         "Ne peut sauvegarder fichier Erreur 2 - le dossier n'existe pas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // heal clears the failure a previous case set up, so each case sees only its own.
        writer_.heal();
        c.arrange();
        const SaveOutcome out = save(c.chosen);
        EXPECT_EQ(out.kind, SaveOutcome::Kind::Failed);
        // The numbers are the errno values on Linux: 28 no space, 13 permission denied, 21 is a
        // directory, 2 no such file.
        EXPECT_EQ(saveFailureMessage(English, out)->text, c.en);
        EXPECT_EQ(saveFailureMessage(French, out)->text, QString::fromUtf8(c.fr));
        EXPECT_EQ(contents(at("old.png")), "the picture saved last week");
        EXPECT_TRUE(QFileInfo(at("taken.png")).isDir());
        // Only the two entries made before the loop remain after every failed case.
        EXPECT_EQ(files(), (QStringList{"old.png", "taken.png"})) << "nothing left beside them";
    }
}

} // namespace
} // namespace tz
