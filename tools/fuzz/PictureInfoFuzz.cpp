// libFuzzer target of the picture-information reader. Every input is read twice, from memory and
// block by block from a device; the two must agree, the sizes must be the true, non-negative ones,
// and the device must never be read beyond the start of the file the scan covers. The check of
// whole picture data runs on every input too. A disagreement, a crash, a hang or a read past the
// data (caught by the address sanitizer) is a finding.
#include "media/PictureInfo.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tz::PictureInfo whole = tz::readPictureInfo(std::span<const uchar>(data, size));

    QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&raw);
    device.open(QIODevice::ReadOnly);
    qint64 fetched = 0;
    const tz::PictureInfo blocks = tz::readPictureInfo(device, qint64(size), &fetched);

    if (!(whole == blocks) || whole.width < 0 || whole.height < 0 || whole.fileSize != qint64(size) ||
        fetched > qint64(size))
        std::abort();
    if (whole.type == tz::ImageType::Unknown && (whole.width != 0 || whole.height != 0))
        std::abort();
    // Two blocks of 4 KB at most past the scan's end: the walk never reads a large file to its end.
    if (fetched > tz::HeaderScanLimit + 2 * 4096)
        std::abort();

    QBuffer again(&raw);
    again.open(QIODevice::ReadOnly);
    (void)tz::pictureDataWhole(again, qint64(size));
    return 0;
}
