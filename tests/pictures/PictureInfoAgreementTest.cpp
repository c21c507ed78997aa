// The picture-information reader agrees with an independent tool (ImageMagick's identify) on real
// files of the four formats, made here with ImageMagick's convert and with Qt.
#include "HeaderBytes.h"
#include "media/PictureInfo.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

using namespace tz::test;

// Waits up to 60 seconds. A timeout, a crash or a nonzero exit gives a text starting "failed: "
// that holds the command and its error output; otherwise the result is the trimmed standard
// output.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "failed: " + program + " " + args.join(' ') + " " +
               QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Maps identify's %m format name to ImageType. BMP is matched by prefix, so names such as BMP2 and
// BMP3 also map to Bmp.
ImageType typeNamed(const QString& magick)
{
    if (magick == "PNG")
        return ImageType::Png;
    if (magick == "GIF")
        return ImageType::Gif;
    if (magick.startsWith("BMP"))
        return ImageType::Bmp;
    if (magick == "JPEG")
        return ImageType::Jpeg;
    return ImageType::Unknown;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The QFile closes when it goes out of scope, so the bytes are on disk before the file is
    // read.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PictureInfoAgreement, SameTypeAndSizeAsIdentifyOnRealFiles)
{
    // Checking the tool first gives one clear message instead of a failure for every file.
    ASSERT_FALSE(run("identify", {"-version"}).startsWith("failed"))
        << "ImageMagick's identify is needed (scripts/setup.sh installs it)";
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(name); };

    // Files written by convert, in each format and some of their variants.
    const std::pair<const char*, QStringList> made[] = {
        {"plain.png", {"-size", "123x45", "gradient:red-blue"}},
        {"tall.png", {"-size", "7x1900", "xc:green"}},
        {"wide.png", {"-size", "16000x3", "xc:green"}},
        {"plain.gif", {"-size", "321x77", "gradient:yellow-black"}},
        {"plain.bmp", {"-size", "641x479", "gradient:white-navy"}},
        {"BMP2:core.bmp", {"-size", "300x200", "xc:orange"}},
        {"BMP3:v3.bmp", {"-size", "99x101", "xc:orange"}},
        {"plain.jpg", {"-size", "800x600", "plasma:fractal", "-seed", "4"}},
        {"big.jpg", {"-size", "5000x3500", "xc:teal"}},
        {"progressive.jpg", {"-size", "333x222", "gradient:red-blue", "-interlace", "Plane"}},
        {"exif.jpg", {"-size", "64x48", "xc:red", "-set", "comment", QString(5000, 'c')}},
    };
    QStringList files;
    for (const auto& [target, args] : made) {
        // A target such as "BMP2:core.bmp" gives the name "core.bmp" and the output
        // "BMP2:<dir>/core.bmp". The prefix picks the variant convert writes, while the list keeps
        // the plain path.
        const QString name = QString(target).section(':', -1);
        const QString out = QString(target).contains(':')
                                ? QString(target).section(':', 0, 0) + ":" + at(qPrintable(name))
                                : at(qPrintable(name));
        // Success means empty output, because a failure returns run's non-empty "failed: " text.
        ASSERT_EQ(run("convert", args + QStringList{out}), QString()) << target;
        files << at(qPrintable(name));
    }

    // Qt's JPEG with a 60 KB colour profile segment put in front of its frame header.
    QImage photo(250, 170, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(at("qt.jpg")));
    QFile qtJpeg(at("qt.jpg"));
    ASSERT_TRUE(qtJpeg.open(QIODevice::ReadOnly));
    const QByteArray jpeg = qtJpeg.readAll();
    // The segment goes right after the two-byte start marker, so the frame header Qt wrote now
    // lies behind about 60 KB that the reader must hop over.
    writeFile(at("profile.jpg"), jpeg.left(2) + jpegSegment(0xE2, 60000, char(0x80)) + jpeg.mid(2));
    files << at("profile.jpg");

    // A BMP stored top-down: 5 x 3 pixels, 24-bit rows padded to 16 bytes.
    QByteArray topDown = bmpHeader(5, -3);
    // Offset 34 is the pixel data size: 3 rows of 16 bytes, since 5 pixels of 3 bytes is 15,
    // padded to 16.
    putLE(topDown, 34, 48, 4);
    topDown.append(QByteArray(48, char(0x40)));
    // Offset 2 holds the total file size, so it is written only after the pixels are appended.
    putLE(topDown, 2, topDown.size(), 4);
    writeFile(at("topdown.bmp"), topDown);
    files << at("topdown.bmp");

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // "[0]" asks for the first frame only, so the output is the single line "format width
        // height".
        const QStringList seen = run("identify", {"-format", "%m %w %h", file + "[0]"}).split(' ');
        // A "failed: ..." text splits into more than three parts, so a failed run stops here.
        ASSERT_EQ(seen.size(), 3) << seen.join(' ').toStdString();
        const PictureInfoRead ours = readPictureInfoFile(file);
        ASSERT_TRUE(ours.ok);
        EXPECT_EQ(ours.info.type, typeNamed(seen[0])) << seen[0].toStdString();
        EXPECT_EQ(ours.info.width, seen[1].toLongLong());
        EXPECT_EQ(ours.info.height, seen[2].toLongLong());
        EXPECT_EQ(ours.info.fileSize, QFileInfo(file).size());
    }
}

} // namespace
} // namespace tz
