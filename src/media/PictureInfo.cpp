// The picture-information reader and the file view's texts.
#include "PictureInfo.h"

#include "platform/Texts.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cmath>

namespace tz
{
namespace
{

// Whole file in memory. A byte past either end reads as -1.
class MemoryBytes
{
  public:
    explicit MemoryBytes(std::span<const uchar> data) : data_(data) {}
    qint64 length() const { return qint64(data_.size()); }
    int at(qint64 offset) { return offset >= 0 && offset < length() ? data_[size_t(offset)] : -1; }

  private:
    std::span<const uchar> data_;
};

// The file on a device, fetched a block at a time as the walk reaches it. Two blocks are kept, so
// a field that straddles a block boundary costs no second fetch, and a walk through a huge file
// never holds more than two blocks.
class PagedBytes
{
  public:
    PagedBytes(QIODevice& device, qint64 length) : device_(device), length_(length) {}
    qint64 length() const { return length_; }
    qint64 fetched() const { return fetched_; }
    int at(qint64 offset)
    {
        if (offset < 0 || offset >= length_)
            return -1;
        const qint64 page = offset / PageSize;
        Block& block = blockFor(page);
        const qint64 inBlock = offset - page * PageSize;
        return inBlock < block.bytes.size() ? uchar(block.bytes[inBlock]) : -1;
    }

  private:
    static constexpr qint64 PageSize = 4096;
    struct Block {
        qint64 page = -1;
        QByteArray bytes;
    };

    Block& blockFor(qint64 page)
    {
        for (Block& b : blocks_)
            if (b.page == page)
                return b;
        Block& b = blocks_[next_];
        next_ = 1 - next_;
        b.page = page;
        b.bytes.clear();
        if (device_.seek(page * PageSize))
            b.bytes = device_.read(std::min(PageSize, length_ - page * PageSize));
        fetched_ += b.bytes.size();
        return b;
    }

    QIODevice& device_;
    qint64 length_;
    qint64 fetched_ = 0;
    std::array<Block, 2> blocks_;
    int next_ = 0;
};

// An unsigned field of `size` bytes, little- or big-endian. A field that runs past the end of the
// file reads as 0.
enum class Order { Little, Big };
template <class Bytes> qint64 field(Bytes& f, qint64 o, int size, Order order)
{
    qint64 v = 0;
    for (int i = 0; i < size; ++i) {
        const int x = f.at(order == Order::Big ? o + i : o + size - 1 - i);
        if (x < 0)
            return 0;
        v = v * 256 + x;
    }
    return v;
}

template <class Bytes> qint64 u16le(Bytes& f, qint64 o)
{
    return field(f, o, 2, Order::Little);
}
template <class Bytes> qint64 u16be(Bytes& f, qint64 o)
{
    return field(f, o, 2, Order::Big);
}
template <class Bytes> qint64 u32le(Bytes& f, qint64 o)
{
    return field(f, o, 4, Order::Little);
}
template <class Bytes> qint64 u32be(Bytes& f, qint64 o)
{
    return field(f, o, 4, Order::Big);
}

template <class Bytes> qint64 s32le(Bytes& f, qint64 o)
{
    const qint64 v = u32le(f, o);
    return v >= 0x80000000LL ? v - 0x100000000LL : v;
}

template <class Bytes> bool startsWith(Bytes& f, std::initializer_list<int> magic)
{
    qint64 i = 0;
    for (int m : magic)
        if (f.at(i++) != m)
            return false;
    return true;
}

// The JPEG walk: find the start marker, then hop from marker to marker by the segments' lengths
// until a start-of-frame marker (C0..C3) names the size. Lengths are unsigned and a hop lands on the
// byte after its segment, so every hop goes forward and the walk ends. Nothing within the last 10
// bytes is taken for a marker, and nothing beyond the start of the file the scan covers: a file
// that is no picture is never walked byte by byte to its end.
template <class Bytes> void readJpeg(Bytes& f, PictureInfo& info)
{
    const qint64 limit = std::min(f.length(), HeaderScanLimit) - 10;
    qint64 i = 0;
    while (i < limit && !(f.at(i) == 0xFF && f.at(i + 1) == 0xD8 && f.at(i + 2) == 0xFF))
        ++i;
    qint64 b = i + 2;
    if (b >= limit)
        return;
    for (;;) {
        qint64 next;
        if (f.at(b) == 0xFF && f.at(b + 1) != 0xFF) {
            const int marker = f.at(b + 1);
            if (marker >= 0xC0 && marker <= 0xC3) {
                info.type = ImageType::Jpeg;
                info.height = u16be(f, b + 5);
                info.width = u16be(f, b + 7);
                return;
            }
            // The marker's two bytes, then the segment, whose length counts its own two bytes.
            next = b + 2 + u16be(f, b + 2);
        } else {
            next = b + 1;
        }
        if (next >= limit)
            return;
        b = next;
    }
}

template <class Bytes> PictureInfo readInfo(Bytes& f)
{
    PictureInfo info;
    info.fileSize = f.length();
    if (startsWith(f, {137, 80, 78})) {
        info.type = ImageType::Png;
        info.width = u32be(f, 16);
        info.height = u32be(f, 20);
    } else if (startsWith(f, {'G', 'I', 'F'})) {
        info.type = ImageType::Gif;
        info.width = u16le(f, 6);
        info.height = u16le(f, 8);
    } else if (startsWith(f, {'B', 'M'})) {
        info.type = ImageType::Bmp;
        if (u32le(f, 14) == 12) {
            // The old core header keeps 16-bit sizes.
            info.width = u16le(f, 18);
            info.height = u16le(f, 20);
        } else {
            // A negative width is no picture; a negative height marks rows stored top-down.
            info.width = std::max<qint64>(0, s32le(f, 18));
            info.height = std::abs(s32le(f, 22));
        }
    } else {
        readJpeg(f, info);
    }
    return info;
}

// A BMP holds all its rows: the pixel data from its offset, row by row (each padded to four bytes),
// for every row the header announces; compressed rows by the data size the header gives.
template <class Bytes> bool bmpWhole(Bytes& f)
{
    const qint64 offset = u32le(f, 10);
    const qint64 headerSize = u32le(f, 14);
    qint64 width, height, bits, compression = 0, dataSize = 0;
    if (headerSize == 12) {
        width = u16le(f, 18);
        height = u16le(f, 20);
        bits = u16le(f, 24);
    } else {
        width = std::abs(s32le(f, 18));
        height = std::abs(s32le(f, 22));
        bits = u16le(f, 28);
        compression = u32le(f, 30);
        dataSize = u32le(f, 34);
    }
    // In floating point: a crafted header's sizes multiply past any whole number.
    double need;
    if (compression == 1 || compression == 2)
        need = double(offset) + double(dataSize); // run-length rows: as long as the header says
    else if (compression == 0 || compression == 3 || compression == 6)
        need = double(offset) + std::floor((double(width) * double(bits) + 31) / 32) * 4 * double(height);
    else
        return true; // an embedded JPEG or PNG: its own decoder judges it
    return double(f.length()) >= need;
}

// A GIF holds its first picture whole: every block up to it, and all of that picture's data blocks
// up to the empty one that ends them.
template <class Bytes> bool gifWhole(Bytes& f)
{
    const auto table = [](int flags) { return (flags & 0x80) ? 3 * (qint64(2) << (flags & 7)) : 0; };
    qint64 at = 13 + table(f.at(10));
    const auto skipBlocks = [&f, &at] {
        for (;;) {
            const int n = f.at(at);
            if (n < 0)
                return false;
            at += 1 + n;
            if (n == 0)
                return true;
        }
    };
    for (;;) {
        const int kind = f.at(at);
        if (kind == 0x21) { // an extension: its label, then its data blocks
            at += 2;
            if (!skipBlocks())
                return false;
        } else if (kind == 0x2C) { // the first picture: its descriptor, its colours, its data
            const int flags = f.at(at + 9);
            if (flags < 0)
                return false;
            at += 10 + table(flags) + 1; // and the code size
            return skipBlocks();
        } else {
            return false; // the end, or anything else, before any picture
        }
    }
}

template <class Bytes> bool wholeData(Bytes& f)
{
    if (startsWith(f, {'B', 'M'}))
        return bmpWhole(f);
    if (startsWith(f, {'G', 'I', 'F'}))
        return gifWhole(f);
    return true;
}

} // namespace

bool pictureDataWhole(QIODevice& device, qint64 length)
{
    PagedBytes bytes(device, std::max<qint64>(0, length));
    return wholeData(bytes);
}

PictureInfo readPictureInfo(std::span<const uchar> file)
{
    MemoryBytes bytes(file);
    return readInfo(bytes);
}

PictureInfo readPictureInfo(QIODevice& device, qint64 length, qint64* bytesRead)
{
    PagedBytes bytes(device, std::max<qint64>(0, length));
    const PictureInfo info = readInfo(bytes);
    if (bytesRead)
        *bytesRead = bytes.fetched();
    return info;
}

PictureInfoRead readPictureInfoFile(const QString& path, qint64* bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    // Only regular files: a folder is no picture, and opening a named pipe would wait for a writer.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return {true, readPictureInfo(file, file.size(), bytesRead)};
}

QString widthLabelText(qint16 languageFlag, qint64 width)
{
    return pick(languageFlag, "   Width   ", " Largeur ") + QString::number(width);
}

QString heightLabelText(qint16 languageFlag, qint64 height)
{
    return pick(languageFlag, "  Height  ", " Hauteur ") + QString::number(height);
}

QString groupedFileSize(qint64 fileSize)
{
    QString s = QString::number(fileSize);
    if (s.size() < 4 || s.size() > 9 || fileSize < 0)
        return s;
    for (qsizetype at = s.size() - 3; at > 0; at -= 3)
        s.insert(at, QLatin1Char(','));
    return s;
}

QString sizeLabelText(qint16 languageFlag, qint64 fileSize)
{
    return pick(languageFlag, "       Size       ", "      Taille      ") + groupedFileSize(fileSize);
}

PictureFit checkPictureForPuzzle(const PictureInfo& info, int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return PictureFit::TooSmall;
    if (info.width > MaximumPictureSide || info.height > MaximumPictureSide ||
        double(info.width) * double(info.height) > double(MaximumPicturePixels))
        return PictureFit::TooLarge;
    // Halves go to the even neighbour, as everywhere in the game.
    const double pieceWidth = std::nearbyint(double(info.width) / columns);
    const double pieceHeight = std::nearbyint(double(info.height) / rows);
    return pieceWidth < MinimumPiecePixels || pieceHeight < MinimumPiecePixels ? PictureFit::TooSmall
                                                                               : PictureFit::Fits;
}

QString tooSmallHeader(qint16 languageFlag, int pieceCount)
{
    return pick(languageFlag, "This image is too small for a Puzzle with %1 pieces",
                "Cette image est trop petite pour un casse-tête de %1 morceaux")
        .arg(pieceCount);
}

} // namespace tz
