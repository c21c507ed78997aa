// An image's single-line border: drawn over the picture's outermost pixels, in whole device pixels
// at any scale, and gone again when taken off.
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

using namespace tz;

namespace
{
// The image as painted on a device with the given pixel ratio.
QImage painted(Image& img, qreal dpr)
{
    QImage out((QSizeF(img.size()) * dpr).toSize(), QImage::Format_RGB32);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::black);
    img.render(&out);
    return out;
}

// Whether every pixel of the device image is the border colour on the ring `line` device pixels
// wide and the picture's colour inside it (no blended pixel anywhere).
bool ringOf(const QImage& out, int line, QRgb border, QRgb inside)
{
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const bool edge = x < line || y < line || x >= out.width() - line || y >= out.height() - line;
            if (out.pixel(x, y) != (edge ? border : inside))
                return false;
        }
    return true;
}
} // namespace

TEST(ImageBorder, ASingleLineIsOneScreenPixelOfWholeDevicePixelsAndComesOffAgain)
{
    Stage stage;
    Form f(stage, "Form1");
    auto* img = new Image(&f, "ImgBckPic");
    img->setTwGeometry(0, 0, 150, 90); // 10 x 6 pixels
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    img->setPicture("PictureTile", white);
    const QRgb red = qRgb(200, 0, 0), whiteRgb = qRgb(255, 255, 255);

    QString v;
    ASSERT_TRUE(img->readProperty("borderstyle", v));
    EXPECT_EQ(v, "none");
    EXPECT_TRUE(ringOf(painted(*img, 1), 0, whiteRgb, whiteRgb));

    img->setBorderColor(QColor(red));
    img->setBorderStyle(Image::BorderStyle::Single);
    img->readProperty("borderstyle", v);
    EXPECT_EQ(v, "single");
    img->readProperty("bordercolor", v);
    EXPECT_EQ(v, "&H000000C8&");
    // The place and size stay: the line is drawn over the picture's edge.
    EXPECT_EQ(img->twWidth(), 150);
    struct Case {
        qreal dpr;
        int line; // device pixels
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{1.5, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.dpr);
        EXPECT_TRUE(ringOf(painted(*img, c.dpr), c.line, red, whiteRgb));
    }

    img->setBorderStyle(Image::BorderStyle::None);
    EXPECT_TRUE(ringOf(painted(*img, 2), 0, whiteRgb, whiteRgb));
}
