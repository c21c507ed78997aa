#include "media/PictureFileView.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

namespace
{

// The size the decoder makes, from the decoder's own word and the file's header.
QSize sizeToDecode(QImageReader& reader, QIODevice& device)
{
    QSize size = reader.size();
    // A BMP stored top-down gives its height negative; its picture is the same size.
    size.setHeight(std::abs(size.height()));
    if (reader.format() == "gif") {
        // The reader gives the first frame's size, but the picture is the whole logical screen.
        const qint64 at = device.pos();
        const PictureInfo header = readPictureInfo(device, device.size());
        device.seek(at);
        size = size.expandedTo(QSize(int(std::min<qint64>(header.width, INT_MAX)),
                                     int(std::min<qint64>(header.height, INT_MAX))));
    }
    return size;
}

// Listens, on this thread, for the JPEG decoder's warnings while a picture is decoded: data cut short
// or corrupt is only said in the log (the picture comes back with a grey part). Extra bytes before a
// marker, common in cameras' files and harmless, are not damage. The decoder's warnings are heard
// even where the log rules would silence them.
constexpr char JpegCategory[] = "qt.gui.imageio.jpeg";

class DecoderWarnings
{
  public:
    DecoderWarnings()
    {
        current() = this;
        before_ = qInstallMessageHandler(&DecoderWarnings::heard);
        filterBefore_ = QLoggingCategory::installFilter(&DecoderWarnings::filter);
    }
    ~DecoderWarnings()
    {
        QLoggingCategory::installFilter(filterBefore_);
        qInstallMessageHandler(before_);
        current() = nullptr;
    }
    bool damaged() const { return damaged_; }

  private:
    static DecoderWarnings*& current()
    {
        thread_local DecoderWarnings* listening = nullptr;
        return listening;
    }
    static void filter(QLoggingCategory* category)
    {
        if (filterBefore_)
            filterBefore_(category);
        if (std::strcmp(category->categoryName(), JpegCategory) == 0)
            category->setEnabled(QtWarningMsg, true);
    }
    static void heard(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        DecoderWarnings* me = current();
        if (me && context.category && std::strcmp(context.category, JpegCategory) == 0) {
            if (text.contains(QLatin1String("Corrupt JPEG data")) &&
                !text.contains(QLatin1String("extraneous bytes")))
                me->damaged_ = true;
            return;
        }
        // Not ours: said as it would have been (on any thread).
        if (QtMessageHandler before = before_.load())
            before(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
    static inline std::atomic<QtMessageHandler> before_ = nullptr;
    static inline QLoggingCategory::CategoryFilter filterBefore_ = nullptr;
    bool damaged_ = false;
};

} // namespace

QSize PictureFileView::decodedSize(const QString& path) const
{
    const std::unique_ptr<QIODevice> device = files_.open(path);
    if (!device)
        return {};
    QImageReader reader(device.get());
    reader.setAutoTransform(false);
    return sizeToDecode(reader, *device);
}

QImage PictureFileView::decode(const QString& path, QSize maxPx, QSize* naturalPx, bool* damaged) const
{
    if (damaged)
        *damaged = false;
    const std::unique_ptr<QIODevice> device = files_.open(path);
    if (!device || maxPx.isEmpty())
        return {};
    QImageReader reader(device.get());
    reader.setAutoTransform(false);
    const QSize natural = sizeToDecode(reader, *device);
    if (naturalPx)
        *naturalPx = natural;
    if (!natural.isValid() || natural.isEmpty() || tooLargeToLoad(natural))
        return {};
    // Decoded at the size it is shown: the decoder scales while it reads (a JPEG at an eighth of
    // its size costs an eighth of its memory).
    const QSize shown = natural.width() > maxPx.width() || natural.height() > maxPx.height()
                            ? natural.scaled(maxPx, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                            : natural;
    if (shown != natural)
        reader.setScaledSize(shown);
    QImage image;
    bool corrupt = false;
    {
        const DecoderWarnings warnings;
        image = reader.read();
        corrupt = warnings.damaged();
    }
    if (image.isNull())
        return {};
    if (damaged) {
        const qint64 at = device->pos();
        device->seek(0);
        *damaged = corrupt || !pictureDataWhole(*device, device->size());
        device->seek(at);
    }
    // Never larger than announced, whatever the decoder made of the file.
    if (image.size() != shown)
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace tz
