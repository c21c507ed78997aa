// The puzzle pictures "XPUZZ1".."XPUZZ84" and their thumbnails "SMPUZ1".."SMPUZ84": each picture is
// painted from its own seed, saved as a baseline JPEG whose quality is searched until the file size
// lands in the range the game's pictures have, and shrunk to a 60 x 60 thumbnail.
#include "../Catalogue.h"
#include "../Generators.h"
#include "../Parallel.h"
#include "PhotoTable.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tzgen
{

namespace
{

constexpr qsizetype kMinBytes = 25288, kMaxBytes = 130804;
// Aim inside the range, so that no picture sits on its edge.
constexpr qsizetype kAimLow = 45000, kAimHigh = 115000;
constexpr int kThumbSide = 60;

QByteArray encodeJpeg(const QImage& img, int quality)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false); // baseline
    writer.write(img);
    return out;
}

// Halves the quality range until the file lands in the aim; returns an empty array when no quality
// gives a size within the allowed range.
QByteArray fitJpeg(const QImage& img)
{
    int lo = 10, hi = 95, q = 82;
    QByteArray allowed;
    for (int tries = 0; tries < 8 && lo <= hi; ++tries) {
        QByteArray bytes = encodeJpeg(img, q);
        const qsizetype n = bytes.size();
        if (n >= kAimLow && n <= kAimHigh)
            return bytes;
        if (n >= kMinBytes && n <= kMaxBytes)
            allowed = bytes;
        if (n > kAimHigh)
            hi = q - 1;
        else
            lo = q + 1;
        q = (lo + hi) / 2;
    }
    return allowed;
}

QImage thumbnail(const QImage& img)
{
    const int side = std::min(img.width(), img.height());
    const QImage square = img.copy((img.width() - side) / 2, (img.height() - side) / 2, side, side);
    return square.scaled(kThumbSide, kThumbSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool makeOne(Catalogue& cat, int number)
{
    const PhotoSpec& photo = photoTable()[size_t(number - 1)];
    const QImage img =
        photo.paint(photo.width, photo.height, 0x7A22'0000ull + uint64_t(number) * 7919u, photo.variant);
    const QByteArray bytes = fitJpeg(img);
    if (img.size() != QSize(photo.width, photo.height) || bytes.isEmpty()) {
        std::fprintf(stderr, "tz_assetgen: picture %d cannot be made at its size\n", number);
        return false;
    }
    cat.addItem(QStringLiteral("XPUZZ%1").arg(number), bytes);
    cat.addItem(QStringLiteral("SMPUZ%1").arg(number), encodeJpeg(thumbnail(img), 90));
    return true;
}

} // namespace

void makePhotos(Catalogue& cat, Workers workers)
{
    QElapsedTimer clock;
    clock.start();
    std::atomic<bool> ok{true};
    const int threads = workers.count > 0
                            ? workers.count
                            : int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    runJobs(threads, kPhotoCount, [&](std::size_t i) {
        if (!makeOne(cat, int(i) + 1))
            ok = false;
    });
    if (!ok)
        std::exit(1); // a picture out of its size range would break the game's catalogue
    std::printf("tz_assetgen: %d puzzle pictures in %lld ms\n", kPhotoCount,
                static_cast<long long>(clock.elapsed()));
}

} // namespace tzgen
