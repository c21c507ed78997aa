/*
 * Checks ScoreBook's three binary files and its names file in a folder. Each campaign file holds a
 * level byte and then a two-byte little-endian score; the statistics file holds twenty two-byte
 * little-endian bests, TAZZLE levels 1 to 10 then PAIRS levels 1 to 10. Loading creates missing
 * files empty. When every main file is empty it brings back any copies found under Stats/. Short,
 * long or out-of-range content is read leniently and never rewritten. Each new best or campaign is
 * written at once. When a write cannot be done, results are kept for the run and onUnkept is
 * called only once. The helpers write raw bytes, read them back and load a fresh book over a
 * temporary folder.
 */
#include "scores/core/ScoreBook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>
#include <vector>

using tz::CampaignProgress;
using tz::MatchGame;
using tz::ScoreBook;

namespace
{

// Bytes written as text: "03 2c 01" is level 3, score 300.
QByteArray hex(const char* text)
{
    // Spaces are dropped before decoding, so "03 2c 01" gives the three bytes 0x03, 0x2c and 0x01.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void put(const QString& path, const QByteArray& bytes)
{
    // The parent folder is made first so that paths under Stats/ can be written before any book
    // exists.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // ASSERT inside a void helper returns only from put(), so the calling test carries on after a
    // failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray get(const QString& path)
{
    QFile f(path);
    // "<missing>" keeps an absent file apart from an empty one; the first-run test needs the files
    // to exist and be empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A statistics file: 20 values, TAZZLE levels 1..10 then PAIRS levels 1..10.
QByteArray statsOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values) {
        // Low byte first: 1234 = 0x04d2 gives d2 04, 300 gives 2c 01, and -5 gives fb ff as two's
        // complement.
        b.append(static_cast<char>(v & 0xff));
        b.append(static_cast<char>((v >> 8) & 0xff));
    }
    return b;
}

// Each Folder owns its own temporary directory, so every case or test starts from an empty folder
// that is deleted when the Folder goes away.
struct Folder {
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.path() + "/" + name; }
    ScoreBook loaded() const
    {
        // The book is loaded before it is returned, so the tests always get one that has already
        // read the folder.
        ScoreBook book(dir.path());
        book.load();
        return book;
    }
};

} // namespace

TEST(ScoreBook, FirstRunCreatesTheThreeFilesEmpty)
{
    Folder f;
    ScoreBook book = f.loaded();
    for (const char* name : {"OVXtazzle.bin", "OVXpairs.bin", "OVXstats.bin"})
        EXPECT_EQ(get(f.file(name)), QByteArray()) << name;
    EXPECT_TRUE(book.writable());
    // With empty files every best reads 0 and every campaign reads level 1, score 0.
    EXPECT_EQ(book.best(MatchGame::Tazzle, 1), 0);
    EXPECT_EQ(book.progress(MatchGame::Pairs), (CampaignProgress{1, 0}));
}

TEST(ScoreBook, BestsAndProgressSurviveANewRun)
{
    Folder f;
    {
        // The inner scope ends this book before the files are checked, yet the checks need nothing
        // from its end: each offer and save has already written.
        ScoreBook book = f.loaded();
        EXPECT_TRUE(book.offer(MatchGame::Tazzle, 3, 90));
        EXPECT_TRUE(book.offer(MatchGame::Pairs, 10, 1234));
        EXPECT_FALSE(book.offer(MatchGame::Tazzle, 3, 90)); // equal is not a new best
        EXPECT_FALSE(book.offer(MatchGame::Tazzle, 3, 40));
        EXPECT_TRUE(book.saveProgress(MatchGame::Pairs, {4, 517}));
    }
    // Written at once, in the layout: TAZZLE level 3 at offset 4, PAIRS level 10 at offset 38.
    EXPECT_EQ(get(f.file("OVXstats.bin")),
              statsOf({0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1234}));
    // 04 05 02 is level 4 and score 0x0205 = 517.
    EXPECT_EQ(get(f.file("OVXpairs.bin")), hex("04 05 02"));

    ScoreBook again = f.loaded();
    EXPECT_EQ(again.best(MatchGame::Tazzle, 3), 90);
    EXPECT_EQ(again.best(MatchGame::Pairs, 10), 1234);
    EXPECT_EQ(again.best(MatchGame::Pairs, 3), 0);
    EXPECT_EQ(again.progress(MatchGame::Pairs), (CampaignProgress{4, 517}));
    EXPECT_EQ(again.progress(MatchGame::Tazzle), (CampaignProgress{1, 0}));
}

TEST(ScoreBook, AWonCampaignStartsAgainAtLevelOne)
{
    Folder f;
    {
        ScoreBook book = f.loaded();
        // Winning the last level is stored first, so the clear that follows has to overwrite a
        // filled file.
        book.saveProgress(MatchGame::Tazzle, {10, 3000});
        EXPECT_TRUE(book.clearProgress(MatchGame::Tazzle));
        EXPECT_EQ(book.progress(MatchGame::Tazzle), (CampaignProgress{1, 0}));
    }
    EXPECT_EQ(f.loaded().progress(MatchGame::Tazzle), (CampaignProgress{1, 0}));
}

// What odd files read as, and that reading leaves them as they were.
TEST(ScoreBook, OddFilesReadWhatTheirLayoutHoldsAndStayUntouched)
{
    // Each case gives the raw TAZZLE and statistics bytes and what they must read as; the PAIRS
    // best at level 1 is the eleventh value.
    struct Case {
        const char* what;
        QByteArray tazzle;
        QByteArray stats;
        CampaignProgress progress;
        int tazzleBest2;
        int pairsBest1;
    };
    // Traced: "05 2c" reads the level 5 and takes only the low byte 0x2c = 44 as the score; "0000
    // 6400 05" gives level 2 a best of 0x64 = 100 and ignores the stray byte; in the oversized
    // files the bytes past the layout (ff ff ff, and the values 55 and 66) are ignored; level 0x63
    // = 99 throws away the whole campaign, not only the level; 9c ff is -100, which reads as 0,
    // while level 3 is kept.
    const Case cases[] = {
        {"short progress: score high byte missing", hex("05 2c"), {}, {5, 44}, 0, 0},
        {"level only", hex("07"), {}, {7, 0}, 0, 0},
        {"short stats: TAZZLE level 2 only, cut mid-value", hex(""), hex("0000 6400 05"), {1, 0}, 100, 0},
        {"oversized files",
         hex("02 c8 00 ff ff ff"),
         statsOf({0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55, 66}),
         {2, 200},
         7,
         9},
        {"level beyond 10", hex("63 10 00"), {}, {1, 0}, 0, 0},
        {"negative score and bests",
         hex("03 9c ff"),
         statsOf({0, -5, 0, 0, 0, 0, 0, 0, 0, 0, -1}),
         {3, 0},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        put(f.file("OVXtazzle.bin"), c.tazzle);
        put(f.file("OVXstats.bin"), c.stats);
        ScoreBook book = f.loaded();
        EXPECT_EQ(book.progress(MatchGame::Tazzle), c.progress);
        EXPECT_EQ(book.best(MatchGame::Tazzle, 2), c.tazzleBest2);
        EXPECT_EQ(book.best(MatchGame::Pairs, 1), c.pairsBest1);
        // Reading must not rewrite an odd file into its expected layout; both files are compared
        // byte for byte with what was put.
        EXPECT_EQ(get(f.file("OVXtazzle.bin")), c.tazzle);
        EXPECT_EQ(get(f.file("OVXstats.bin")), c.stats);
    }
}

TEST(ScoreBook, ARaisedBestKeepsTheOthersOfAShortFile)
{
    Folder f;
    put(f.file("OVXstats.bin"), hex("0000 6400")); // TAZZLE level 2: 100
    ScoreBook book = f.loaded();
    // Raising the PAIRS level 1 best writes all forty bytes: the short file's 100 at TAZZLE level
    // 2 is kept, and the missing values become 0.
    ASSERT_TRUE(book.offer(MatchGame::Pairs, 1, 30));
    EXPECT_EQ(get(f.file("OVXstats.bin")),
              statsOf({0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ScoreBook, OutOfRangeLevelsAndPointsAreRefusedOrCapped)
{
    Folder f;
    ScoreBook book = f.loaded();
    // Levels 0 and 11 are refused, and asking for the best of level 11 answers 0 rather than
    // failing.
    EXPECT_FALSE(book.offer(MatchGame::Tazzle, 0, 50));
    EXPECT_FALSE(book.offer(MatchGame::Tazzle, 11, 50));
    EXPECT_EQ(book.best(MatchGame::Tazzle, 11), 0);
    EXPECT_FALSE(book.saveProgress(MatchGame::Tazzle, {11, 50}));
    // The refused campaign leaves the TAZZLE file as empty as the first load made it.
    EXPECT_EQ(get(f.file("OVXtazzle.bin")), QByteArray());
    // Points beyond what two bytes hold are kept as the largest they hold, never as a negative.
    EXPECT_TRUE(book.offer(MatchGame::Tazzle, 1, 40000));
    EXPECT_TRUE(book.saveProgress(MatchGame::Tazzle, {2, 40000}));
    ScoreBook again = f.loaded();
    EXPECT_EQ(again.best(MatchGame::Tazzle, 1), 32767);
    EXPECT_EQ(again.progress(MatchGame::Tazzle), (CampaignProgress{2, 32767}));
}

// Only the TAZZLE file is put, and empty; the PAIRS and statistics files are absent, and each of
// the three is still filled from its copy.
TEST(ScoreBook, EmptyFilesAreRestoredFromTheStatsCopies)
{
    Folder f;
    put(f.file("OVXtazzle.bin"), {});
    put(f.file("Stats/OVXtazzle.bin"), hex("06 e8 03"));
    put(f.file("Stats/OVXpairs.bin"), hex("02 0a 00"));
    put(f.file("Stats/OVXstats.bin"), statsOf({11, 22}));
    ScoreBook book = f.loaded();
    EXPECT_EQ(get(f.file("OVXtazzle.bin")), hex("06 e8 03"));
    EXPECT_EQ(get(f.file("OVXstats.bin")), statsOf({11, 22}));
    // e8 03 is 0x03e8 = 1000, so the restored campaign is level 6 with score 1000; 22 is the
    // second statistics value, TAZZLE level 2.
    EXPECT_EQ(book.progress(MatchGame::Tazzle), (CampaignProgress{6, 1000}));
    EXPECT_EQ(book.progress(MatchGame::Pairs), (CampaignProgress{2, 10}));
    EXPECT_EQ(book.best(MatchGame::Tazzle, 2), 22);
}

TEST(ScoreBook, StatsCopiesStayAwayWhileAnyValueIsFilled)
{
    struct Case {
        const char* what;
        const char* file;
        QByteArray bytes;
    };
    // Any nonzero byte counts as filled: a level with no score, a score with level 0, or a single
    // best of 1 in the last place (PAIRS level 10).
    const Case cases[] = {
        {"a level with score 0", "OVXtazzle.bin", hex("02 00 00")},
        {"a score without a level", "OVXpairs.bin", hex("00 01 00")},
        {"one best", "OVXstats.bin", statsOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        put(f.file(c.file), c.bytes);
        put(f.file("Stats/OVXtazzle.bin"), hex("06 e8 03"));
        put(f.file("Stats/OVXpairs.bin"), hex("06 e8 03"));
        put(f.file("Stats/OVXstats.bin"), statsOf({11, 22}));
        f.loaded();
        EXPECT_EQ(get(f.file(c.file)), c.bytes);
        // No copy is brought back into any file while one of them holds a value; the statistics
        // file stays as created (empty) unless it is the filled one.
        EXPECT_EQ(get(f.file("OVXstats.bin")), c.file == QString("OVXstats.bin") ? c.bytes : QByteArray());
    }
}

TEST(ScoreBook, OnlyTheStatsCopiesThatExistAreBroughtBack)
{
    Folder f;
    put(f.file("Stats/OVXpairs.bin"), hex("03 05 00"));
    ScoreBook book = f.loaded();
    // The TAZZLE file, which has no copy, stays empty, while PAIRS reads its copy 03 05 00 as
    // level 3, score 5.
    EXPECT_EQ(get(f.file("OVXtazzle.bin")), QByteArray());
    EXPECT_EQ(book.progress(MatchGame::Pairs), (CampaignProgress{3, 5}));
}

TEST(ScoreBook, AFolderThatCannotBeCreatedKeepsResultsForTheRunAndWarnsOnce)
{
    // A folder under /proc cannot be created, so from load() on the book cannot write anything.
    ScoreBook book(QStringLiteral("/proc/tazzlepack-cannot-exist"));
    int warnings = 0;
    book.onUnkept = [&warnings](const tz::WriteResult&) { ++warnings; };
    book.load();
    EXPECT_FALSE(book.writable());
    // Load alone does not warn; the warning comes with the first result that would have been
    // written.
    EXPECT_EQ(warnings, 0); // nothing was earned yet
    EXPECT_TRUE(book.offer(MatchGame::Tazzle, 3, 80));
    EXPECT_EQ(book.best(MatchGame::Tazzle, 3), 80);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(book.saveProgress(MatchGame::Tazzle, {2, 10}));
    // saveProgress reports the failed write yet still holds the campaign in memory for the rest of
    // the run.
    EXPECT_EQ(book.progress(MatchGame::Tazzle), (CampaignProgress{2, 10}));
    EXPECT_TRUE(book.offer(MatchGame::Tazzle, 4, 80));
    // Later unkept results stay silent, so the player is told once per book.
    EXPECT_EQ(warnings, 1);
}

TEST(ScoreBook, AFailedWriteKeepsWhatWasReadAndWarnsOnce)
{
    Folder f;
    put(f.file("OVXpairs.bin"), hex("05 64 00"));
    // A folder with the statistics file's name lets the book read the other files but makes any
    // statistics write fail.
    QDir().mkpath(f.file("OVXstats.bin")); // something that is not a file stands in its place
    ScoreBook book(f.dir.path());
    int warnings = 0;
    book.onUnkept = [&warnings](const tz::WriteResult&) { ++warnings; };
    book.load();
    EXPECT_EQ(book.progress(MatchGame::Pairs), (CampaignProgress{5, 100}));
    // The book still counts as writable after load, because nothing has failed to write yet.
    EXPECT_TRUE(book.writable());
    // Zero is no new best, so nothing is written and no failure is met yet.
    EXPECT_FALSE(book.offer(MatchGame::Pairs, 5, 0)); // no new best: nothing written, nothing said
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(book.offer(MatchGame::Pairs, 5, 60));
    // Only the first failed write turns writable off, and the best is still kept in memory.
    EXPECT_FALSE(book.writable());
    EXPECT_EQ(book.best(MatchGame::Pairs, 5), 60);
    EXPECT_TRUE(book.offer(MatchGame::Pairs, 6, 60));
    EXPECT_EQ(warnings, 1);
    // A failed statistics write leaves the PAIRS campaign file as it was read.
    EXPECT_EQ(get(f.file("OVXpairs.bin")), hex("05 64 00"));
}

TEST(ScoreBook, NoFolderMeansNothingIsKept)
{
    // An empty path means no folder at all: writable is false from the start.
    ScoreBook book{QString()};
    int warnings = 0;
    book.onUnkept = [&warnings](const tz::WriteResult&) { ++warnings; };
    book.load();
    EXPECT_FALSE(book.writable());
    EXPECT_TRUE(book.offer(MatchGame::Pairs, 2, 5));
    EXPECT_EQ(book.best(MatchGame::Pairs, 2), 5);
    EXPECT_FALSE(book.clearProgress(MatchGame::Pairs));
    // Both the unkept best and the refused clear come to one warning.
    EXPECT_EQ(warnings, 1);
}

TEST(ScoreBook, AWritableFolderNeverWarns)
{
    Folder f;
    ScoreBook book(f.dir.path());
    int warnings = 0;
    book.onUnkept = [&warnings](const tz::WriteResult&) { ++warnings; };
    book.load();
    book.offer(MatchGame::Tazzle, 1, 5);
    book.saveProgress(MatchGame::Tazzle, {2, 5});
    book.clearProgress(MatchGame::Tazzle);
    EXPECT_EQ(warnings, 0);
}

// Who made each best: a line of our own file beside the statistics file, whose layout stays as it is.
TEST(ScoreBook, EachBestKeepsTheNameOfThePlayerWhoMadeItAcrossARun)
{
    Folder f;
    {
        ScoreBook book = f.loaded();
        // The name is a fourth argument; an offer without one writes no line, which is why level 4
        // is missing from the names file.
        EXPECT_TRUE(book.offer(MatchGame::Tazzle, 3, 90, QStringLiteral("Nadia")));
        EXPECT_TRUE(book.offer(MatchGame::Pairs, 10, 1234, QStringLiteral("Omar")));
        EXPECT_FALSE(book.offer(MatchGame::Tazzle, 3, 90, QStringLiteral("Ada"))); // not a new best
        EXPECT_TRUE(book.offer(MatchGame::Tazzle, 4, 50));                         // no name typed
        EXPECT_EQ(book.bestName(MatchGame::Tazzle, 3), QStringLiteral("Nadia"));
    }
    // Each line reads game letter (T or P), level, points and name; the statistics file keeps its
    // forty bytes, twenty values of two bytes each.
    EXPECT_EQ(get(f.file("OVXnames.txt")), QByteArray("T 3 90 Nadia\nP 10 1234 Omar\n"));
    EXPECT_EQ(get(f.file("OVXstats.bin")).size(), 40);
    ScoreBook again = f.loaded();
    EXPECT_EQ(again.bestName(MatchGame::Tazzle, 3), QStringLiteral("Nadia"));
    EXPECT_EQ(again.bestName(MatchGame::Pairs, 10), QStringLiteral("Omar"));
    EXPECT_EQ(again.bestName(MatchGame::Tazzle, 4), QString());
    EXPECT_EQ(again.bestName(MatchGame::Pairs, 3), QString());
    // A better result by another player takes the row, name and all.
    EXPECT_TRUE(again.offer(MatchGame::Tazzle, 3, 95, QStringLiteral("Zoé Ängström")));
    EXPECT_EQ(f.loaded().bestName(MatchGame::Tazzle, 3), QStringLiteral("Zoé Ängström"));
}

// The names file as a player or another program may leave it: a name stands only beside the very
// points it was kept with, and an odd line is passed over without a word.
TEST(ScoreBook, ANameStandsOnlyBesideThePointsItWasKeptWith)
{
    Folder f;
    // The bests are TAZZLE levels 1 to 5 at 10, 20, 30, 40 and 50, and 7 as the eleventh value,
    // PAIRS level 1.
    put(f.file("OVXstats.bin"), statsOf({10, 20, 30, 40, 50, 0, 0, 0, 0, 0, 7}));
    put(f.file("OVXnames.txt"), QByteArray("T 1 10 Ann\n"
                                           "T 2 99 Bea\n"                           // other points
                                           "P 1 7 Cy Young \r\n"                    // blanks kept inside
                                           "T 3 30 A name far longer than twenty\n" // cut to 20
                                           "T 4 40 Tab\there\n"                     // a control character
                                           "X 5 50 Dan\n"                           // no such game
                                           "T 11 0 Eve\n"                           // no such level
                                           "T 6 0 Fay\n"                            // no best there
                                           "garbage\n"
                                           "T 5 50\n")); // no name
    const QByteArray before = get(f.file("OVXnames.txt"));
    ScoreBook book = f.loaded();
    // Ann matches 10; Bea claims 99 against a best of 20 and is dropped; Cy Young loses the
    // trailing blank and \r but keeps the inner blank; the long name keeps its first 20
    // characters; the tab becomes a space.
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 1), QStringLiteral("Ann"));
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 2), QString());
    EXPECT_EQ(book.bestName(MatchGame::Pairs, 1), QStringLiteral("Cy Young"));
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 3), QStringLiteral("A name far longer th"));
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 4), QStringLiteral("Tab here"));
    // At level 5 only the line with no name matches the points, so no name is shown; at level 6
    // the best is 0, so "T 6 0 Fay" is not taken.
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 5), QString());
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 6), QString());
    EXPECT_EQ(get(f.file("OVXnames.txt")), before); // reading never writes
}

TEST(ScoreBook, TheNamesComeBackWithTheBestsFromTheStatsCopies)
{
    Folder f;
    put(f.file("Stats/OVXstats.bin"), statsOf({11, 22}));
    put(f.file("Stats/OVXnames.txt"), QByteArray("T 2 22 Nadia\n"));
    ScoreBook book = f.loaded();
    EXPECT_EQ(book.best(MatchGame::Tazzle, 2), 22);
    EXPECT_EQ(book.bestName(MatchGame::Tazzle, 2), QStringLiteral("Nadia"));
    // The names copy is written back into the main folder along with the statistics copy.
    EXPECT_EQ(get(f.file("OVXnames.txt")), QByteArray("T 2 22 Nadia\n"));
}

TEST(ScoreBook, AFolderThatCannotBeWrittenKeepsTheNamesForTheRun)
{
    ScoreBook book(QStringLiteral("/proc/tazzlepack-cannot-exist"));
    book.load();
    EXPECT_TRUE(book.offer(MatchGame::Pairs, 2, 40, QStringLiteral("Nadia")));
    // Names, like bests, are kept in memory when the folder cannot be written.
    EXPECT_EQ(book.bestName(MatchGame::Pairs, 2), QStringLiteral("Nadia"));
}

// A full disk: raising a best or saving a campaign keeps the file written before (never an empty
// one), the results last for the run, and the player is told once, with the cause.
TEST(ScoreBook, AFullDiskKeepsTheOldFilesAndSaysWhyOnce)
{
    Folder f;
    put(f.file("OVXstats.bin"), statsOf({10, 20}));
    put(f.file("OVXtazzle.bin"), hex("03 2c 01"));
    tz::ScriptedFileWriter writer;
    ScoreBook book(f.dir.path(), writer);
    std::vector<tz::WriteProblem> said;
    book.onUnkept = [&said](const tz::WriteResult& why) { said.push_back(why.problem); };
    book.load();
    // Writes fail only after load, so the book first reads the prepared files normally.
    writer.failWrites(ENOSPC);
    EXPECT_TRUE(book.offer(MatchGame::Tazzle, 1, 90));
    EXPECT_EQ(book.best(MatchGame::Tazzle, 1), 90);
    EXPECT_FALSE(book.saveProgress(MatchGame::Tazzle, {5, 700}));
    EXPECT_EQ(get(f.file("OVXstats.bin")), statsOf({10, 20}));
    EXPECT_EQ(get(f.file("OVXtazzle.bin")), hex("03 2c 01"));
    // Two failed writes call onUnkept once, with DiskFull as the cause; lastProblem keeps that
    // cause for later questions.
    EXPECT_EQ(said, std::vector<tz::WriteProblem>{tz::WriteProblem::DiskFull});
    EXPECT_EQ(book.lastProblem().problem, tz::WriteProblem::DiskFull);
    // Beside the book's files nothing else is left in the folder after the failed writes.
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "nothing left beside them";
}

// Special files in the game's folder: a named pipe is never waited on, a "Stats" copy that links to
// an endless device is never read without end, a dangling link is replaced by a file of our own
// (what it names is never created), and nothing of it stops the book.
TEST(ScoreBook, SpecialFilesAreReadAsEmptyAndNeverWaitedOn)
{
    Folder f;
    QTemporaryDir elsewhere;
    // A named pipe in place of the statistics file would block a plain read until a writer opens
    // it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.file("OVXstats.bin")).constData(), 0600), 0);
    // The TAZZLE file is a link to a path that does not exist; writing through it would create
    // that target elsewhere.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("planted"), f.file("OVXtazzle.bin")));
    QDir().mkpath(f.file("Stats"));
    // The Stats copies link to devices that never end, so copying them with no bound would never
    // finish.
    ASSERT_TRUE(QFile::link("/dev/zero", f.file("Stats/OVXstats.bin")));
    ASSERT_TRUE(QFile::link("/dev/urandom", f.file("Stats/OVXpairs.bin")));
    ScoreBook book = f.loaded();
    for (int level = 1; level <= ScoreBook::Levels; ++level)
        EXPECT_EQ(book.best(MatchGame::Tazzle, level), 0);
    // Creating the TAZZLE file replaces the dangling link itself; the target it named is never
    // made.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("planted")));
    EXPECT_FALSE(QFileInfo(f.file("OVXtazzle.bin")).isSymLink());
    EXPECT_TRUE(book.offer(MatchGame::Pairs, 2, 30)); // the pipe is replaced by the file
    EXPECT_TRUE(QFileInfo(f.file("OVXstats.bin")).isFile());
    // A fresh load reads back the best that replaced the pipe, so the new statistics file is an
    // ordinary file on disk.
    EXPECT_EQ(f.loaded().best(MatchGame::Pairs, 2), 30);
}
