#include "platform/Tiling.h"

#include <algorithm>
#include <cstring>

namespace tz
{

void tile(QImage& destination, const QImage& source)
{
    if (destination.isNull() || source.isNull())
        return;
    if (destination.format() != QImage::Format_ARGB32_Premultiplied &&
        destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage src = source.convertToFormat(destination.format());
    const int dw = destination.width(), dh = destination.height();
    const int sw = src.width(), sh = src.height();
    // The first band (one source height) is the source repeated along the row; every later band
    // is a copy of the first, which is what placing the source at every grid position gives.
    const int bandRows = std::min(sh, dh);
    for (int y = 0; y < bandRows; ++y) {
        auto* out = reinterpret_cast<quint32*>(destination.scanLine(y));
        const auto* in = reinterpret_cast<const quint32*>(src.constScanLine(y));
        for (int x = 0; x < dw; x += sw)
            std::memcpy(out + x, in, sizeof(quint32) * size_t(std::min(sw, dw - x)));
    }
    for (int y = bandRows; y < dh; ++y)
        std::memcpy(destination.scanLine(y), destination.constScanLine(y % sh), sizeof(quint32) * size_t(dw));
}

QImage rotateClockwise(const QImage& source)
{
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    QImage out(h, w, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const quint32*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<quint32*>(out.scanLine(x))[h - 1 - y] = in[x];
    }
    return out;
}

} // namespace tz
