#include "media/PictureFileView.h"

#include <QImageReader>
#include <algorithm>
#include <cstring>

namespace tz
{

namespace
{
bool tooLargeToLoad(QSize s)
{
    return s.width() > MaximumPictureSide || s.height() > MaximumPictureSide ||
           qint64(s.width()) * qint64(s.height()) > MaximumPicturePixels;
}
} // namespace

PictureFileView::PictureFileView(const Files& files) : files_(files)
{
    refreshVolumes();
    openHome();
}

void PictureFileView::refreshVolumes()
{
    volumes_ = files_.volumes();
}

int PictureFileView::volumeIndex() const
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < volumes_.size(); ++i) {
        const QString& p = volumes_[i].path;
        const bool above =
            folder_ == p || p == QLatin1String("/") || folder_.startsWith(p + QLatin1Char('/'));
        if (above && p.size() > bestLength) {
            best = i;
            bestLength = p.size();
        }
    }
    return best;
}

bool PictureFileView::openVolume(int index)
{
    if (index < 0 || index >= volumes_.size())
        return false;
    return openFolder(volumes_[index].path);
}

void PictureFileView::openHome()
{
    if (!openFolder(files_.home()))
        openFolder(QStringLiteral("/"));
}

bool PictureFileView::openFolder(const QString& path)
{
    if (path.isEmpty() || !files_.readable(path))
        return false;
    folder_ = path;
    list();
    return true;
}

bool PictureFileView::openFolderEntry(int index)
{
    if (index < 0 || index >= folderEntries_.size())
        return false;
    return openFolder(folderEntries_[index].path);
}

QStringList PictureFileView::folderLines() const
{
    QStringList lines;
    for (const FolderEntry& e : folderEntries_)
        lines << QString(2 * e.depth, QLatin1Char(' ')) + e.name;
    return lines;
}

void PictureFileView::list()
{
    folderEntries_.clear();
    QStringList above;
    for (QString p = folder_; p != QLatin1String("/"); p = parentFolder(p))
        above.prepend(p);
    folderEntries_.push_back({QStringLiteral("/"), QStringLiteral("/"), 0});
    for (const QString& p : above)
        folderEntries_.push_back({p.mid(p.lastIndexOf(QLatin1Char('/')) + 1), p, int(folderEntries_.size())});
    folderIndex_ = int(folderEntries_.size()) - 1;
    const int depth = folderIndex_ + 1;
    for (const QString& name : files_.subfolders(folder_))
        folderEntries_.push_back({name, joinPath(folder_, name), depth});
    pictureFiles_.clear();
    for (const QString& name : files_.files(folder_)) {
        if (isPictureName(name))
            pictureFiles_.push_back(name);
    }
}

bool PictureFileView::isPictureName(const QString& name)
{
    static const char* const kinds[] = {".bmp", ".gif", ".jpg", ".jpeg", ".png", ".wmf"};
    for (const char* k : kinds) {
        if (name.endsWith(QLatin1String(k), Qt::CaseInsensitive) && name.size() > qsizetype(strlen(k)))
            return true;
    }
    return false;
}

PictureFileView::FileRead PictureFileView::readFile(const QString& name) const
{
    FileRead out;
    out.path = joinPath(folder_, name);
    const std::unique_ptr<QIODevice> device = files_.open(out.path);
    if (!device)
        return out;
    out.info = readPictureInfo(*device, device->size());
    out.ok = true;
    return out;
}

QSize PictureFileView::decodedSize(const QString& path) const
{
    const std::unique_ptr<QIODevice> device = files_.open(path);
    if (!device)
        return {};
    QImageReader reader(device.get());
    reader.setAutoTransform(false);
    return reader.size();
}

QImage PictureFileView::decode(const QString& path, QSize maxPx, QSize* naturalPx) const
{
    const std::unique_ptr<QIODevice> device = files_.open(path);
    if (!device || maxPx.isEmpty())
        return {};
    QImageReader reader(device.get());
    reader.setAutoTransform(false);
    const QSize natural = reader.size();
    if (naturalPx)
        *naturalPx = natural;
    if (!natural.isValid() || natural.isEmpty() || tooLargeToLoad(natural))
        return {};
    // Decoded at the size it is shown: the decoder scales while it reads (a JPEG at an eighth of
    // its size costs an eighth of its memory).
    if (natural.width() > maxPx.width() || natural.height() > maxPx.height())
        reader.setScaledSize(natural.scaled(maxPx, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image;
}

} // namespace tz
