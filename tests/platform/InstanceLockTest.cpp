// One copy at a time: a live holder keeps the lock, a crashed one does not block the next copy, a
// copy that is slow to lock is never cut out, and a lock that can never be taken is told apart
// from another copy.
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Outcome = tz::InstanceLock::Outcome;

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
    QByteArray record(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

TEST_F(RuntimeDir, ASecondHolderIsRefusedWhileTheFirstLives)
{
    tz::InstanceLock first, second;
    EXPECT_EQ(first.acquire(), Outcome::Held);
    EXPECT_EQ(second.acquire(), Outcome::AnotherCopy);
    EXPECT_TRUE(first.held());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(
        record(first.lockPath()).startsWith(QByteArray::number(qint64(::getpid())) + "\ntazzlepack\n"));
}

TEST_F(RuntimeDir, ALockLeftByACrashedCopyIsTakenOver)
{
    tz::InstanceLock probe;
    // What a crashed copy leaves behind: a process id that does not run, on this host; or a file cut
    // short before anything was written in it.
    for (const QByteArray& left : {"999999\ntazzlepack\n" + QSysInfo::machineHostName().toUtf8() + "\n",
                                   QByteArray(), QByteArray("\x01\x02 garbage")}) {
        QFile stale(probe.lockPath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(left);
        stale.close();
        tz::InstanceLock lock;
        EXPECT_EQ(lock.acquire(), Outcome::Held);
        EXPECT_TRUE(record(lock.lockPath()).startsWith(QByteArray::number(qint64(::getpid())) + "\n"));
    }
}

// A copy that has opened the lock file but not locked it yet (a busy machine) must find it taken
// when it locks: the file it opened is never removed and made anew under it, which would let both
// copies hold a lock.
TEST_F(RuntimeDir, ACopySlowToLockIsNeverCutOut)
{
    tz::InstanceLock fast;
    const QByteArray path = QFile::encodeName(fast.lockPath());
    const int slow = ::open(path.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(slow, 0);
    ASSERT_EQ(::write(slow, "4242\n", 5), 5);
    EXPECT_EQ(fast.acquire(), Outcome::Held);
    EXPECT_NE(::flock(slow, LOCK_EX | LOCK_NB), 0) << "both copies would run";
    struct stat opened {
    }, now{};
    ASSERT_EQ(::fstat(slow, &opened), 0);
    ASSERT_EQ(::stat(path.constData(), &now), 0);
    EXPECT_EQ(opened.st_ino, now.st_ino) << "the lock file was replaced under the slow copy";
    ::close(slow);
}

TEST_F(RuntimeDir, ALockThatCanNeverBeTakenIsNotAnotherCopy)
{
    tz::InstanceLock probe;
    const QString path = probe.lockPath();
    const QString elsewhere = dir.filePath("elsewhere");
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("not the game's");
    target.close();
    const struct {
        const char* name;
        std::function<bool()> plant;
        const char* why;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(path); }, "folder"},
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "pipe"},
        {"a link", [&] { return QFile::link(elsewhere, path); }, "link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant());
        tz::InstanceLock lock;
        EXPECT_EQ(lock.acquire(), Outcome::CannotLock);
        EXPECT_FALSE(lock.held());
        EXPECT_TRUE(lock.problem().contains(c.why)) << lock.problem().toStdString();
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << "nothing is removed";
        ::unlink(QFile::encodeName(path).constData());
        ::rmdir(QFile::encodeName(path).constData());
    }
    EXPECT_EQ(record(elsewhere), "not the game's");
}
