#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(DataFolder, GameNamesBecomePathsInsideTheFolder)
{
    QTemporaryDir dir;
    tz::DataFolder::setOverride(dir.path() + "/tazzlepack");
    const QString base = QDir(dir.path() + "/tazzlepack").absolutePath();
    EXPECT_EQ(tz::DataFolder::file("\\OVXpuzz.tmp"), base + "/OVXpuzz.tmp");
    EXPECT_EQ(tz::DataFolder::file("\\Stats\\OVXtazzle.bin"), base + "/Stats/OVXtazzle.bin");
    // Nothing climbs out of the folder.
    EXPECT_EQ(tz::DataFolder::file("\\..\\..\\etc\\passwd"), base + "/etc/passwd");
    EXPECT_TRUE(QDir(base).exists());
    EXPECT_TRUE(tz::DataFolder::writable());
    tz::DataFolder::setOverride({});
}

// A folder that cannot be made: nothing is written anywhere else (no path at all, never the root of
// the file system), and its location is still known for the message that names it.
TEST(DataFolder, AFolderThatCannotBeMadeGivesNoPaths)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/taken");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& where :
         {QStringLiteral("/proc/tazzlepack-cannot-exist"), dir.path() + "/taken/tazzlepack"}) {
        SCOPED_TRACE(where.toStdString());
        tz::DataFolder::setOverride(where);
        EXPECT_EQ(tz::DataFolder::location(), where);
        EXPECT_TRUE(tz::DataFolder::path().isEmpty());
        EXPECT_TRUE(tz::DataFolder::file("\\OVXtazzle.bin").isEmpty());
        EXPECT_TRUE(tz::DataFolder::file("\\Stats\\OVXstats.bin").isEmpty());
        EXPECT_FALSE(tz::DataFolder::writable());
    }
    tz::DataFolder::setOverride({});
}

TEST(DataFolder, DefaultsToTheUsersDataFolder)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    EXPECT_EQ(tz::DataFolder::path(), QDir(dir.path()).absolutePath() + "/tazzlepack");
}
