// Reads the frame header of a JPEG file: which kind of frame (baseline, progressive ...) and its size.
#pragma once

#include <QByteArray>
#include <QSize>

namespace tz::test
{

struct JpegFrame {
    int marker = 0; // 0xC0 baseline, 0xC1 extended, 0xC2 progressive ...; 0 when none was found
    QSize size;
    int frames = 0; // how many frame headers the file has
};

inline JpegFrame jpegFrame(const QByteArray& b)
{
    JpegFrame out;
    auto byte = [&](qsizetype i) { return i < b.size() ? int(uchar(b[i])) : -1; };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return out;
    qsizetype i = 2;
    while (i + 4 <= b.size()) {
        if (byte(i) != 0xFF)
            return out;
        const int m = byte(i + 1);
        if (m == 0xD9 || m == 0xDA) // end of image, or the scan data begins
            break;
        const int len = (byte(i + 2) << 8) | byte(i + 3);
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (out.frames++ == 0) {
                out.marker = m;
                out.size = QSize((byte(i + 7) << 8) | byte(i + 8), (byte(i + 5) << 8) | byte(i + 6));
            }
        }
        i += 2 + len;
    }
    return out;
}

} // namespace tz::test
