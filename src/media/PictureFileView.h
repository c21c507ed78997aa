// The picture chooser's file view without its widgets: the drive list, the folder shown with its
// subfolders, the picture files in it, what a clicked file's header says, and the picture decoded
// at the size it is shown (a large photograph is never decoded whole).
#pragma once

#include "media/PictureInfo.h"
#include "platform/Files.h"

#include <QImage>
#include <QSize>

namespace tz
{

class PictureFileView
{
  public:
    explicit PictureFileView(const Files& files);

    // The drive list, read again each time the view opens (a volume may have come or gone).
    void refreshVolumes();
    const QList<Volume>& volumes() const { return volumes_; }
    // The drive-list entry holding the folder shown (the longest volume path above it), or -1.
    int volumeIndex() const;
    // A drive-list change: opens the volume's folder. False when it cannot be read now; the
    // folder shown stays as it was.
    bool openVolume(int index);
    // The home folder, where the view starts and where "not ready" answered No goes back to.
    void openHome();

    // The folder shown and its folder list: the folders above it from the root down, the folder
    // itself, then its subfolders, each indented by its depth, so the list shows where the player
    // is and any folder above is one click away.
    struct FolderEntry {
        QString name;
        QString path;
        int depth = 0;
        bool operator==(const FolderEntry&) const = default;
    };
    const QString& folder() const { return folder_; }
    const QList<FolderEntry>& folderEntries() const { return folderEntries_; }
    // The entries as the list shows them, two blanks of indent a level.
    QStringList folderLines() const;
    // The entry of the folder shown.
    int folderIndex() const { return folderIndex_; }
    // Opens a folder by path; false when it cannot be listed (the folder shown stays).
    bool openFolder(const QString& path);
    bool openFolderEntry(int index);

    // The picture files of the folder shown, sorted.
    const QStringList& pictureFiles() const { return pictureFiles_; }
    // A picture kind the list shows: .bmp, .gif, .jpg, .jpeg, .png, .wmf, in any case.
    static bool isPictureName(const QString& name);

    // A click on a file of the list: its header read. ok is false when the file cannot be read
    // (gone, no right, a drive gone away).
    struct FileRead {
        bool ok = false;
        QString path;
        PictureInfo info;
    };
    FileRead readFile(const QString& name) const;

    // The picture at path, decoded no larger than maxPx (its proportions kept; a smaller picture
    // keeps its own size). Null when it cannot be read or decoded, or is too large to load.
    // naturalPx, when given, receives the picture's own size. damaged, when given, says whether the
    // file could not be decoded whole (cut short, or data its decoder reported as corrupt): the
    // picture then has a grey or empty part, fit for a preview but not for a puzzle.
    QImage decode(const QString& path, QSize maxPx, QSize* naturalPx = nullptr,
                  bool* damaged = nullptr) const;
    // The size of the picture its decoder makes: a top-down BMP's rows counted upwards, a GIF's
    // whole screen (which may be larger than its first frame). Invalid when it cannot be decoded.
    QSize decodedSize(const QString& path) const;

  private:
    void list();

    const Files& files_;
    QList<Volume> volumes_;
    QString folder_;
    QList<FolderEntry> folderEntries_;
    int folderIndex_ = 0;
    QStringList pictureFiles_;
};

} // namespace tz
