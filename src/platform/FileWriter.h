// Writing the player's data: scores, saved progress, settings, a saved picture, a download. Every
// writer goes through here so that a file is either the old one or the new one, whole: the bytes
// go to a new file created beside the name (never opened through a name that exists, so a planted
// link is never followed), every write is checked, the file is flushed to the disk, and only then
// does it take the name (the rename replaces a link itself, never its target). When anything fails
// the new file is removed, the old one stays, and the cause is known in the player's words.
//
// Like the clock and the network it is an outside service: the game writes through the real file
// system (SystemFileWriter); tests and scenario scripts can make it fail as a full disk or a
// protected folder would (ScriptedFileWriter).
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace tz
{

// Why a write failed, as the game tells the player.
enum class WriteProblem {
    None,
    DiskFull,       // no space left (or the player's quota is reached)
    Protected,      // the folder or the file may not be written
    FolderInTheWay, // a folder stands where the file should be
    NoFolder,       // the folder is gone, or a file stands where a folder should be
    NotWritten,     // anything else: the system's error number says which
};

struct WriteResult {
    WriteProblem problem = WriteProblem::None;
    int errorNumber = 0; // the system's error number (errno)
    bool ok() const { return problem == WriteProblem::None; }
};

// The problem a system error number stands for.
WriteProblem writeProblemOf(int errorNumber);
WriteResult writeFailure(int errorNumber);

// The cause in the game's words, to follow "Not Saved - " or "Error: 2 - ": "the disk is full" /
// "le disque est plein".
QString writeProblemText(WriteProblem problem, qint16 languageFlag);
// The short form of the save button's notice: "disk full" / "disque plein".
QString writeProblemShort(WriteProblem problem, qint16 languageFlag);

// A file being written beside its final name. Nothing under the name changes until commit; a
// writing dropped without commit leaves nothing behind.
class FileWriting
{
  public:
    virtual ~FileWriting() = default;
    // Appends bytes; false once anything failed (later writes do nothing).
    virtual bool write(const char* data, qint64 size) = 0;
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes the file to the disk and gives it its name. On failure the old file stays.
    virtual WriteResult commit() = 0;
    // The first failure so far, or ok.
    virtual WriteResult problem() const = 0;
};

class FileWriter
{
  public:
    virtual ~FileWriter() = default;
    // Starts writing the file at path. The bytes go to partPath when one is given (whatever stands
    // under that name is removed first, a link itself and never its target, and the file is then
    // created anew), else to a fresh hidden name beside path. A writing that could not start
    // reports its problem at its first write and at commit.
    virtual std::unique_ptr<FileWriting> begin(const QString& path, const QString& partPath = {}) = 0;
    // The whole file at once.
    WriteResult replace(const QString& path, const QByteArray& bytes);
};

// The real file system.
class SystemFileWriter final : public FileWriter
{
  public:
    std::unique_ptr<FileWriting> begin(const QString& path, const QString& partPath = {}) override;
};

// The game's writer.
FileWriter& systemFileWriter();

// The real file system, failing as told: from now on every file fails once `afterBytes` of it have
// been written (0: its first byte), with the system error a full disk (ENOSPC) or a protected folder
// (EACCES) gives. What is written before the failure really is, beside the name, and is removed as
// after a real failure.
class ScriptedFileWriter final : public FileWriter
{
  public:
    void failWrites(int errorNumber, qint64 afterBytes = 0);
    void heal() { failWith_ = 0; }
    // How many writings failed because of this.
    int failures() const { return failures_; }
    std::unique_ptr<FileWriting> begin(const QString& path, const QString& partPath = {}) override;

  private:
    class Writing;
    int failWith_ = 0;
    qint64 afterBytes_ = 0;
    int failures_ = 0;
    SystemFileWriter real_;
};

} // namespace tz
