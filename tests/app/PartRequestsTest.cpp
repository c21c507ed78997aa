// The stand-ins of parts not installed: each request is logged, and the play surface still gets a
// back to deal on.
#include "app/core/PartRequests.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

TEST(PuzzleBoardWithoutSceneries, ThePlaySurfaceGetsAPlainBackOfItsSizeAtOnce)
{
    RequestLog log;
    PartRequests parts(log);
    std::vector<QImage> backs;
    parts.puzzleBoardDressing().paintPlaySurface(QSize(40, 30), [&](const QImage& b) { backs.push_back(b); });
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].size(), QSize(40, 30));
    EXPECT_EQ(backs[0], PuzzleBoardDressing::plainBack(QSize(40, 30)));
    EXPECT_EQ(log.text(), QStringLiteral("puzzle board: play surface back"));
}

} // namespace
} // namespace tz
