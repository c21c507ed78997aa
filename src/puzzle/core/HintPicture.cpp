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
    if (picturePx.isEmpty() || room_w == 0 || room_h == 0)
        return {};
    double w = pxToTwips(picturePx.width());
    double h = pxToTwips(picturePx.height());
    if (w > room_w || h > room_h) {
        const double scale = std::min(room_w / w, room_h / h);
        w = std::min(double(room_w), std::floor(w * scale));
        h = std::min(double(room_h), std::floor(h * scale));
    }
    const int iw = std::max(1, int(w));
    const int ih = std::max(1, int(h));
    return QRect((frameTwips.width() - iw) / 2, (frameTwips.height() - ih) / 2, iw, ih);
}

} // namespace tz
