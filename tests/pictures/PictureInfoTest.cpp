// The file view's picture-information reader: sizes from the four header kinds, the JPEG walk,
// damaged files, reading only the start of a file, and the texts and piece check shown with it.
#include "media/PictureInfo.h"
#include "HeaderBytes.h"
#include "platform/Texts.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tz
{
namespace
{

using namespace tz::test;

PictureInfo fromBytes(const QByteArray& b)
{
    return readPictureInfo(std::span(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size())));
}

PictureInfo fromDevice(const QByteArray& b, qint64* fetched = nullptr)
{
    QByteArray copy = b;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readPictureInfo(buffer, b.size(), fetched);
}

struct HeaderCase {
    const char* name;
    QByteArray file;
    ImageType type;
    qint64 width, height;
};

std::vector<HeaderCase> headerCases()
{
    const QByteArray sof = jpegFrame(0xC0, 640, 480);
    return {
        {"png 800 wide", pngHeader(800, 600), ImageType::Png, 800, 600},
        {"png wider than 16 bits", pngHeader(70000, 3), ImageType::Png, 70000, 3},
        {"png 40000 wide is positive", pngHeader(40000, 2), ImageType::Png, 40000, 2},
        {"gif", gifHeader(320, 200), ImageType::Gif, 320, 200},
        {"gif 40000 wide is positive", gifHeader(40000, 5), ImageType::Gif, 40000, 5},
        {"bmp bottom-up", bmpHeader(640, 480), ImageType::Bmp, 640, 480},
        {"bmp top-down height is positive", bmpHeader(640, -480), ImageType::Bmp, 640, 480},
        {"bmp 33000 high is positive", bmpHeader(12, 33000), ImageType::Bmp, 12, 33000},
        {"bmp negative width is no size", bmpHeader(-5, 10), ImageType::Bmp, 0, 10},
        {"bmp core header",
         [] {
             QByteArray b("BM");
             putLE(b, 14, 12, 4);
             putLE(b, 18, 300, 2);
             putLE(b, 20, 200, 2);
             b.resize(40, '\0');
             return b;
         }(),
         ImageType::Bmp, 300, 200},
        {"jpeg baseline", jpegStart() + jpegSegment(0xE0, 14) + sof + jpegEnd(), ImageType::Jpeg, 640, 480},
        {"jpeg progressive", jpegStart() + jpegFrame(0xC2, 33, 44) + jpegEnd(), ImageType::Jpeg, 33, 44},
        {"jpeg lossless", jpegStart() + jpegFrame(0xC3, 7, 9) + jpegEnd(), ImageType::Jpeg, 7, 9},
        {"jpeg C5 is walked past", jpegStart() + jpegFrame(0xC5, 1, 1) + sof + jpegEnd(), ImageType::Jpeg,
         640, 480},
        // A colour profile over 32 KB: read signed, its length would send the walk backwards.
        {"jpeg segment over 32 KB", jpegStart() + jpegSegment(0xE2, 40000) + sof + jpegEnd(), ImageType::Jpeg,
         640, 480},
        {"jpeg segment of 65533 bytes", jpegStart() + jpegSegment(0xE1, 65533, char(0xFF)) + sof + jpegEnd(),
         ImageType::Jpeg, 640, 480},
        {"jpeg after leading bytes", QByteArray("junk") + jpegStart() + sof + jpegEnd(), ImageType::Jpeg, 640,
         480},
        {"jpeg fill bytes between segments", jpegStart() + bytes({0xFF, 0xFF, 0xFF}) + sof + jpegEnd(),
         ImageType::Jpeg, 640, 480},
        // A segment whose last byte is FF, followed by bytes that are no marker: a hop one byte short
        // lands on that FF and takes what follows for a frame of 7 x 7.
        {"jpeg hop lands after the segment",
         jpegStart() + jpegSegment(0xE0, 14, char(0xFF)) +
             bytes({0xC0, 0x00, 0x11, 0x08, 0x00, 0x07, 0x00, 0x07}) + sof + jpegEnd(),
         ImageType::Jpeg, 640, 480},
        {"jpeg without a frame", jpegStart() + jpegSegment(0xE0, 30) + jpegEnd(), ImageType::Unknown, 0, 0},
        {"jpeg frame in the last ten bytes", jpegStart() + jpegSegment(0xE0, 4) + sof.left(9),
         ImageType::Unknown, 0, 0},
        {"jpeg segment running off the end", jpegStart() + jpegSegment(0xE1, 100).left(40),
         ImageType::Unknown, 0, 0},
        {"png cut after its signature", pngHeader(800, 600).left(8), ImageType::Png, 0, 0},
        {"gif of three bytes", QByteArray("GIF"), ImageType::Gif, 0, 0},
        {"metafile", bytes({0xD7, 0xCD, 0xC6, 0x9A}) + QByteArray(200, 'w'), ImageType::Unknown, 0, 0},
        {"empty file", QByteArray(), ImageType::Unknown, 0, 0},
    };
}

TEST(PictureInfo, ReadsTypeAndTrueSizeFromEachHeaderKind)
{
    for (const HeaderCase& c : headerCases()) {
        SCOPED_TRACE(c.name);
        const PictureInfo info = fromBytes(c.file);
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.fileSize, c.file.size());
    }
}

TEST(PictureInfo, ReadingBlocksFromADeviceGivesTheSameAsTheWholeFile)
{
    for (const HeaderCase& c : headerCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromDevice(c.file), fromBytes(c.file));
    }
}

TEST(PictureInfo, AJpegWalkHopsOverLargeSegmentsWithoutReadingThem)
{
    // Camera data and a profile, 180 KB in front of the frame header.
    const QByteArray file = jpegStart() + jpegSegment(0xE1, 65000) + jpegSegment(0xE1, 65000) +
                            jpegSegment(0xE2, 50000) + jpegFrame(0xC0, 4000, 3000) + QByteArray(500000, 's') +
                            jpegEnd();
    qint64 fetched = 0;
    const PictureInfo info = fromDevice(file, &fetched);
    EXPECT_EQ(info.width, 4000);
    EXPECT_EQ(info.height, 3000);
    EXPECT_LT(fetched, 8 * 4096) << "of " << file.size() << " bytes";
}

// A file that is no picture (a large file of zeros named .jpg, say) is not walked byte by byte to
// its end: the scan covers the start of the file where any real photograph's frame header is.
TEST(PictureInfo, TheJpegScanCoversOnlyTheStartOfAFile)
{
    qint64 fetched = 0;
    const PictureInfo zeros = fromDevice(QByteArray(16 * 1024 * 1024, '\0'), &fetched);
    EXPECT_EQ(zeros.type, ImageType::Unknown);
    EXPECT_EQ(zeros.fileSize, 16 * 1024 * 1024);
    EXPECT_LE(fetched, HeaderScanLimit + 2 * 4096);

    // Filler between segments walked a byte at a time: a frame just inside the scan is found, one
    // just beyond it is not.
    const auto withFrameAt = [](qint64 at) {
        QByteArray b = jpegStart() + jpegSegment(0xE0, 14);
        b += QByteArray(at - b.size(), '\0');
        return b + jpegFrame(0xC0, 800, 600) + QByteArray(100, '\0') + jpegEnd();
    };
    EXPECT_EQ(fromBytes(withFrameAt(HeaderScanLimit - 4096)).width, 800);
    EXPECT_EQ(fromBytes(withFrameAt(HeaderScanLimit + 10)).type, ImageType::Unknown);
    EXPECT_EQ(fromDevice(withFrameAt(HeaderScanLimit + 10)), fromBytes(withFrameAt(HeaderScanLimit + 10)));
}

// A BMP or GIF cut short decodes without complaint into a picture with an empty part: the check
// says whether all the data its header announces is there.
TEST(PictureInfo, CutPictureDataIsToldFromWholeData)
{
    const QByteArray bmp = bmpHeader(40, -20); // 24 bits, rows of 120 bytes from offset 54
    const QByteArray wholeBmp = bmp + QByteArray(120 * 20, '\x33');

    QByteArray gif = gifHeader(8, 8);
    gif.resize(10);
    gif += bytes({0x80, 0, 0}) + QByteArray(6, '\x7f');                         // two colours
    gif += bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0});                               // an extension
    gif += bytes({0x2C, 0, 0, 0, 0, 8, 0, 8, 0, 0, 2, 3, 1, 2, 3, 2, 9, 9, 0}); // the picture
    const QByteArray wholeGif = gif + bytes({0x3B});
    const struct {
        const char* name;
        QByteArray file;
        bool whole;
    } cases[] = {{"bmp whole", wholeBmp, true},
                 {"bmp cut", wholeBmp.left(54 + 120 * 10), false},
                 {"bmp header only", bmp, false},
                 {"gif whole", wholeGif, true},
                 {"gif without its trailer", gif, true},
                 {"gif cut in its data", gif.left(gif.size() - 3), false},
                 {"gif cut in an extension", gif.left(23), false},
                 {"gif with no picture", gif.left(27) + bytes({0x3B}), false},
                 {"jpeg is its decoder's", jpegStart() + jpegFrame(0xC0, 9, 9), true}};
    for (const auto& c : cases) {
        QByteArray copy = c.file;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(pictureDataWhole(buffer, copy.size()), c.whole) << c.name;
    }
}

TEST(PictureInfo, AFileOnDiskIsReadAndWhatIsNoFileIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.gif");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gifHeader(321, 123));
    f.close();

    const PictureInfoRead read = readPictureInfoFile(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.info, (PictureInfo{ImageType::Gif, 321, 123, gifHeader(321, 123).size()}));

    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    for (const char* name : {"gone.jpg", "pipe.jpg", "folder.jpg"}) {
        const PictureInfoRead notRead = readPictureInfoFile(dir.filePath(name));
        EXPECT_FALSE(notRead.ok) << name;
        EXPECT_EQ(notRead.info, PictureInfo{}) << name;
    }
}

TEST(PictureInfo, FileSizesGroupInThreesFromFourToNineDigits)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {2005123, "2,005,123"},
        {123456789, "123,456,789"},
        {1234567890, "1234567890"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(groupedFileSize(size), QString(text)) << size;
}

TEST(PictureInfo, LabelsPadTheWordBeforeTheNumberInBothLanguages)
{
    EXPECT_EQ(widthLabelText(English, 800), "   Width   800");
    EXPECT_EQ(heightLabelText(English, 600), "  Height  600");
    EXPECT_EQ(sizeLabelText(English, 2888888), "       Size       2,888,888");
    EXPECT_EQ(widthLabelText(French, 800), " Largeur 800");
    EXPECT_EQ(heightLabelText(French, 600), " Hauteur 600");
    EXPECT_EQ(sizeLabelText(French, 999), "      Taille      999");
    EXPECT_EQ(tooSmallHeader(English, 100), "This image is too small for a Puzzle with 100 pieces");
    EXPECT_EQ(tooSmallHeader(French, 9),
              QString::fromUtf8("Cette image est trop petite pour un casse-tête de 9 morceaux"));
}

TEST(PictureInfo, PieceCheckRefusesPiecesUnder24PixelsAndHugePictures)
{
    struct Case {
        qint64 w, h;
        int columns, rows;
        PictureFit fit;
    };
    const Case cases[] = {
        {240, 240, 10, 10, PictureFit::Fits},     // 24 a piece
        {234, 240, 10, 10, PictureFit::TooSmall}, // 23 a piece
        {235, 240, 10, 10, PictureFit::Fits},     // 23.5 rounds to the even 24
        {240, 230, 10, 10, PictureFit::TooSmall}, // 23 a piece down
        {72, 1000, 3, 3, PictureFit::Fits},        {0, 0, 3, 3, PictureFit::TooSmall}, // an unknown format
        {32767, 3000, 4, 4, PictureFit::Fits},                                         // 98 megapixels
        {12000, 9000, 4, 4, PictureFit::TooLarge},                                     // 108 megapixels
        {32768, 100, 4, 4, PictureFit::TooLarge},                                      // a side past 16 bits
        {100, 40000, 4, 4, PictureFit::TooLarge},  {4294967295LL, 4294967295LL, 10, 10, PictureFit::TooLarge},
        {800, 600, 0, 0, PictureFit::TooSmall},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkPictureForPuzzle({ImageType::Png, c.w, c.h, 1}, c.columns, c.rows), c.fit)
            << c.w << "x" << c.h << " in " << c.columns << "x" << c.rows;

    // A top-down BMP of fair size is a picture like any other.
    EXPECT_EQ(checkPictureForPuzzle(fromBytes(bmpHeader(640, -480)), 10, 10), PictureFit::Fits);
}

} // namespace
} // namespace tz
