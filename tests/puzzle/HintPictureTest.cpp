// The board's hint picture in its frame: proportions kept, 40 twips short of the frame, centred,
// and a small picture at its own size.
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

} // namespace
} // namespace tz
