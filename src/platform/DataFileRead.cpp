/*
 * Reads at most a given number of leading bytes of a file with POSIX calls and sorts the outcome
 * into missing, read, not a regular file or unreadable, so that callers can treat every case but a
 * read as empty. readDataFile opens without blocking, rejects whatever fstat does not call a
 * regular file, reads up to the limit and notes whether more bytes follow. reportOddDataFile
 * prints one stderr line per path, only for the not-regular and unreadable cases.
 */
#include "platform/DataFileRead.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz
{

DataFileRead readDataFile(const QString& path, qint64 limit)
{
    DataFileRead out;
    // Non-blocking: opening a named pipe for reading would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only ENOENT and ENOTDIR mean missing; any other failure to open, such as a denied
        // permission, counts as unreadable.
        out.state = errno == ENOENT || errno == ENOTDIR ? DataFileRead::State::Missing
                                                        : DataFileRead::State::Unreadable;
        return out;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.state = DataFileRead::State::NotRegular;
        return out;
    }
    out.state = DataFileRead::State::Read;
    // The buffer holds min(limit, size); a short read or end of file stops the loop, and the
    // truncate below keeps only what arrived.
    out.bytes.resize(qsizetype(std::min<qint64>(limit, std::max<qint64>(st.st_size, 0))));
    qint64 got = 0;
    while (got < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    out.bytes.truncate(qsizetype(got));
    char more;
    // Checked only when the limit was filled: with limit 4096, a 5000-byte file reads one more
    // byte and sets longer, while a file of exactly 4096 bytes does not.
    out.longer = got == limit && ::read(fd, &more, 1) == 1;
    ::close(fd);
    return out;
}

void reportOddDataFile(const QString& path, const DataFileRead& read)
{
    if (read.state != DataFileRead::State::NotRegular && read.state != DataFileRead::State::Unreadable)
        return;
    // Function-local statics shared by all callers; the mutex lets any thread report, and each
    // path is printed once per process.
    static QMutex mutex;
    static QSet<QString> said;
    const QMutexLocker lock(&mutex);
    if (said.contains(path))
        return;
    said.insert(path);
    std::fprintf(stderr, "tazzlepack: %s is %s; it is read as empty.\n", qPrintable(path),
                 read.state == DataFileRead::State::NotRegular ? "not a regular file" : "not readable");
}

} // namespace tz
