// Picture extraction for both boards: every purpose reaches its images, substitutes replace what
// cannot be used, a failing substitute ends quietly, and the game's temporary files.
#include "media/Extraction.h"
#include "media/ExtractionFiles.h"
#include "media/ItemStore.h"
#include "platform/DataFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace tz
{
namespace
{

// Remembers the range of every draw and answers with scripted values.
class ListedRandom final : public Random
{
  public:
    // Every range asked for, in order, so tests can check how many draws were made and over what
    // range.
    std::vector<int> asked;
    std::deque<int> answers;
    int draw(int n) override
    {
        asked.push_back(n);
        // Once the scripted answers run out, each draw gives 1.
        if (answers.empty())
            return 1;
        const int v = answers.front();
        answers.pop_front();
        return v;
    }
};

// One load into a target: which image slot and the size handed over; == and << let EXPECT_EQ
// compare and print vectors of them.
struct Call {
    std::string image;
    QSize size;
    bool operator==(const Call&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << c.image << " " << c.size.width() << "x" << c.size.height();
}

// Only records each load, so tests can check which images were fed, at what size, and that the
// other board got nothing.
class RecordingTargets final : public ExtractionTargets
{
  public:
    std::vector<Call> calls;
    void loadPicSource(const QImage& p) override { calls.push_back({"picSource", p.size()}); }
    void loadTubes(const QImage& p) override { calls.push_back({"tubes", p.size()}); }
    void loadSideBars(const QImage& p) override { calls.push_back({"sideBars", p.size()}); }
    void loadCloseButton(const QImage& p) override { calls.push_back({"closeButton", p.size()}); }
    void loadBoardPicture(const QImage& p) override { calls.push_back({"boardPicture", p.size()}); }
    void loadChosenPicture(const QImage& p) override { calls.push_back({"chosenPicture", p.size()}); }
};

// Encodes a one-colour picture of the given size as PNG bytes in memory, for scenery pieces and
// for the damaged-header test.
QByteArray png(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT in a void helper ends only this helper on failure; the calling test keeps running
    // after the recorded failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QSize storedSize(const QString& name)
{
    // The name must be held by the store, since the optional is dereferenced as it comes.
    return QImage::fromData(*ItemStore::load(name)).size();
}

// The scenery pieces come from another part of the game; these stand-ins have their sizes.
std::optional<QByteArray> sceneryOrStore(const QString& name)
{
    // Lookups use the upper-cased name, so bckblu1 and TubeGrn1 find their entries.
    static const std::map<QString, QSize> scenery{
        {"BCKBLU1", {30, 18}},   {"BCKSLVR5", {30, 18}}, {"TUBEGRN1", {18, 420}}, {"TUBEWHT2", {18, 420}},
        {"BARWHTMP", {22, 770}}, {"EXITGLD1", {11, 11}}, {"EXITWHT", {11, 11}},
    };
    const auto it = scenery.find(name.toUpper());
    if (it != scenery.end())
        return png(it->second);
    // Any other name with a scenery prefix counts as missing instead of reaching the store, which
    // is what sends BCKNONE, TUBEXYZ, BARNONE and EXITNONE to their substitutes.
    if (name.toUpper().startsWith(QStringLiteral("BCK")) ||
        name.toUpper().startsWith(QStringLiteral("TUBE")) ||
        name.toUpper().startsWith(QStringLiteral("EXIT")) || name.toUpper().startsWith(QStringLiteral("BAR")))
        return std::nullopt;
    // XPUZZ and SMPUZ names come from the item store.
    return ItemStore::load(name);
}

// Test names such as "Puzz_XPUZZ84".
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& i)
{
    // Two cases with the same board and purpose would get the same name, which gtest rejects, so
    // each pair appears once per suite.
    return std::string(i.param.board == ExtractionBoard::Main ? "Main_" : "Puzz_") +
           purposeText(i.param.purpose).toStdString();
}

class ExtractionTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The data folder is pointed at a fresh temporary folder so every temporary file path
        // lands there, and both boards get recording targets.
        ASSERT_TRUE(folder.isValid());
        DataFolder::setOverride(folder.path());
        extraction.setTargets(ExtractionBoard::Main, &mainImages);
        extraction.setTargets(ExtractionBoard::Puzz, &puzzImages);
    }
    // Clears the override so later tests do not keep using this folder, which is deleted with the
    // fixture.
    void TearDown() override { DataFolder::setOverride({}); }

    ExtractionResult run(ExtractionBoard board, QString& name, QString& path)
    {
        // name and path go in by reference because a substitution writes the new name and
        // temporary path back into them.
        return board == ExtractionBoard::Main ? extraction.ExtractPictureMain(name, path)
                                              : extraction.ExtractPicturePuzz(name, path);
    }
    // An extraction over other items, loading into the same images.
    std::unique_ptr<Extraction> over(Extraction::ItemSource items)
    {
        // Shares this fixture's random and recording targets, so draws and loads are checked the
        // same way as for extraction.
        auto e = std::make_unique<Extraction>(random, std::move(items));
        e->setTargets(ExtractionBoard::Main, &mainImages);
        e->setTargets(ExtractionBoard::Puzz, &puzzImages);
        return e;
    }
    RecordingTargets& images(ExtractionBoard board)
    {
        return board == ExtractionBoard::Main ? mainImages : puzzImages;
    }
    RecordingTargets& others(ExtractionBoard board)
    {
        return board == ExtractionBoard::Main ? puzzImages : mainImages;
    }

    QTemporaryDir folder;
    // Declared before extraction so it is built first; extraction is constructed from it and keeps
    // drawing from it.
    ListedRandom random;
    RecordingTargets mainImages, puzzImages;
    Extraction extraction{random, &sceneryOrStore};
};

struct PurposeCase {
    ExtractionBoard board;
    ExtractionPurpose purpose;
    const char* name;
    const char* image; // empty: no image is loaded, the caller takes the picture from the result
    QSize size;        // empty: the size of the stored item
};

void PrintTo(const PurposeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EachPurpose : public ExtractionTest, public ::testing::WithParamInterface<PurposeCase>
{
};

TEST_P(EachPurpose, LoadsTheNamedItemIntoTheImagesOfThePurpose)
{
    const PurposeCase c = GetParam();
    // A case with no size takes the stored item's own, so the expectation follows the store.
    const QSize size = c.size.isValid() ? c.size : storedSize(QString::fromLatin1(c.name));
    QString name = QString::fromLatin1(c.name), path = pictureTempPath(c.purpose);
    // Kept to show the path is left alone when nothing is substituted.
    const QString pathBefore = path;
    extraction.setPurpose(c.board, c.purpose);

    const ExtractionResult r = run(c.board, name, path);

    EXPECT_TRUE(r.loaded);
    EXPECT_FALSE(r.substituted);
    EXPECT_EQ(r.picture.size(), size);
    EXPECT_EQ(name, QString::fromLatin1(c.name));
    EXPECT_EQ(path, pathBefore);
    EXPECT_EQ(extraction.purpose(c.board), ExtractionPurpose::None) << "the purpose is cleared at the end";
    const std::vector<Call> expected = c.image[0] ? std::vector<Call>{{c.image, size}} : std::vector<Call>{};
    EXPECT_EQ(images(c.board).calls, expected);
    EXPECT_TRUE(others(c.board).calls.empty());
    // Loading the named item needs no draw; draws only happen when a substitute is picked.
    EXPECT_TRUE(random.asked.empty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "pictures are decoded from memory";
}

// Names are given in mixed case to show the lookup ignores case; cases with an empty size take it
// from the store.
INSTANTIATE_TEST_SUITE_P(
    Extraction, EachPurpose,
    ::testing::Values(
        PurposeCase{ExtractionBoard::Main, ExtractionPurpose::PixChx, "BCKBLU1", "picSource", {30, 18}},
        PurposeCase{ExtractionBoard::Puzz, ExtractionPurpose::PixChx, "bckblu1", "picSource", {30, 18}},
        PurposeCase{ExtractionBoard::Main, ExtractionPurpose::PixTube, "TubeGrn1", "tubes", {18, 420}},
        PurposeCase{ExtractionBoard::Puzz, ExtractionPurpose::BarWhtMp, "BARWHTMP", "sideBars", {22, 770}},
        PurposeCase{ExtractionBoard::Main, ExtractionPurpose::XitChx, "ExitGld1", "closeButton", {11, 11}},
        PurposeCase{ExtractionBoard::Main, ExtractionPurpose::Xpuzz34, "XPUZZ12", "boardPicture", {}},
        PurposeCase{ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz76, "xpuzz50", "boardPicture", {}},
        PurposeCase{ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz84, "XPUZZ3", "chosenPicture", {540, 405}},
        PurposeCase{ExtractionBoard::Puzz, ExtractionPurpose::Smpuz84, "SMPUZ43", "", {60, 60}}),
    caseName<PurposeCase>);

TEST_F(ExtractionTest, AskingInLowerCaseGivesTheSamePicture)
{
    QString lower = QStringLiteral("xpuzz7"), upper = QStringLiteral("XPUZZ7"), path;
    // Set again before the second run because each run clears the purpose.
    extraction.setPurpose(ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz84);
    const QImage a = extraction.ExtractPicturePuzz(lower, path).picture;
    extraction.setPurpose(ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz84);
    const QImage b = extraction.ExtractPicturePuzz(upper, path).picture;
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    EXPECT_EQ(extraction.LoadResourceBytes(QStringLiteral("xpuzz7")),
              extraction.LoadResourceBytes(QStringLiteral("XPUZZ7")));
    // An item the store lacks comes back as no value.
    EXPECT_FALSE(extraction.LoadResourceBytes(QStringLiteral("XPUZZ99")).has_value());
}

struct SubstituteCase {
    ExtractionBoard board;
    ExtractionPurpose purpose;
    const char* name;        // an item that cannot be used
    int scripted;            // the draw's answer, for the photographs
    const char* substitute;  // what comes back in the name
    const char* tempFile;    // and in the path
    std::vector<int> ranges; // the draws made
};

void PrintTo(const SubstituteCase& c, std::ostream* os)
{
    *os << c.name << " -> " << c.substitute;
}

class EachSubstitute : public ExtractionTest, public ::testing::WithParamInterface<SubstituteCase>
{
};

TEST_P(EachSubstitute, ReplacesTheUnusableItemAndHandsItsNameAndPathBack)
{
    const SubstituteCase c = GetParam();
    random.answers.push_back(c.scripted);
    // The path starts somewhere else so the test sees the routine overwrite it with the game
    // folder's temporary file.
    QString name = QString::fromLatin1(c.name), path = QStringLiteral("/somewhere/else.tmp");
    extraction.setPurpose(c.board, c.purpose);

    const ExtractionResult r = run(c.board, name, path);

    EXPECT_EQ(name, QString::fromLatin1(c.substitute));
    // Both sides go through DataFolder::file, so the check holds whatever it does with the
    // backslash in the stored name.
    EXPECT_EQ(path, DataFolder::file(QString::fromLatin1(c.tempFile)));
    EXPECT_TRUE(path.startsWith(folder.path())) << "the game's own folder, not the current one";
    EXPECT_TRUE(r.substituted);
    EXPECT_TRUE(r.loaded);
    // The picture has the substitute's own size, read from the same source the extraction uses.
    EXPECT_EQ(r.picture.size(), QImage::fromData(*sceneryOrStore(name)).size());
    EXPECT_EQ(random.asked, c.ranges);
    EXPECT_EQ(extraction.purpose(c.board), ExtractionPurpose::None);
    // Only the SMPUZ thumbnail loads nothing into the images.
    const size_t loads = c.purpose == ExtractionPurpose::Smpuz84 ? 0u : 1u;
    EXPECT_EQ(images(c.board).calls.size(), loads);
}

// Scenery substitutes are fixed names and draw nothing; pictures draw once, over 42 for Xpuzz34
// and 84 otherwise, and the answer becomes the number in the new name, as 41 gives XPUZZ41 and 5
// gives SMPUZ5; scenery goes to OVXpix.tmp, pictures to OVXpuzz.tmp.
INSTANTIATE_TEST_SUITE_P(
    Extraction, EachSubstitute,
    ::testing::Values(
        SubstituteCase{
            ExtractionBoard::Main, ExtractionPurpose::PixChx, "BCKNONE", 0, "BCKSLVR5", "\\OVXpix.tmp", {}},
        SubstituteCase{
            ExtractionBoard::Puzz, ExtractionPurpose::PixTube, "TUBEXYZ", 0, "TUBEWHT2", "\\OVXpix.tmp", {}},
        SubstituteCase{
            ExtractionBoard::Main, ExtractionPurpose::BarWhtMp, "BARNONE", 0, "BARWHTMP", "\\OVXpix.tmp", {}},
        SubstituteCase{
            ExtractionBoard::Puzz, ExtractionPurpose::XitChx, "EXITNONE", 0, "EXITWHT", "\\OVXpix.tmp", {}},
        SubstituteCase{ExtractionBoard::Main,
                       ExtractionPurpose::Xpuzz34,
                       "XPUZZ99",
                       41,
                       "XPUZZ41",
                       "\\OVXpuzz.tmp",
                       {42}},
        SubstituteCase{ExtractionBoard::Puzz,
                       ExtractionPurpose::Xpuzz84,
                       "XPUZZ99",
                       84,
                       "XPUZZ84",
                       "\\OVXpuzz.tmp",
                       {84}},
        SubstituteCase{ExtractionBoard::Puzz,
                       ExtractionPurpose::Xpuzz76,
                       "XPUZZ0",
                       17,
                       "XPUZZ17",
                       "\\OVXpuzz.tmp",
                       {84}},
        SubstituteCase{ExtractionBoard::Puzz,
                       ExtractionPurpose::Smpuz84,
                       "SMPUZ85",
                       5,
                       "SMPUZ5",
                       "\\OVXpuzz.tmp",
                       {84}}),
    caseName<SubstituteCase>);

TEST_F(ExtractionTest, AMissingChoiceBecomesARandomPictureWhoseNameTheChooserKeeps)
{
    // The draw answers 26, so the missing XPUZZ99 becomes XPUZZ26 and that name is written back
    // for the chooser to keep.
    random.answers.push_back(26);
    QString name = QStringLiteral("XPUZZ99"), path = pictureTempPath(ExtractionPurpose::Xpuzz84);
    extraction.setPurpose(ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz84);
    extraction.ExtractPicturePuzz(name, path);
    EXPECT_EQ(name, QStringLiteral("XPUZZ26"));
    ASSERT_EQ(puzzImages.calls.size(), 1u);
    EXPECT_EQ(puzzImages.calls[0], (Call{"chosenPicture", QSize(700, 700)})) << "picture 26 is 700 x 700";
}

TEST_F(ExtractionTest, AFailingSubstituteEndsWithoutTouchingTheImages)
{
    // Every item is damaged: the first try fails, the substitute fails, and the routine returns.
    auto broken = over([](const QString&) { return std::optional<QByteArray>(QByteArray("not a picture")); });
    // The drawn 9 names the substitute, which fails as well; its name is still written back while
    // the result reports nothing loaded.
    random.answers.push_back(9);
    QString name = QStringLiteral("XPUZZ7"), path;
    broken->setPurpose(ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz84);
    const ExtractionResult r = broken->ExtractPicturePuzz(name, path);
    EXPECT_FALSE(r.loaded);
    EXPECT_TRUE(r.substituted);
    EXPECT_TRUE(r.picture.isNull());
    EXPECT_EQ(name, QStringLiteral("XPUZZ9"));
    EXPECT_EQ(random.asked, std::vector<int>{84}) << "one substitute, drawn once";
    EXPECT_EQ(broken->purpose(ExtractionBoard::Puzz), ExtractionPurpose::None);

    // A scenery piece whose substitute is itself: tried twice at most.
    QString bar = QStringLiteral("BARWHTMP");
    broken->setPurpose(ExtractionBoard::Main, ExtractionPurpose::BarWhtMp);
    EXPECT_FALSE(broken->ExtractPictureMain(bar, path).loaded);
    // A substitute equal to the asked name leaves the name unchanged, and with both tries failed
    // neither board receives a load.
    EXPECT_EQ(bar, QStringLiteral("BARWHTMP"));
    EXPECT_TRUE(puzzImages.calls.empty());
    EXPECT_TRUE(mainImages.calls.empty());
}

TEST_F(ExtractionTest, APictureClaimingAnEnormousSizeIsRefusedAndReplaced)
{
    // A PNG header announcing 100000 x 100000 pixels, with no pixels behind it.
    QByteArray huge = png(QSize(1, 1));
    // Offset 16 of a PNG is where the IHDR chunk's width and height start, after the 8-byte
    // signature and the chunk's length and type, so these 8 bytes replace both.
    const char dims[] = {0, 1, char(0x86), char(0xA0), 0, 1, char(0x86), char(0xA0)};
    huge.replace(16, 8, QByteArray(dims, 8));
    auto e = over([&](const QString& n) {
        // Only XPUZZ5 is damaged; the drawn 30 picks an intact substitute from the store.
        return n == QStringLiteral("XPUZZ5") ? std::optional<QByteArray>(huge) : ItemStore::load(n);
    });
    random.answers.push_back(30);
    QString name = QStringLiteral("XPUZZ5"), path;
    e->setPurpose(ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz76);
    const ExtractionResult r = e->ExtractPicturePuzz(name, path);
    EXPECT_TRUE(r.substituted);
    EXPECT_EQ(name, QStringLiteral("XPUZZ30"));
    // The refused picture leaves no trace: the only load is the substitute's.
    EXPECT_EQ(puzzImages.calls, std::vector<Call>{(Call{"boardPicture", QSize(540, 540)})});
}

TEST_F(ExtractionTest, AnEmptyPurposeDoesNothingAndLeavesTheTemporaryFileAlone)
{
    const QString file = pictureTempPath(ExtractionPurpose::Xpuzz84);
    writeFile(file, "earlier picture");
    QString name = QStringLiteral("XPUZZ99"), path = file;
    const ExtractionResult r = extraction.ExtractPicturePuzz(name, path);
    EXPECT_EQ(r.purpose, ExtractionPurpose::None);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(name, QStringLiteral("XPUZZ99"));
    EXPECT_EQ(path, file);
    EXPECT_TRUE(random.asked.empty());
    EXPECT_TRUE(puzzImages.calls.empty());
    EXPECT_EQ(readFile(file), QByteArray("earlier picture"));
}

TEST_F(ExtractionTest, EachRoutineReadsOnlyItsOwnBoardsPurpose)
{
    QString name = QStringLiteral("XPUZZ8"), path;
    extraction.setPurpose(ExtractionBoard::Puzz, ExtractionPurpose::Xpuzz76);
    // The Main routine reads only Main's purpose, so Puzz's purpose stays set for its own routine.
    EXPECT_EQ(extraction.ExtractPictureMain(name, path).purpose, ExtractionPurpose::None);
    EXPECT_EQ(extraction.purpose(ExtractionBoard::Puzz), ExtractionPurpose::Xpuzz76) << "still waiting";

    // A purpose only the other routine serves loads nothing, and is cleared.
    extraction.setPurpose(ExtractionBoard::Main, ExtractionPurpose::Xpuzz84);
    // Main does not serve Xpuzz84: asked of it, the routine loads nothing, yet the purpose is
    // still cleared.
    const ExtractionResult r = extraction.ExtractPictureMain(name, path);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(extraction.purpose(ExtractionBoard::Main), ExtractionPurpose::None);
    EXPECT_TRUE(mainImages.calls.empty());
    EXPECT_TRUE(puzzImages.calls.empty());
}

TEST_F(ExtractionTest, WithoutAWindowThePictureStillComesBackInTheResult)
{
    // With null targets nothing is loaded into any image, yet the decoded picture still comes
    // back.
    extraction.setTargets(ExtractionBoard::Main, nullptr);
    QString name = QStringLiteral("XPUZZ20"), path;
    extraction.setPurpose(ExtractionBoard::Main, ExtractionPurpose::Xpuzz34);
    const ExtractionResult r = extraction.ExtractPictureMain(name, path);
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(r.picture.size(), storedSize(QStringLiteral("XPUZZ20")));
    EXPECT_TRUE(mainImages.calls.empty());
}

TEST(ExtractionPurposeTexts, AreTheBoardsLiteralTexts)
{
    const std::pair<ExtractionPurpose, const char*> texts[] = {
        {ExtractionPurpose::PixChx, "pixchx"},     {ExtractionPurpose::PixTube, "pixtube"},
        {ExtractionPurpose::BarWhtMp, "BARWHTMP"}, {ExtractionPurpose::XitChx, "xitchx"},
        {ExtractionPurpose::Xpuzz34, "XPUZZ34"},   {ExtractionPurpose::Xpuzz84, "XPUZZ84"},
        {ExtractionPurpose::Xpuzz76, "XPUZZ76"},   {ExtractionPurpose::Smpuz84, "SMPUZ84"},
    };
    for (const auto& [purpose, text] : texts) {
        // Texts are matched case-sensitively both ways, which is why PIXCHX and xpuzz84 below map
        // to None.
        EXPECT_EQ(purposeText(purpose), QString::fromLatin1(text));
        EXPECT_EQ(purposeFromText(QString::fromLatin1(text)), purpose) << text;
    }
    EXPECT_TRUE(purposeText(ExtractionPurpose::None).isEmpty());
    // The empty text, wrong case and an unlisted number all give None.
    for (const char* unknown : {"", "PIXCHX", "xpuzz84", "XPUZZ35"})
        EXPECT_EQ(purposeFromText(QString::fromLatin1(unknown)), ExtractionPurpose::None) << unknown;
}

class ExtractionTempFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
        DataFolder::setOverride(folder.path());
        // The current folder is moved to another temporary folder so a path taken relative to it
        // would leave a file there.
        previous = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
    }
    void TearDown() override
    {
        // Restored before the override is cleared, leaving the process as it was before SetUp.
        QDir::setCurrent(previous);
        DataFolder::setOverride({});
    }
    QTemporaryDir folder, elsewhere;
    QString previous;
};

TEST_F(ExtractionTempFiles, TheGamesTemporaryFilesLiveInItsFolder)
{
    // The picture purposes shown share OVXpuzz.tmp and the scenery one OVXpix.tmp; None has no
    // file.
    EXPECT_EQ(pictureTempPath(ExtractionPurpose::Smpuz84), folder.path() + QStringLiteral("/OVXpuzz.tmp"));
    EXPECT_EQ(pictureTempPath(ExtractionPurpose::Xpuzz34), folder.path() + QStringLiteral("/OVXpuzz.tmp"));
    EXPECT_EQ(pictureTempPath(ExtractionPurpose::PixTube), folder.path() + QStringLiteral("/OVXpix.tmp"));
    EXPECT_TRUE(pictureTempPath(ExtractionPurpose::None).isEmpty());
}

TEST_F(ExtractionTempFiles, AMissingFileIsCreatedInTheGamesFolderNotTheCurrentOne)
{
    const QString path = pictureTempPath(ExtractionPurpose::Xpuzz84);
    // The file starts out absent, so EnsureTempFile has to create it.
    EXPECT_FALSE(FileExistsTest(path));
    EXPECT_TRUE(EnsureTempFile(path));
    EXPECT_TRUE(FileExistsTest(path));
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/OVXpuzz.tmp")));
    // Hidden entries are listed too, so no stray file in the current folder escapes the check.
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExtractionTempFiles, AnExistingFileKeepsWhatItHolds)
{
    const QString path = pictureTempPath(ExtractionPurpose::PixChx);
    writeFile(path, "tile");
    // Ensuring an existing file neither truncates nor rewrites it.
    EXPECT_TRUE(EnsureTempFile(path));
    EXPECT_EQ(readFile(path), QByteArray("tile"));
}

TEST_F(ExtractionTempFiles, WhatIsNotAReadableFileCountsAsMissing)
{
    EXPECT_FALSE(FileExistsTest(QString()));
    EXPECT_FALSE(FileExistsTest(folder.path())) << "a folder has no length";
    EXPECT_FALSE(FileExistsTest(folder.path() + QStringLiteral("/nothing.tmp")));
    // A file cannot be made inside a file: the answer is a plain failure.
    const QString plain = folder.path() + QStringLiteral("/plain");
    writeFile(plain, {});
    // A regular file stands where a folder would be needed, so creation fails and false comes
    // back.
    EXPECT_FALSE(EnsureTempFile(plain + QStringLiteral("/OVXpix.tmp")));
}

} // namespace
} // namespace tz
