// The one writer of the player's data: a file is the old one or the new one, whole; a failure keeps
// the old one, leaves nothing beside it and says why; a planted link is replaced, never followed.
#include "platform/FileWriter.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

namespace tz
{
namespace
{

class FileWriterTest : public ::testing::Test
{
  protected:
    QString at(const QString& name) const { return dir_.filePath(name); }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList names() const
    {
        QStringList list =
            QDir(dir_.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        list.sort();
        return list;
    }
    QTemporaryDir dir_;
    SystemFileWriter real_;
    ScriptedFileWriter scripted_;
};

TEST_F(FileWriterTest, ANewFileReplacesTheOldOneWhole)
{
    put(at("OVXstats.bin"), "old");
    EXPECT_TRUE(real_.replace(at("OVXstats.bin"), QByteArray(40, '\x07')).ok());
    EXPECT_EQ(contents(at("OVXstats.bin")), QByteArray(40, '\x07'));
    EXPECT_TRUE(real_.replace(at("empty.bin"), {}).ok());
    EXPECT_EQ(contents(at("empty.bin")), QByteArray());
    EXPECT_EQ(names(), (QStringList{"OVXstats.bin", "empty.bin"})) << "no temporary file is left";
}

// A disk that fills on the first byte, in the middle, or only when the buffers reach it.
TEST_F(FileWriterTest, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    put(at("OVXtazzle.bin"), "\x03\x2c\x01");
    const struct {
        int error;
        qint64 after;
        WriteProblem problem;
    } cases[] = {{ENOSPC, 0, WriteProblem::DiskFull},  {ENOSPC, 2, WriteProblem::DiskFull},
                 {ENOSPC, 3, WriteProblem::DiskFull},  {EDQUOT, 1, WriteProblem::DiskFull},
                 {EACCES, 0, WriteProblem::Protected}, {EROFS, 0, WriteProblem::Protected},
                 {EIO, 1, WriteProblem::NotWritten}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        scripted_.failWrites(c.error, c.after);
        const WriteResult r = scripted_.replace(at("OVXtazzle.bin"), "\x04\x90\x01");
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.errorNumber, c.error);
        EXPECT_EQ(contents(at("OVXtazzle.bin")), "\x03\x2c\x01");
        EXPECT_EQ(names(), QStringList{"OVXtazzle.bin"});
    }
    EXPECT_EQ(scripted_.failures(), 7);
}

TEST_F(FileWriterTest, WhatStandsInTheWayIsNamed)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken"));
    put(at("taken/inside"), "kept");
    EXPECT_EQ(real_.replace(at("taken"), "x").problem, WriteProblem::FolderInTheWay);
    EXPECT_EQ(contents(at("taken/inside")), "kept");
    EXPECT_EQ(real_.replace(at("gone/file"), "x").problem, WriteProblem::NoFolder);
    put(at("plain"), "a file, not a folder");
    EXPECT_EQ(real_.replace(at("plain/file"), "x").problem, WriteProblem::NoFolder);
    EXPECT_EQ(names(), (QStringList{"plain", "taken"}));
}

// A link in the game's folder (to a file elsewhere, or to nothing yet) is replaced by the file: what
// it pointed to is never written, created or given another mode.
TEST_F(FileWriterTest, APlantedLinkIsReplacedNeverFollowed)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("someone-elses");
    put(target, "theirs");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, at("OVXstats.bin")));
    const QString dangling = elsewhere.filePath("not-yet");
    ASSERT_TRUE(QFile::link(dangling, at("OVXtazzle.bin")));

    EXPECT_TRUE(real_.replace(at("OVXstats.bin"), "ours").ok());
    EXPECT_TRUE(real_.replace(at("OVXtazzle.bin"), "ours too").ok());
    EXPECT_FALSE(QFileInfo(at("OVXstats.bin")).isSymLink());
    EXPECT_EQ(contents(at("OVXstats.bin")), "ours");
    EXPECT_EQ(contents(target), "theirs");
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(QFileInfo::exists(dangling));
    EXPECT_EQ(contents(at("OVXtazzle.bin")), "ours too");
}

// A part file is created anew: what stands under its name (a link planted there, a part left by a
// crash) goes first, without touching what a link points to; it takes the final name at commit.
TEST_F(FileWriterTest, APartFileIsCreatedAnewUnderItsName)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("victim");
    put(target, "untouched");
    put(at("Tazzlepack.exe"), "the version before");
    ASSERT_TRUE(QFile::link(target, at("Tazzlepack.exe.part")));
    auto w = real_.begin(at("Tazzlepack.exe"), at("Tazzlepack.exe.part"));
    ASSERT_TRUE(w->problem().ok());
    EXPECT_TRUE(QFileInfo(at("Tazzlepack.exe.part")).isFile());
    EXPECT_FALSE(QFileInfo(at("Tazzlepack.exe.part")).isSymLink());
    EXPECT_TRUE(w->write("new "));
    EXPECT_TRUE(w->write("installer"));
    EXPECT_EQ(contents(at("Tazzlepack.exe")), "the version before") << "nothing changes before commit";
    EXPECT_TRUE(w->commit().ok());
    EXPECT_EQ(contents(at("Tazzlepack.exe")), "new installer");
    EXPECT_EQ(contents(target), "untouched");
    EXPECT_FALSE(QFileInfo::exists(at("Tazzlepack.exe.part")));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(at("Tazzlepack.exe")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u) << "never executable";

    // Dropped without commit: the part goes, the file stays.
    {
        auto dropped = real_.begin(at("Tazzlepack.exe"), at("Tazzlepack.exe.part"));
        dropped->write("half");
    }
    EXPECT_EQ(names(), QStringList{"Tazzlepack.exe"});
    EXPECT_EQ(contents(at("Tazzlepack.exe")), "new installer");
}

TEST(WriteProblemText, EachCauseInBothLanguages)
{
    const struct {
        int error;
        const char* en;
        const char* fr;
        const char* shortEn;
    } cases[] = {
        {ENOSPC, "the disk is full", "le disque est plein", "disk full"},
        {EACCES, "the folder is protected", "le dossier est protégé", "folder locked"},
        {EISDIR, "a folder already has that name", "un dossier porte déjà ce nom", "a folder in the way"},
        {ENOENT, "the folder does not exist", "le dossier n'existe pas", "no folder"},
        {EIO, "the file could not be written", "le fichier n'a pu être écrit", "write error"}};
    for (const auto& c : cases) {
        const WriteProblem p = writeProblemOf(c.error);
        EXPECT_EQ(writeProblemText(p, English), c.en);
        EXPECT_EQ(writeProblemText(p, French), QString::fromUtf8(c.fr));
        EXPECT_EQ(writeProblemShort(p, English), c.shortEn);
        EXPECT_FALSE(writeProblemShort(p, French).isEmpty());
    }
    EXPECT_EQ(writeProblemOf(0), WriteProblem::None);
}

} // namespace
} // namespace tz
