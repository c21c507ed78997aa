// The screen size the game measures says when it changes: once per new size, not for the same
// size set again, and when a set size gives way to the real screen.
#include "platform/ScreenInfo.h"

#include <QVector>
#include <gtest/gtest.h>

using namespace tz;

TEST(ScreenInfo, SaysEachNewSizeOnceAndTheRealScreenAgainWhenTheSetSizeGoes)
{
    ScreenInfo::setOverride({});
    const QSize real = ScreenInfo::sizePx();
    ASSERT_NE(real, QSize(1920, 1080));
    QVector<QSize> heard;
    const auto c = QObject::connect(&ScreenInfo::watch(), &ScreenWatch::sizeChanged,
                                    [&heard](QSize px) { heard << px; });

    ScreenInfo::setOverride(QSize(1920, 1080));
    ScreenInfo::setOverride(QSize(1920, 1080)); // the same size: nothing to follow
    ScreenInfo::setOverride(QSize(800, 600));
    EXPECT_EQ(ScreenInfo::largeScreen(-1), 0);
    ScreenInfo::setOverride({});
    ScreenInfo::setOverride({});
    EXPECT_EQ(heard, (QVector<QSize>{QSize(1920, 1080), QSize(800, 600), real}));
    EXPECT_EQ(ScreenInfo::sizePx(), real);
    QObject::disconnect(c);
}
