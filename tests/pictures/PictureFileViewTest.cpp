// The chooser's file view over a small tree of files: the drive list and a drive that is not
// ready, the folder list, which files the list offers, files that cannot be read, vanish or are
// damaged, and pictures decoded at the size they are shown.
#include "media/PictureFileView.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz
{
namespace
{

QByteArray encoded(int w, int h, const char* format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBigEndian(QByteArray& b, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((v >> shift) & 0xFF));
}

// The start of a PNG whose header claims a size: enough for the decoder to say how large it is.
QByteArray pngHeader(quint32 w, quint32 h)
{
    QByteArray chunk("IHDR");
    appendBigEndian(chunk, w);
    appendBigEndian(chunk, h);
    chunk.append(QByteArray::fromHex("0802000000"));
    QByteArray b = QByteArray::fromHex("89504e470d0a1a0a0000000d");
    b.append(chunk);
    appendBigEndian(b, crc32(chunk));
    // The pixels would follow: the header alone says the size.
    for (const char* empty : {"IDAT", "IEND"}) {
        appendBigEndian(b, 0);
        b.append(empty);
        appendBigEndian(b, crc32(QByteArray(empty)));
    }
    return b;
}

struct FileViewTree : ::testing::Test {
    ScriptedFiles files;
    FileViewTree()
    {
        files.setHome("/home/ann");
        files.addFile("/home/ann/Pictures/lake.JPG", encoded(640, 480, "JPG"));
        files.addFile("/home/ann/Pictures/notes.txt", "a shopping list");
        files.addFolder("/home/ann/Pictures/2025");
        files.addVolume("USB", "/media/ann/USB", false);
        files.addFile("/media/ann/USB/beach.png", encoded(300, 200, "PNG"));
    }
};

TEST_F(FileViewTree, TheDriveListOffersTheRootTheHomeFolderAndEveryVolume)
{
    PictureFileView view(files);
    ASSERT_EQ(view.volumes().size(), 3);
    EXPECT_EQ(view.volumes()[0].path, "/");
    EXPECT_EQ(view.volumes()[1].path, "/home/ann");
    EXPECT_EQ(view.volumes()[2], (Volume{"USB", "/media/ann/USB"}));
    // The view starts in the home folder, which the drive list shows as its entry.
    EXPECT_EQ(view.folder(), "/home/ann");
    EXPECT_EQ(view.volumeIndex(), 1);
}

TEST_F(FileViewTree, AVolumeThatIsNotReadyKeepsTheFolderShownUntilItIs)
{
    PictureFileView view(files);
    view.openFolder("/home/ann/Pictures");
    EXPECT_FALSE(view.openVolume(2));
    EXPECT_EQ(view.folder(), "/home/ann/Pictures");
    EXPECT_EQ(view.pictureFiles(), QStringList{"lake.JPG"});

    files.setReady("/media/ann/USB", true);
    EXPECT_TRUE(view.openVolume(2));
    EXPECT_EQ(view.folder(), "/media/ann/USB");
    EXPECT_EQ(view.volumeIndex(), 2);
    EXPECT_EQ(view.pictureFiles(), QStringList{"beach.png"});
}

TEST_F(FileViewTree, TheFolderListShowsTheFoldersAboveAndBelow)
{
    PictureFileView view(files);
    view.openFolder("/home/ann/Pictures");
    EXPECT_EQ(view.folderLines(), (QStringList{"/", "  home", "    ann", "      Pictures", "        2025"}));
    EXPECT_EQ(view.folderIndex(), 3);
    // Down into a subfolder, then straight up to a folder two levels above.
    ASSERT_TRUE(view.openFolderEntry(4));
    EXPECT_EQ(view.folder(), "/home/ann/Pictures/2025");
    ASSERT_TRUE(view.openFolderEntry(2));
    EXPECT_EQ(view.folder(), "/home/ann");
    EXPECT_EQ(view.folderEntries()[3], (PictureFileView::FolderEntry{"Pictures", "/home/ann/Pictures", 3}));
    view.openFolder("/");
    EXPECT_EQ(view.folderLines(), (QStringList{"/", "  home", "  media"}));
    EXPECT_EQ(view.folderIndex(), 0);
    EXPECT_FALSE(view.openFolder("/no/such/folder"));
    EXPECT_EQ(view.folder(), "/");
}

TEST(PictureFileNames, TheListShowsThePictureKindsInAnyCase)
{
    struct Case {
        const char* name;
        bool listed;
    };
    for (const Case& c : std::initializer_list<Case>{{"lake.jpg", true},
                                                     {"LAKE.JPG", true},
                                                     {"holiday.jpeg", true},
                                                     {"scan.Png", true},
                                                     {"old.bmp", true},
                                                     {"anim.gif", true},
                                                     {"clip.WMF", true},
                                                     {"notes.txt", false},
                                                     {"lake.jpg.txt", false},
                                                     {"jpg", false},
                                                     {"photo.tif", false}})
        EXPECT_EQ(PictureFileView::isPictureName(QString::fromLatin1(c.name)), c.listed) << c.name;
}

TEST_F(FileViewTree, AFileThatCannotBeReadOrHasGoneSaysSo)
{
    PictureFileView view(files);
    view.openFolder("/home/ann/Pictures");
    files.setUnreadable("/home/ann/Pictures/lake.JPG");
    EXPECT_FALSE(view.readFile("lake.JPG").ok);
    EXPECT_TRUE(view.decode("/home/ann/Pictures/lake.JPG", QSize(100, 100)).isNull());

    files.addFile("/home/ann/Pictures/lake.JPG", encoded(640, 480, "JPG"));
    const PictureFileView::FileRead read = view.readFile("lake.JPG");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.path, "/home/ann/Pictures/lake.JPG");
    EXPECT_EQ(read.info.type, ImageType::Jpeg);
    EXPECT_EQ(read.info.width, 640);
    EXPECT_EQ(read.info.height, 480);

    // Still listed, but gone from the disk since.
    files.remove("/home/ann/Pictures/lake.JPG");
    EXPECT_FALSE(view.readFile("lake.JPG").ok);
    EXPECT_FALSE(view.decodedSize("/home/ann/Pictures/lake.JPG").isValid());
}

TEST_F(FileViewTree, ADamagedFileReadsAsNoPictureAndDecodesToNothing)
{
    files.addFile("/home/ann/broken.jpg", QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(500, 'x'));
    PictureFileView view(files);
    const PictureFileView::FileRead read = view.readFile("broken.jpg");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.info.width, 0);
    EXPECT_EQ(read.info.fileSize, 510);
    EXPECT_TRUE(view.decode("/home/ann/broken.jpg", QSize(500, 500)).isNull());
}

TEST_F(FileViewTree, APictureIsDecodedNoLargerThanItIsShown)
{
    files.addFile("/home/ann/big.jpg", encoded(2400, 1600, "JPG"));
    PictureFileView view(files);
    QSize natural;
    const QImage shown = view.decode("/home/ann/big.jpg", QSize(300, 300), &natural);
    EXPECT_EQ(natural, QSize(2400, 1600));
    EXPECT_EQ(shown.size(), QSize(300, 200));
    // A picture smaller than the room keeps its own size.
    EXPECT_EQ(view.decode("/home/ann/Pictures/lake.JPG", QSize(1000, 1000)).size(), QSize(640, 480));
}

TEST_F(FileViewTree, APictureTooLargeToLoadIsRefusedBeforeDecoding)
{
    // 12000 x 9000 is 108 megapixels: over what the game loads, whatever the room.
    files.addFile("/home/ann/huge.png", pngHeader(12000, 9000));
    // A real picture 33000 pixels wide, which a decoder could well read: refused all the same.
    files.addFile("/home/ann/wide.jpg", encoded(33000, 8, "JPG"));
    PictureFileView view(files);
    QSize natural;
    EXPECT_TRUE(view.decode("/home/ann/huge.png", QSize(200, 200), &natural).isNull());
    EXPECT_EQ(natural, QSize(12000, 9000));
    EXPECT_TRUE(view.decode("/home/ann/wide.jpg", QSize(200, 200), &natural).isNull());
    EXPECT_EQ(natural, QSize(33000, 8));
}

// A GIF of w x h pixels in 256 greys, written with 9-bit codes and a clear code every 254 pixels (a
// valid file that needs no compressor): Qt reads GIF but does not write it.
QByteArray greyGif(int w, int h)
{
    QByteArray b("GIF89a");
    b += char(w & 0xff);
    b += char(w >> 8);
    b += char(h & 0xff);
    b += char(h >> 8);
    b += QByteArray::fromHex("f70000");
    for (int i = 0; i < 256; ++i)
        b += QByteArray(3, char(i));
    b += QByteArray::fromHex("2c00000000");
    b += char(w & 0xff);
    b += char(w >> 8);
    b += char(h & 0xff);
    b += char(h >> 8);
    b += char(0);
    b += char(8); // the code size
    QByteArray codes;
    quint32 bits = 0;
    int used = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << used;
        used += 9;
        while (used >= 8) {
            codes += char(bits & 0xff);
            bits >>= 8;
            used -= 8;
        }
    };
    for (int p = 0; p < w * h; ++p) {
        if (p % 254 == 0)
            put(256);
        put(((p % w) * 7 + (p / w) * 13) & 0xff);
    }
    put(257);
    if (used > 0)
        codes += char(bits & 0xff);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        b += char(block.size());
        b += block;
    }
    b += char(0);
    b += char(0x3b);
    return b;
}

// A photograph-like picture: noise, so that its data is large and a cut lands inside it.
QByteArray photo(int w, int h, const char* format)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            x = x * 1103515245u + 12345u;
            image.setPixel(i, j, qRgb(int(x >> 24) & 0xff, (i * 3) & 0xff, (j * 5) & 0xff));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A file cut short (or corrupt) still decodes into a picture with a grey or empty part: the preview
// may show it, but the file view says it is damaged, and BEGIN deals nothing from it.
TEST_F(FileViewTree, APictureThatDoesNotDecodeWholeIsSaidDamaged)
{
    const struct {
        const char* name;
        QByteArray file;
        bool decodes;
        bool damaged;
    } cases[] = {{"whole.jpg", photo(400, 300, "JPG"), true, false},
                 {"cut.jpg", photo(400, 300, "JPG").left(3000), true, true},
                 {"whole.bmp", photo(400, 250, "BMP"), true, false},
                 {"cut.bmp", photo(400, 250, "BMP").left(5000), true, true},
                 {"whole.gif", greyGif(200, 150), true, false},
                 {"cut.gif", greyGif(200, 150).left(20000), true, true},
                 {"cut.png", photo(400, 300, "PNG").left(20000), false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.isEmpty());
        const QString path = QStringLiteral("/home/ann/") + QString::fromLatin1(c.name);
        files.addFile(path, c.file);
        PictureFileView view(files);
        bool damaged = !c.damaged;
        const QImage image = view.decode(path, QSize(500, 500), nullptr, &damaged);
        EXPECT_EQ(!image.isNull(), c.decodes);
        if (c.decodes)
            EXPECT_EQ(damaged, c.damaged);
    }
}

// A BMP whose rows are stored top-down (its height written negative) is a picture like any other.
TEST_F(FileViewTree, ATopDownBmpIsSizedAndDecodedTheRightWayUp)
{
    QByteArray bmp("BM");
    const auto le = [&bmp](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            bmp.append(char((v >> (8 * i)) & 0xff));
    };
    const int w = 400, h = 250, stride = w * 3;
    le(54 + stride * h, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(w, 4);
    le(quint32(-h), 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    le(stride * h, 4);
    le(2835, 4);
    le(2835, 4);
    le(0, 4);
    le(0, 4);
    for (int row = 0; row < h; ++row) // the first row stored is the top: red above, blue below
        for (int i = 0; i < w; ++i)
            bmp += row < h / 2 ? QByteArray("\x00\x00\xff", 3) : QByteArray("\xff\x00\x00", 3);
    files.addFile("/home/ann/topdown.bmp", bmp);
    PictureFileView view(files);
    EXPECT_EQ(view.readFile("topdown.bmp").info.height, 250);
    EXPECT_EQ(view.decodedSize("/home/ann/topdown.bmp"), QSize(400, 250));
    bool damaged = true;
    QSize natural;
    const QImage shown = view.decode("/home/ann/topdown.bmp", QSize(200, 200), &natural, &damaged);
    ASSERT_FALSE(shown.isNull());
    EXPECT_FALSE(damaged);
    EXPECT_EQ(natural, QSize(400, 250));
    EXPECT_EQ(shown.size(), QSize(200, 125));
    EXPECT_EQ(shown.pixelColor(100, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(100, 115), QColor(Qt::blue));
}

// A GIF's picture is its whole logical screen, which its first frame may not fill: a 35-byte file
// announcing a 5000 x 5000 screen with a 1 x 1 frame is 5000 x 5000 to every check, and is decoded
// no larger than it is shown.
TEST_F(FileViewTree, AGifIsAsLargeAsItsScreenNotItsFirstFrame)
{
    const QByteArray tiny = QByteArray("GIF89a") + QByteArray::fromHex("88138813000000") +
                            QByteArray::fromHex("2c000000000100010080000000ffffff") +
                            QByteArray::fromHex("0202440100") + QByteArray::fromHex("3b");
    ASSERT_EQ(tiny.size(), 35);
    files.addFile("/home/ann/screen.gif", tiny);
    PictureFileView view(files);
    EXPECT_EQ(view.decodedSize("/home/ann/screen.gif"), QSize(5000, 5000));
    QSize natural;
    const QImage shown = view.decode("/home/ann/screen.gif", QSize(300, 200), &natural);
    EXPECT_EQ(natural, QSize(5000, 5000));
    EXPECT_EQ(shown.size(), QSize(200, 200));
}

} // namespace

// The real file system: names that are not valid UTF-8 are listed with the replacement character and
// opened by their real bytes; a named pipe in the list is never waited on.
TEST(SystemFileView, NamesThatAreNotUtf8AreListedAndOpened)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray png = encoded(64, 48, "PNG");
    const auto write = [](const QByteArray& path, const QByteArray& bytes) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    write(root + "/caf\xe9.png", png);
    write(root + "/ok.png", png);
    ASSERT_EQ(::mkdir((root + "/\xff\xfe folder").constData(), 0755), 0);
    write(root + "/\xff\xfe folder/inner.png", png);
    ASSERT_EQ(::mkfifo((root + "/pipe.png").constData(), 0600), 0);

    SystemFiles files;
    PictureFileView view(files);
    ASSERT_TRUE(view.openFolder(dir.path()));
    const QString cafe = QString::fromUtf8("caf\xef\xbf\xbd.png"); // shown with the replacement character
    EXPECT_EQ(view.pictureFiles(), (QStringList{cafe, QStringLiteral("ok.png"), QStringLiteral("pipe.png")}));
    const PictureFileView::FileRead read = view.readFile(cafe);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.info.width, 64);
    EXPECT_EQ(view.decode(read.path, QSize(100, 100)).size(), QSize(64, 48));
    EXPECT_FALSE(view.readFile(QStringLiteral("pipe.png")).ok);

    const QString folder = QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd folder");
    EXPECT_TRUE(files.subfolders(dir.path()).contains(folder));
    ASSERT_TRUE(view.openFolder(joinPath(dir.path(), folder)));
    EXPECT_EQ(view.pictureFiles(), QStringList{QStringLiteral("inner.png")});
    EXPECT_TRUE(view.readFile(QStringLiteral("inner.png")).ok);
}

} // namespace tz
