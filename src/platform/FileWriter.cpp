/*
 * Turns system error numbers into the player's causes and words, and writes files so that a name
 * holds either the old content or the new. SystemWriting puts the bytes in a part file created
 * beside the target, checks every write, flushes, then renames it over the target. Any failure
 * removes the part file and keeps the first error in problem_. ScriptedFileWriter wraps each real
 * writing in a Writing that passes bytes through until a byte budget runs out, then fails with a
 * chosen error number and counts the failure on its owner. Callers begin, write, then commit;
 * destroying a writing without commit removes its part file.
 */
#include "platform/FileWriter.h"

#include "platform/Texts.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz
{

WriteProblem writeProblemOf(int errorNumber)
{
    // Several numbers fold into one cause. EISDIR comes when the target is a folder; ENOTEMPTY and
    // EEXIST come when rename meets a non-empty folder under the target's name. Unlisted numbers
    // become NotWritten, and zero alone means no failure.
    switch (errorNumber) {
    case 0:
        return WriteProblem::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return WriteProblem::Protected;
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return WriteProblem::FolderInTheWay;
    case ENOENT:
    case ENOTDIR:
        return WriteProblem::NoFolder;
    default:
        return WriteProblem::NotWritten;
    }
}

WriteResult writeFailure(int errorNumber)
{
    return {writeProblemOf(errorNumber), errorNumber};
}

namespace
{
// Each cause in the game's words: the sentence part, then the short form, English and French.
struct ProblemWords {
    WriteProblem problem;
    const char* en;
    const char* fr;
    const char* shortEn;
    const char* shortFr;
};
constexpr ProblemWords Words[] = {
    {WriteProblem::DiskFull, "the disk is full", "le disque est plein", "disk full", "disque plein"},
    {WriteProblem::Protected, "the folder is protected", "le dossier est protégé", "folder locked",
     "dossier protégé"},
    {WriteProblem::FolderInTheWay, "a folder already has that name", "un dossier porte déjà ce nom",
     "a folder in the way", "un dossier bloque"},
    {WriteProblem::NoFolder, "the folder does not exist", "le dossier n'existe pas", "no folder",
     "aucun dossier"},
    {WriteProblem::NotWritten, "the file could not be written", "le fichier n'a pu être écrit", "write error",
     "erreur d'écriture"},
};

// Linear search over Words. None has no entry, so it yields null and both text functions below
// return an empty string for it.
const ProblemWords* wordsOf(WriteProblem problem)
{
    for (const ProblemWords& w : Words)
        if (w.problem == problem)
            return &w;
    return nullptr;
}
} // namespace

QString writeProblemText(WriteProblem problem, qint16 languageFlag)
{
    const ProblemWords* w = wordsOf(problem);
    return w ? pick(languageFlag, w->en, w->fr) : QString();
}

QString writeProblemShort(WriteProblem problem, qint16 languageFlag)
{
    const ProblemWords* w = wordsOf(problem);
    return w ? pick(languageFlag, w->shortEn, w->shortFr) : QString();
}

// Problems from begin or write show up in commit's result. The writing is dropped when w leaves
// scope after commit, which removes any part file a failure left.
WriteResult FileWriter::replace(const QString& path, const QByteArray& bytes)
{
    const std::unique_ptr<FileWriting> w = begin(path);
    w->write(bytes);
    return w->commit();
}

namespace
{

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// A file of our own beside the name: created here, never opened through a name that was there.
class SystemWriting final : public FileWriting
{
  public:
    SystemWriting(const QString& path, const QString& partPath) : target_(nativePath(path))
    {
        if (!partPath.isEmpty()) {
            part_ = nativePath(partPath);
            // A part file left by a crash, or anything planted under its name, goes first: only the
            // name is removed (a link itself, never what it points to).
            if (::unlink(part_.constData()) != 0 && errno != ENOENT) {
                fail(errno);
                return;
            }
            create();
            return;
        }
        // Without a partPath a hidden random name is tried in the target's own folder, so the
        // later rename stays within one folder: "/home/p/scores.dat" becomes something like
        // "/home/p/.scores.dat.k3x9f.tmp".
        const qsizetype slash = target_.lastIndexOf('/');
        // A target with no slash is written in the current folder ".".
        const QByteArray folder = slash < 0 ? QByteArray(".") : target_.left(slash);
        const QByteArray name = slash < 0 ? target_ : target_.mid(slash + 1);
        // Up to 100 names are tried. Only EEXIST, a name already taken, leads to another try.
        // problem_ is reset so that a collision does not count as the writing's failure, while
        // success or any other error ends the loop.
        for (int attempt = 0; attempt < 100; ++attempt) {
            part_ = folder + "/." + name + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
            if (create() || errno != EEXIST)
                return;
            problem_ = {};
        }
    }

    ~SystemWriting() override { drop(); }

    bool write(const char* data, qint64 size) override
    {
        // After any failure nothing more is written, so a part file with a gap in it is never
        // committed.
        if (!problem_.ok())
            return false;
        // Partial writes advance data and size, and calls interrupted by a signal (EINTR) are
        // retried. Either all size bytes reach the file or problem_ is set.
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size_t(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                fail(errno);
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    }

    WriteResult commit() override
    {
        // A second commit returns the first result without acting again.
        if (committed_)
            return problem_;
        committed_ = true;
        // The bytes reach the disk before the name changes: a disk that fills while the system
        // writes its buffers says so here, and the old file is still there.
        if (problem_.ok() && ::fsync(fd_) != 0 && errno != EINVAL)
            fail(errno);
        // The descriptor is closed even after a failure. A close error counts only when nothing
        // failed before, because close can report a write error too.
        if (fd_ >= 0) {
            const int closed = ::close(fd_);
            fd_ = -1;
            if (closed != 0 && problem_.ok())
                fail(errno);
        }
        // The rename runs only when every earlier step succeeded, so the target keeps its old
        // content on any failure.
        if (problem_.ok() && ::rename(part_.constData(), target_.constData()) != 0)
            fail(errno);
        if (!problem_.ok()) {
            removePart();
            return problem_;
        }
        // Clearing part_ means the part file is now the target, so neither removePart nor drop
        // will unlink it.
        part_.clear();
        // The folder is flushed so that the renamed entry itself reaches the disk. A failure here
        // is not reported.
        syncFolder();
        return problem_;
    }

    WriteResult problem() const override { return problem_; }

  private:
    bool create()
    {
        // O_EXCL never opens what is there, a link included; the mode is the usual one (never
        // executable, whatever the file is).
        fd_ = ::open(part_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            // errno is saved and restored around part_.clear() and fail(), which may change it.
            // That way the constructor's EEXIST check sees open's own error.
            const int e = errno;
            part_.clear();
            fail(e);
            errno = e;
            return false;
        }
        return true;
    }

    void fail(int errorNumber)
    {
        // Only the first failure is kept. A zero error number becomes EIO, because
        // writeProblemOf(0) is None and would read as success.
        if (problem_.ok())
            problem_ = writeFailure(errorNumber == 0 ? EIO : errorNumber);
    }

    void removePart()
    {
        if (!part_.isEmpty())
            ::unlink(part_.constData());
        part_.clear();
    }

    void drop()
    {
        // Called from the destructor. It closes the descriptor and removes the part file unless
        // commit already ran; commit itself either removed or renamed that file.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (!committed_)
            removePart();
    }

    void syncFolder()
    {
        const qsizetype slash = target_.lastIndexOf('/');
        // A slash at index 0 (a target directly under the root), or no slash at all, opens "/".
        const int dir =
            ::open(slash <= 0 ? "/" : target_.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }

    QByteArray target_;
    // The part file's name while it exists; it is empty once the file is removed or renamed.
    QByteArray part_;
    int fd_ = -1;
    WriteResult problem_;
    bool committed_ = false;
};

} // namespace

std::unique_ptr<FileWriting> SystemFileWriter::begin(const QString& path, const QString& partPath)
{
    return std::make_unique<SystemWriting>(path, partPath);
}

FileWriter& systemFileWriter()
{
    // Created on the first call and shared by every caller for the rest of the process.
    static SystemFileWriter writer;
    return writer;
}

// ---- failing as told

class ScriptedFileWriter::Writing final : public FileWriting
{
  public:
    // left_ is the number of bytes still allowed before failing; a failWith_ of 0 means this
    // writing never fails.
    Writing(ScriptedFileWriter& owner, std::unique_ptr<FileWriting> real, int failWith, qint64 afterBytes)
        : owner_(owner), real_(std::move(real)), failWith_(failWith), left_(afterBytes)
    {
    }

    bool write(const char* data, qint64 size) override
    {
        if (!failed_.ok())
            return false;
        // With afterBytes 10 and writes of 4 then 8, left_ goes to 6. Then 8 > 6, so 6 bytes reach
        // the real part file and the writing fails, as a disk that fills midway would.
        if (failWith_ != 0 && size > left_) {
            real_->write(data, left_);
            return failNow();
        }
        left_ -= size;
        return real_->write(data, size);
    }

    WriteResult commit() override
    {
        // A full disk may also show only when the buffers reach it.
        if (failed_.ok() && failWith_ != 0 && left_ == 0)
            failNow();
        if (!failed_.ok()) {
            real_.reset(); // drops the part file, as a real failure does
            return failed_;
        }
        return real_->commit();
    }

    // failed_ is checked first because real_ is null after a failed commit.
    WriteResult problem() const override { return failed_.ok() ? real_->problem() : failed_; }

  private:
    bool failNow()
    {
        failed_ = writeFailure(failWith_);
        // A writing fails at most once, since later write and commit calls return early, so
        // failures_ counts writings.
        ++owner_.failures_;
        return false;
    }

    ScriptedFileWriter& owner_;
    std::unique_ptr<FileWriting> real_;
    int failWith_;
    qint64 left_;
    WriteResult failed_;
};

void ScriptedFileWriter::failWrites(int errorNumber, qint64 afterBytes)
{
    failWith_ = errorNumber;
    afterBytes_ = afterBytes;
}

std::unique_ptr<FileWriting> ScriptedFileWriter::begin(const QString& path, const QString& partPath)
{
    // The error and budget are copied when the writing begins. failWrites or heal called later
    // changes only writings begun afterwards.
    return std::make_unique<Writing>(*this, real_.begin(path, partPath), failWith_, afterBytes_);
}

} // namespace tz
