/*
 * Computes where the hint picture sits inside the frame, and makes the faint image. hintPlace
 * shrinks a picture that doesn't fit the frame less 40 twips, keeping its proportions, and centres
 * it. faintPicture scales the picture, averages each channel with its grey level and washes it
 * towards white.
 */
#include "puzzle/core/HintPicture.h"

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace tz
{

QRect hintPlace(QSize picturePx, QSize frameTwips)
{
    const int room_w = std::max(frameTwips.width() - 40, 0);
    const int room_h = std::max(frameTwips.height() - 40, 0);
    // An empty picture, or a frame no more than 40 twips wide or high, gives an empty rect.
    if (picturePx.isEmpty() || room_w == 0 || room_h == 0)
        return {};
    double w = pxToTwips(picturePx.width());
    double h = pxToTwips(picturePx.height());
    if (w > room_w || h > room_h) {
        // One scale for both sides keeps the proportions; the floor and min keep both sides within
        // the room.
        const double scale = std::min(room_w / w, room_h / h);
        w = std::min(double(room_w), std::floor(w * scale));
        h = std::min(double(room_h), std::floor(h * scale));
    }
    const int iw = std::max(1, int(w));
    const int ih = std::max(1, int(h));
    return QRect((frameTwips.width() - iw) / 2, (frameTwips.height() - ih) / 2, iw, ih);
}

QImage faintPicture(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    QImage out = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    // Half its colour, and most of the way to white: a ghost of the picture that the pieces, in
    // their full colour, stand out from.
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int grey = qGray(c);
            const auto faint = [grey](int v) {
                // Black becomes 255 - 0.4 × 255 = 153 on each channel, and white stays 255.
                return int(std::lround(255 - FaintPictureStrength * (255 - (v + grey) / 2.0)));
            };
            line[x] = qRgb(faint(qRed(c)), faint(qGreen(c)), faint(qBlue(c)));
        }
    }
    return out;
}

} // namespace tz
