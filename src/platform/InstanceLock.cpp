#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz
{

namespace
{
QString systemError(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe");
    if (S_ISLNK(mode))
        return QStringLiteral("it is a link");
    return QStringLiteral("it is not a regular file");
}
} // namespace

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) {
        // Removed while still held: a copy that opened the old file finds it gone once it has the
        // lock and starts again on a new one.
        ::unlink(QFile::encodeName(lockPath()).constData());
        ::close(fd_);
    }
}

QString InstanceLock::lockPath() const
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/tazzlepack.lock");
}

InstanceLock::Outcome InstanceLock::acquire()
{
    if (fd_ >= 0)
        return Outcome::Held;
    problem_.clear();
    const QByteArray path = QFile::encodeName(lockPath());
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Never through a link, never waiting on a pipe.
        const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::open(path.constData(), O_RDWR | flags, 0600);
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.constData(), O_RDONLY | flags,
                        0600); // a file we may only read can still be locked
        if (fd < 0) {
            const int e = errno;
            struct stat st {
            };
            problem_ = (e == ELOOP || e == EISDIR) && ::lstat(path.constData(), &st) == 0 ? kindOf(st.st_mode)
                                                                                          : systemError(e);
            return Outcome::CannotLock;
        }
        struct stat opened {
        };
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            problem_ = kindOf(opened.st_mode);
            ::close(fd);
            return Outcome::CannotLock;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK)
                return Outcome::AnotherCopy;
            problem_ = systemError(e);
            return Outcome::CannotLock;
        }
        // The copy that held it may have removed the name and another made it anew meanwhile: the
        // lock counts only on the file under the name now.
        struct stat now {
        };
        if (::stat(path.constData(), &now) != 0 || now.st_ino != opened.st_ino ||
            now.st_dev != opened.st_dev) {
            ::close(fd);
            continue;
        }
        // Who holds it, for a person or a script that looks: process id, program, host.
        const QByteArray record = QByteArray::number(qint64(::getpid())) + "\ntazzlepack\n" +
                                  QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, record.constData(), size_t(record.size()), 0) < 0) {
            // The record is only informative; the lock is held all the same.
        }
        fd_ = fd;
        return Outcome::Held;
    }
    problem_ = QStringLiteral("it keeps being replaced");
    return Outcome::CannotLock;
}

} // namespace tz
