// The picture-information reader of the chooser's file view: the type, width, height and file size
// of a picture file, read from its header bytes without decoding the picture, and the texts the
// chooser shows them with.
#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

class QIODevice;

namespace tz
{

// The values the chooser compares: 0 unknown, 1 GIF, 2 JPEG, 3 PNG, 4 BMP.
enum class ImageType { Unknown = 0, Gif = 1, Jpeg = 2, Png = 3, Bmp = 4 };

struct PictureInfo {
    ImageType type = ImageType::Unknown;
    // The picture's true size in pixels, never negative; 0 when the header does not say.
    qint64 width = 0;
    qint64 height = 0;
    qint64 fileSize = 0;

    bool operator==(const PictureInfo&) const = default;
};

// How much of a file's start the JPEG walk covers: a real photograph's frame header comes within its
// first few hundred kilobytes (after the camera data and the colour profile); a file that shows none
// by then is no picture the game reads.
constexpr qint64 HeaderScanLimit = 1024 * 1024;

// Reads the header of a whole file held in memory.
PictureInfo readPictureInfo(std::span<const uchar> file);

// Reads the header from an open device of the given length, fetching only the blocks the header
// walk touches (a JPEG walk hops over large segments without reading them). The result is the
// same as reading the whole file. bytesRead, when given, receives how much was fetched.
PictureInfo readPictureInfo(QIODevice& device, qint64 length, qint64* bytesRead = nullptr);

// Whether the file holds all the picture data its header announces: every row of a BMP, the whole
// first picture of a GIF. A file cut short decodes without complaint into a picture with a grey or
// empty part; the chooser refuses it. JPEG and PNG files are judged by their decoders.
bool pictureDataWhole(QIODevice& device, qint64 length);

// Reads the header of the file at path. A path that is not a regular file or cannot be opened
// gives ok false and zeros.
struct PictureInfoRead {
    bool ok = false;
    PictureInfo info;
};
PictureInfoRead readPictureInfoFile(const QString& path, qint64* bytesRead = nullptr);

// The file view's labels, with the blank padding that keeps the word and the number on two lines.
QString widthLabelText(qint16 languageFlag, qint64 width);
QString heightLabelText(qint16 languageFlag, qint64 height);
QString sizeLabelText(qint16 languageFlag, qint64 fileSize);
// 4 to 9 digits are grouped in threes with commas; shorter and longer numbers stay as they are.
QString groupedFileSize(qint64 fileSize);

// The piece check of the file view: a piece narrower or lower than 24 pixels is too small; a
// picture 32768 pixels or more across, or over 100 megapixels, is too large to load.
enum class PictureFit { Fits, TooSmall, TooLarge };
constexpr int MinimumPiecePixels = 24;
constexpr qint64 MaximumPicturePixels = 100'000'000;
constexpr qint64 MaximumPictureSide = 32767;
PictureFit checkPictureForPuzzle(const PictureInfo& info, int columns, int rows);

// The chooser's header for a picture that is too small.
QString tooSmallHeader(qint16 languageFlag, int pieceCount);

} // namespace tz
