/*
 * Lists folders and opens files for the picture chooser, either on the real file system or on a
 * tree held in memory. SystemFiles reads folders by their raw bytes. When a name does not survive
 * a round trip through UTF-8, list() records its real bytes in native_, so readable and open later
 * reach the same entry under the name shown. ScriptedFiles answers from sets and maps of folders,
 * files, volumes not ready and unreadable files. Both sort names with sortNames.
 */
#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz
{

namespace
{
void sortNames(QStringList& names)
{
    // Names are ordered without regard to case, and a case-sensitive tie-break gives names equal
    // but for case a fixed order: "b", "a", "A" sort to "A", "a", "b".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}
} // namespace

QString joinPath(const QString& folder, const QString& name)
{
    // "/" and "pic" give "/pic"; "/home" and "pic" give "/home/pic".
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString parentFolder(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A slash at index 0, or no slash, gives "/". So "/home" and "/" both give "/", and the root
    // is its own parent.
    if (slash <= 0)
        return QStringLiteral("/");
    return path.left(slash);
}

// ---- the real file system

QList<Volume> SystemFiles::volumes() const
{
    // Root and home come first. Mounts below are skipped when their root is already in the list,
    // such as a home folder mounted on its own.
    QList<Volume> list{{QStringLiteral("/"), QStringLiteral("/")}, {home(), home()}};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const QString root = s.rootPath();
        // The system's own mounts (/proc, /sys, /run ...) are no place for pictures.
        if (root == QLatin1String("/") || s.fileSystemType().isEmpty())
            continue;
        // Only mounts under these four prefixes are offered.
        if (!root.startsWith(QLatin1String("/media")) && !root.startsWith(QLatin1String("/mnt")) &&
            !root.startsWith(QLatin1String("/run/media")) && !root.startsWith(QLatin1String("/home")))
            continue;
        if (std::any_of(list.cbegin(), list.cend(), [&root](const Volume& v) { return v.path == root; }))
            continue;
        const QString name = s.displayName().isEmpty() ? root : s.displayName();
        // A volume named "USB" at "/media/usb" is shown as "USB (/media/usb)"; one without a name
        // shows its path alone.
        list.push_back({name == root ? root : name + QStringLiteral(" (") + root + QLatin1Char(')'), root});
    }
    return list;
}

QString SystemFiles::home() const
{
    return QDir::homePath();
}

QByteArray SystemFiles::nativePath(const QString& path) const
{
    // Falls back to the plain encoding for any path list() has not recorded, such as one in a
    // folder not listed yet.
    const auto it = native_.constFind(path);
    return it != native_.constEnd() ? *it : QFile::encodeName(path);
}

bool SystemFiles::readable(const QString& folder) const
{
    const QByteArray native = nativePath(folder);
    struct stat st {
    };
    // stat follows links, so a link to a folder counts as a folder. Both rights are needed: read
    // to list the folder, execute to reach its entries.
    return ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(native.constData(), R_OK | X_OK) == 0;
}

void SystemFiles::list(const QString& folder, QStringList& folders, QStringList& files) const
{
    // Read by the names' own bytes: a name that is not valid UTF-8 is listed too (shown with the
    // replacement character) and opened by its real bytes.
    const QByteArray native = nativePath(folder);
    DIR* dir = ::opendir(native.constData());
    // A folder that cannot be opened leaves the caller's lists as they were.
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray full = (native.endsWith('/') ? native : native + '/') + name;
        struct stat st {
        };
        // A link to a folder is listed as a folder, while a broken link fails stat and is listed
        // as a file.
        const bool isFolder = ::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        const QString shown = QString::fromUtf8(name);
        const QString path = joinPath(folder, shown);
        // Only names whose shown form encodes back to different bytes are recorded. native_ only
        // grows; nothing here clears it.
        if (QFile::encodeName(path) != full)
            native_.insert(path, full);
        if (!isFolder)
            files << shown; // hidden and system files are listed too
        else if (!name.startsWith('.'))
            folders << shown;
    }
    ::closedir(dir);
    sortNames(folders);
    sortNames(files);
}

QStringList SystemFiles::subfolders(const QString& folder) const
{
    QStringList folders, files;
    // Each of these reads the whole folder and keeps one of the two lists.
    list(folder, folders, files);
    return folders;
}

QStringList SystemFiles::files(const QString& folder) const
{
    QStringList folders, files;
    list(folder, folders, files);
    return files;
}

std::unique_ptr<QIODevice> SystemFiles::open(const QString& path) const
{
    // Only a regular file, opened without waiting (a named pipe would wait for a writer).
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat st {
    };
    // The type is checked on the descriptor that was opened, not on the name. Folders, pipes and
    // devices give null.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    // With AutoCloseHandle the QFile closes fd when it is destroyed; fd is closed here only when
    // its open fails.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

// ---- a tree in memory

ScriptedFiles::ScriptedFiles()
{
    // "/" goes in first because addFolder climbs parents until it meets a known folder. Since
    // parentFolder("/") is "/", the climb would never end without it.
    folders_.insert(QStringLiteral("/"));
    addFolder(home_);
}

void ScriptedFiles::addVolume(const QString& name, const QString& path, bool ready)
{
    volumes_.push_back({name, path});
    addFolder(path);
    setReady(path, ready);
}

void ScriptedFiles::setReady(const QString& volumePath, bool ready)
{
    if (ready)
        notReady_.remove(volumePath);
    else
        notReady_.insert(volumePath);
}

void ScriptedFiles::setHome(const QString& path)
{
    home_ = path;
    addFolder(path);
}

void ScriptedFiles::addFolder(const QString& path)
{
    // "/a/b/c" inserts "/a/b/c", "/a/b" and "/a", then stops at "/" or at the first folder already
    // present.
    for (QString p = path; !folders_.contains(p); p = parentFolder(p))
        folders_.insert(p);
}

void ScriptedFiles::addFile(const QString& path, const QByteArray& bytes)
{
    addFolder(parentFolder(path));
    files_[path] = bytes;
    // Adding a file again makes it readable again.
    unreadable_.remove(path);
}

void ScriptedFiles::setUnreadable(const QString& path)
{
    unreadable_.insert(path);
}

void ScriptedFiles::remove(const QString& path)
{
    // Only the file goes; its folders stay.
    files_.erase(path);
}

bool ScriptedFiles::underNotReadyVolume(const QString& path) const
{
    for (const QString& v : notReady_) {
        // The "/" suffix keeps "/media/usb2" from counting as inside a not-ready "/media/usb".
        if (path == v || path.startsWith(v + QLatin1Char('/')))
            return true;
    }
    return false;
}

QList<Volume> ScriptedFiles::volumes() const
{
    QList<Volume> list{{QStringLiteral("/"), QStringLiteral("/")}, {home_, home_}};
    list += volumes_;
    return list;
}

QString ScriptedFiles::home() const
{
    return home_;
}

bool ScriptedFiles::readable(const QString& folder) const
{
    // A folder under a volume that is not ready is unreadable, so subfolders and files return
    // empty lists for it.
    return folders_.contains(folder) && !underNotReadyVolume(folder);
}

QStringList ScriptedFiles::subfolders(const QString& folder) const
{
    QStringList names;
    if (!readable(folder))
        return names;
    for (const QString& f : folders_) {
        // Only direct children are kept, and the root, being its own parent, is never listed
        // inside itself.
        if (f != folder && f != QLatin1String("/") && parentFolder(f) == folder)
            names.push_back(f.mid(f.lastIndexOf(QLatin1Char('/')) + 1));
    }
    sortNames(names);
    return names;
}

QStringList ScriptedFiles::files(const QString& folder) const
{
    QStringList names;
    if (!readable(folder))
        return names;
    for (const auto& [path, bytes] : files_) {
        if (parentFolder(path) == folder)
            names.push_back(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }
    // files_ is already ordered by path, but sortNames gives the case-insensitive order the other
    // listings use.
    sortNames(names);
    return names;
}

std::unique_ptr<QIODevice> ScriptedFiles::open(const QString& path) const
{
    const auto it = files_.find(path);
    if (it == files_.end() || unreadable_.contains(path) || underNotReadyVolume(path))
        return nullptr;
    // Only successful opens are counted. Each open gets its own buffer over the file's bytes, read
    // from its own position.
    ++opened_;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(it->second);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace tz
