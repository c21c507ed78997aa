// The board's hint picture in its frame: proportions kept, 40 twips short of the frame, centred,
// and a small picture at its own size; the faint image of the picture inside the puzzle's frame.
#include "puzzle/core/HintPicture.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

TEST(HintPicture, FitsInsideTheFrameWithItsProportionsKept)
{
    struct Case {
        const char* what;
        QSize picturePx;
        QRect place;
    };
    const QSize frame(2640, 2060); // room for 2600 x 2020
    for (const Case& c : std::initializer_list<Case>{
             {"small: its own size, centred", {100, 50}, {570, 655, 1500, 750}},
             {"wide: as wide as the room", {800, 600}, {20, 55, 2600, 1950}},
             {"tall: as high as the room", {300, 900}, {983, 20, 673, 2020}},
             {"just inside the room: its own size", {173, 134}, {22, 25, 2595, 2010}},
             {"nothing to show", {0, 0}, {}},
         })
        EXPECT_EQ(hintPlace(c.picturePx, frame), c.place) << c.what;
}

TEST(FaintPicture, IsThePictureHalfItsColourAndWashedMostOfTheWayToWhite)
{
    // Black, white, pure red and a mid grey, side by side.
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    picture.setPixel(2, 0, qRgb(255, 0, 0));
    picture.setPixel(3, 0, qRgb(128, 128, 128));
    const QImage faint = faintPicture(picture, {4, 1});
    ASSERT_EQ(faint.size(), QSize(4, 1));
    EXPECT_EQ(faint.pixel(0, 0), qRgb(153, 153, 153)) << "black keeps 40% of its darkness";
    EXPECT_EQ(faint.pixel(1, 0), qRgb(255, 255, 255));
    // Red's grey is 87: red keeps (255 + 87) / 2 of its colour, green and blue 43.5.
    EXPECT_EQ(faint.pixel(2, 0), qRgb(221, 170, 170));
    EXPECT_EQ(faint.pixel(3, 0), qRgb(204, 204, 204));
    // Opaque at any size it is asked for, so that no scenery back shows through.
    const QImage large = faintPicture(picture, {40, 10});
    EXPECT_EQ(large.size(), QSize(40, 10));
    EXPECT_FALSE(large.hasAlphaChannel());
    EXPECT_TRUE(faintPicture(QImage(), {4, 4}).isNull());
    EXPECT_TRUE(faintPicture(picture, {}).isNull());
}

} // namespace
} // namespace tz
