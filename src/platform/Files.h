// The player's own files, as the picture chooser's file view sees them. Like the clock and the
// network it is an outside service: the game reads the real file system (SystemFiles), tests give
// a small tree of their own (ScriptedFiles) with drives that are not ready, files that cannot be
// read and files that vanish.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace tz
{

// A place offered in the drive list: its name as shown and the folder it opens.
struct Volume {
    QString name;
    QString path;
    bool operator==(const Volume&) const = default;
};

class Files
{
  public:
    virtual ~Files() = default;
    // The places a player keeps files in: the root of the file system, the home folder, and
    // every mounted volume.
    virtual QList<Volume> volumes() const = 0;
    virtual QString home() const = 0;
    // Whether the folder can be listed now (a volume that is not mounted or not readable cannot).
    virtual bool readable(const QString& folder) const = 0;
    // The folder's subfolders and files by name, sorted without regard to case.
    virtual QStringList subfolders(const QString& folder) const = 0;
    virtual QStringList files(const QString& folder) const = 0;
    // The file opened for reading, or null when it cannot be read now (gone, a folder, no right).
    virtual std::unique_ptr<QIODevice> open(const QString& path) const = 0;
};

// The real file system.
class SystemFiles final : public Files
{
  public:
    QList<Volume> volumes() const override;
    QString home() const override;
    bool readable(const QString& folder) const override;
    QStringList subfolders(const QString& folder) const override;
    QStringList files(const QString& folder) const override;
    std::unique_ptr<QIODevice> open(const QString& path) const override;

  private:
    // The names' real bytes where they are not valid UTF-8, by the path they are shown under.
    QByteArray nativePath(const QString& path) const;
    void list(const QString& folder, QStringList& folders, QStringList& files) const;
    mutable QHash<QString, QByteArray> native_;
};

// A tree held in memory. Paths are absolute, with "/" between names and no "/" at the end (the
// root is "/").
class ScriptedFiles final : public Files
{
  public:
    ScriptedFiles();
    void addVolume(const QString& name, const QString& path, bool ready = true);
    void setReady(const QString& volumePath, bool ready);
    void setHome(const QString& path);
    // Adds a file (and the folders above it).
    void addFile(const QString& path, const QByteArray& bytes);
    void addFolder(const QString& path);
    // The file stays listed but cannot be opened.
    void setUnreadable(const QString& path);
    // The file is gone, from the list and from the disk.
    void remove(const QString& path);
    // How many times a file was opened.
    int opened() const { return opened_; }

    QList<Volume> volumes() const override;
    QString home() const override;
    bool readable(const QString& folder) const override;
    QStringList subfolders(const QString& folder) const override;
    QStringList files(const QString& folder) const override;
    std::unique_ptr<QIODevice> open(const QString& path) const override;

  private:
    bool underNotReadyVolume(const QString& path) const;
    QList<Volume> volumes_;
    QSet<QString> notReady_;
    QString home_ = QStringLiteral("/home/player");
    QSet<QString> folders_;
    std::map<QString, QByteArray> files_;
    QSet<QString> unreadable_;
    mutable int opened_ = 0;
};

// Joins a folder and a name with one "/".
QString joinPath(const QString& folder, const QString& name);
// The folder above a path ("/" above "/home").
QString parentFolder(const QString& path);

} // namespace tz
