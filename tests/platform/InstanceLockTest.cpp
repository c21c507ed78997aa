// One copy at a time: a live holder keeps the lock, a crashed one does not block the next copy.
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

namespace
{
struct RuntimeDir : ::testing::Test {
    QTemporaryDir dir;
    QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    void SetUp() override
    {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }
};
} // namespace

TEST_F(RuntimeDir, ASecondHolderIsRefusedWhileTheFirstLives)
{
    tz::InstanceLock first, second;
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(first.held());
    EXPECT_FALSE(second.held());
}

TEST_F(RuntimeDir, ALockLeftByACrashedCopyIsTakenOver)
{
    tz::InstanceLock lock;
    QFile stale(lock.lockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A process id that does not run, on this host: what a crashed copy leaves behind.
    stale.write("999999\ntazzlepack\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_TRUE(lock.acquire());
}
