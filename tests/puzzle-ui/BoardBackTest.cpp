// The puzzle board's own back as the player sees it: wherever no panel, tube or play frame stands
// between the title strip and the information line, the scenery's back shows, tiled from the
// window's back, never the window's plain white.
#include "PuzzleScripts.h"
#include "ScenarioRunner.h"
#include "app/Game.h"
#include "platform/ui/Surface.h"
#include "puzzle/FormPuzzBoard.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

using puzzle_scripts::FinishedJigSaw;
using puzzle_scripts::ToThePuzzleBoard;

// The third set-up tick's draws: Green (6 of 36), bar 1, button 2, face 1, tube 1, back 2
// (BCKGRN4); the Begin face.
const QStringList GreenBoard = {"advance 3000", "random 6 1 2 1 1 2 4", "advance 7500"};

struct BackCase {
    const char* name;
    QStringList steps;
    // The region between two controls of the board, across their facing edges, at the height of
    // the left panel's middle.
    const char* leftOf;
    const char* rightOf;
};

void PrintTo(const BackCase& c, std::ostream* os)
{
    *os << c.name;
}

const BackCase Cases[] = {
    {"IdleBoardRightOfTheRightTube", GreenBoard, "PicTube2", "ImgRight"},
    {"OptionsOverAFinishedJigSawBesideTheNarrowStrip",
     GreenBoard + FinishedJigSaw + QStringList{"advance 10000", "click FormPuzzBoard.LblShowOptions"},
     "FrameTazzle", "FrameOptions"},
};

struct BoardBack : ::testing::TestWithParam<BackCase> {
};

TEST_P(BoardBack, TheGapShowsTheSceneryBack)
{
    QString log;
    QTextStream out(&log);
    ScenarioRunner runner(out);
    ASSERT_EQ(runner.run(ToThePuzzleBoard + GetParam().steps), 0) << qPrintable(log);
    auto* board = runner.game()->window<FormPuzzBoard>();
    ASSERT_NE(board, nullptr);
    const auto* back = qobject_cast<const Surface*>(board->control(QStringLiteral("picSource")));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->pictureName(), QStringLiteral("BCKGRN4"));
    const QImage tilePx = back->pixels().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(tilePx.isNull());

    // The gap, in the board's pixels.
    const QWidget* left = board->control(QString::fromLatin1(GetParam().leftOf));
    const QWidget* right = board->control(QString::fromLatin1(GetParam().rightOf));
    ASSERT_TRUE(left && right);
    const QRect leftRect(left->mapTo(board, QPoint(0, 0)), left->size());
    const QRect rightRect(right->mapTo(board, QPoint(0, 0)), right->size());
    const int middle = board->FrameTazzle->geometry().center().y();
    const QRect gap(QPoint(leftRect.right() + 1, middle - 40), QPoint(rightRect.left() - 1, middle + 40));
    ASSERT_GT(gap.width(), 4) << "the controls leave a gap between them";

    // Sampled across the gap: the back tiled from the window's back, which starts under the title
    // strip at the window's left edge.
    const QImage seen = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = seen.devicePixelRatio();
    const QPoint origin(0, 20);
    int samples = 0, backShown = 0, white = 0;
    for (int y = gap.top(); y <= gap.bottom(); y += 3)
        for (int x = gap.left(); x <= gap.right(); x += 3) {
            const QRgb shown = seen.pixel((QPointF(x + 0.5, y + 0.5) * dpr).toPoint());
            const QPoint t = QPoint(x, y) - origin;
            const QRgb expected = tilePx.pixel(t.x() % tilePx.width(), t.y() % tilePx.height());
            ++samples;
            backShown += shown == expected;
            white += qRed(shown) == 255 && qGreen(shown) == 255 && qBlue(shown) == 255;
        }
    ASSERT_GT(samples, 20);
    EXPECT_GT(double(backShown) / samples, 0.9) << backShown << " of " << samples << " show the back";
    EXPECT_LT(double(white) / samples, 0.05) << white << " of " << samples << " are plain white";
}

INSTANTIATE_TEST_SUITE_P(PuzzleBoard, BoardBack, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tz
