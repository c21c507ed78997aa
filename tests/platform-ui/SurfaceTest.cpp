// The drawing surface: pixels that stay, tiling, block copies, single pixels and paths.
#include "platform/ui/Surface.h"
#include "platform/ui/Form.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

using namespace tz;

namespace
{
// Alternates red and blue by the parity of x + y, so any two neighbouring pixels differ and a tile
// placed one pixel off fails the comparison.
QImage checker(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return img;
}
} // namespace

TEST(Surface, KeepsItsPixelsSizedInPixelsAndGrowsWithTheBackgroundColour)
{
    Stage stage;
    Form f(stage, "Form1");
    auto* s = new Surface(&f, "PictureTile");
    s->setBackColor(Qt::white);
    s->setTwGeometry(0, 0, 150, 75); // 10 x 5 pixels
    ASSERT_EQ(s->pixelSize(), QSize(10, 5));
    s->fill(Qt::green);
    s->hide();
    s->setTwGeometry(300, 300, 300, 75); // wider: the drawing stays, the new room is white
    EXPECT_EQ(s->pixelSize(), QSize(20, 5));
    // Column 9 is the last of the old 10-pixel width; column 10 is the first of the added room.
    EXPECT_EQ(QColor(s->pixel(9, 4)), QColor(Qt::green));
    EXPECT_EQ(QColor(s->pixel(10, 0)), QColor(Qt::white));
    EXPECT_EQ(s->pixel(99, 99), QRgb(0)); // outside reads as nothing, never crashes
    s->setPixel(99, 99, Qt::red);
}

TEST(Surface, TilesAnotherSurfaceAndAnswersToItsPictureName)
{
    Stage stage;
    Form f(stage, "Form1");
    auto* source = new Surface(&f, "picSource");
    source->setAutoSize(true);
    source->load("BCKGRN3", checker(3, 2));
    EXPECT_EQ(source->pixelSize(), QSize(3, 2));
    // With auto size the widget takes the image size: 3 pixels times 15 gives 45 twips.
    EXPECT_EQ(source->twWidth(), 45);
    auto* tile = new Surface(&f, "PictureTile");
    tile->setTwGeometry(0, 0, 7 * 15, 5 * 15);
    tile->tileFrom(*source);
    QString name;
    tile->readProperty("picture", name);
    EXPECT_EQ(name, "BCKGRN3");
    // Each tile pixel repeats the source at x mod 3, y mod 2; for example (5, 3) matches source
    // pixel (2, 1).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(tile->pixel(x, y), source->pixel(x % 3, y % 2));
}

TEST(Surface, BlockCopiesClipAndPathsDrawInside)
{
    Stage stage;
    Form f(stage, "Form1");
    auto* a = new Surface(&f, "NPBtile");
    a->setTwGeometry(0, 0, 150, 150);
    a->fill(Qt::black);
    auto* b = new Surface(&f, "OPBsource");
    // 60 twips make b 4 x 4 pixels while a is 10 x 10, which is why a copy at (8, 8) reaches past
    // the edge.
    b->setTwGeometry(0, 0, 60, 60);
    b->fill(Qt::yellow);
    a->copyFrom(*b, 8, 8); // 4 x 4 at (8, 8): only 2 x 2 lands inside
    EXPECT_EQ(QColor(a->pixel(9, 9)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(a->pixel(7, 7)), QColor(Qt::black));
    QPainterPath p;
    p.addRect(2, 2, 3, 3);
    // The rectangle covers pixels 2 to 4; with no pen only the white fill is drawn, so (3, 3)
    // turns white and (1, 1) stays black.
    a->drawPath(p, Qt::NoPen, Qt::white);
    EXPECT_EQ(QColor(a->pixel(3, 3)), QColor(Qt::white));
    EXPECT_EQ(QColor(a->pixel(1, 1)), QColor(Qt::black));
}
