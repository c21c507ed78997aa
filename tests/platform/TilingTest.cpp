// Tiling a small picture over a surface, and the quarter turn of bars and tubes.
#include "platform/Tiling.h"

#include <gtest/gtest.h>

using tz::rotateClockwise;
using tz::tile;

namespace
{
// A source whose every pixel says where it is: red = x, green = y.
QImage marked(int w, int h)
{
    // Red and green hold x and y exactly only while the source is under 256 pixels each way, which
    // every source here is; blue stays at 7, so no source pixel equals the black fill.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x, y, 7));
    return img;
}
} // namespace

TEST(Tiling, EveryPixelTakesTheSourcePixelAtItsPlaceModuloTheSourceSize)
{
    struct Case {
        const char* what;
        QSize dest;
    };
    // Example: in the 91 x 55 case the last column 90 and row 54 give 90 % 30 = 0 and 54 % 18 = 0,
    // so the one-pixel remainder starts a fresh copy of source pixel (0, 0).
    const QSize src(30, 18);
    const Case cases[] = {
        {"smaller than the source", {17, 11}},
        {"an exact multiple", {90, 54}},
        {"a remainder of one pixel", {91, 55}},
        {"one column wide", {1, 40}},
        {"a board", {627, 405}},
    };
    const QImage source = marked(src.width(), src.height());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage dest(c.dest, QImage::Format_ARGB32_Premultiplied);
        // Any pixel that tile skips stays black and so counts as wrong.
        dest.fill(Qt::black);
        tile(dest, source);
        ASSERT_EQ(dest.size(), c.dest);
        int wrong = 0;
        // Both images are opaque, so pixel() of the premultiplied destination compares equal to
        // the source's RGB32 values.
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x)
                if (dest.pixel(x, y) != source.pixel(x % src.width(), y % src.height()))
                    ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Tiling, APlainCopyKeepsTheSourcesAlphaAndNothingOfTheOldPicture)
{
    QImage source(2, 2, QImage::Format_ARGB32);
    source.fill(qRgba(10, 20, 30, 128));
    QImage dest(5, 3, QImage::Format_ARGB32_Premultiplied);
    dest.fill(Qt::red);
    tile(dest, source);
    // Point (4, 2) takes source (0, 0) through 4 % 2 and 2 % 2; any blend with the red fill would
    // show there as a different colour.
    EXPECT_EQ(dest.convertToFormat(QImage::Format_ARGB32).pixel(4, 2), source.pixel(0, 0));
}

TEST(Tiling, AnEmptySourceOrDestinationLeavesThePictureAlone)
{
    QImage dest(4, 4, QImage::Format_RGB32);
    dest.fill(Qt::green);
    tile(dest, QImage());
    EXPECT_EQ(dest.pixel(3, 3), QColor(Qt::green).rgb());
    // A default QImage is null, with no pixels at all.
    QImage none;
    tile(none, marked(3, 3));
    EXPECT_TRUE(none.isNull());
}

TEST(Rotation, TheTopRowBecomesTheRightColumnReadDownwards)
{
    const QImage src = marked(4, 2); // 4 wide, 2 high
    const QImage out = rotateClockwise(src);
    ASSERT_EQ(out.size(), QSize(2, 4));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out.pixel(2 - 1 - y, x), src.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(out.pixel(1, 0), src.pixel(0, 0)); // top left goes to the top right
}
