#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <QDir>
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

TEST(DataFolder, AnUnwritableFolderIsReportedNotFatal)
{
    tz::DataFolder::setOverride("/proc/tazzlepack-cannot-exist");
    EXPECT_TRUE(tz::DataFolder::path().isEmpty());
    EXPECT_FALSE(tz::DataFolder::writable());
    tz::DataFolder::setOverride({});
}

TEST(DataFolder, DefaultsToTheUsersDataFolder)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    EXPECT_EQ(tz::DataFolder::path(), QDir(dir.path()).absolutePath() + "/tazzlepack");
}
