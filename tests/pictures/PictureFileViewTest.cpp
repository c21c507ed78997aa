// The chooser's file view over a small tree of files: the drive list and a drive that is not
// ready, the folder list, which files the list offers, files that cannot be read, vanish or are
// damaged, and pictures decoded at the size they are shown.
#include "media/PictureFileView.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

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

} // namespace
} // namespace tz
