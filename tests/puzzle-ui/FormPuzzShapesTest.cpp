// The play surface through its real window: pieces drawn at the screen's resolution, and a press
// on a piece's transparent corner reaching the piece below, as the player's mouse does.
#include "puzzle/FormPuzzShapes.h"
#include "PuzzleScripts.h"
#include "ScenarioRunner.h"
#include "media/ItemStore.h"
#include "platform/ui/Stage.h"

#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// A 3 x 3 jigsaw of picture 5 (800 x 600), dealt by the game's own draws.
const QStringList DealtJigsaw = puzzle_scripts::ToThePuzzleBoard + puzzle_scripts::DealtJigSawOfPicture5;

struct DealtSurface : ::testing::Test {
    QString log;
    QTextStream out{&log};
    ScenarioRunner runner{out};
    FormPuzzShapes* surface = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(runner.run(DealtJigsaw), 0) << qPrintable(log);
        surface = runner.game()->window<FormPuzzShapes>();
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->devicePixelRatioF(), 2.0);
        // What the player sees, painted.
        runner.game()->stage().snapshot();
    }
};

TEST_F(DealtSurface, PiecesAndTheFinishedPictureAreDrawnAtTheScreensResolution)
{
    PieceCanvas* canvas = surface->PicturePzzBrd;
    const PuzzleCanvas& model = *canvas->model();
    for (int i = 0; i < model.count(); ++i)
        EXPECT_EQ(canvas->pixmapSize(i), model.piece(i).size * 2) << "piece " << i + 1;

    // Finished, the whole picture shows drawn once at the device's resolution and copied one to
    // one: exactly the chosen picture scaled to twice its shown size, not a shown-size copy blown up.
    canvas->finish();
    const QImage seen = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(seen.devicePixelRatio(), 2.0);
    const auto bytes = ItemStore::load(QStringLiteral("XPUZZ5"));
    ASSERT_TRUE(bytes);
    const QImage chosen = QImage::fromData(*bytes);
    const QImage expected = chosen.scaled(chosen.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QPoint origin = model.piece(0).target * 2;
    const QRect area = QRect(origin, expected.size()) & seen.rect();
    ASSERT_GT(area.width(), 400);
    EXPECT_EQ(seen.copy(area), expected.copy(QRect(QPoint(0, 0), area.size())));
}

TEST_F(DealtSurface, APressOnATransparentCornerReachesThePieceBelow)
{
    PieceCanvas* canvas = surface->PicturePzzBrd;
    const PuzzleCanvas& model = *canvas->model();
    // A point inside the top piece's box but outside its shape, over another piece.
    int top = -1, below = -1;
    QPoint at;
    for (auto it = model.stacking().rbegin(); it != model.stacking().rend() && top < 0; ++it) {
        const PuzzleCanvas::Piece& p = model.piece(*it);
        for (int y = 0; y < p.size.height() && top < 0; ++y)
            for (int x = 0; x < p.size.width() && top < 0; ++x) {
                const QPoint point = p.position + QPoint(x, y);
                const int hit = model.pieceAt(point);
                if (p.mask.constScanLine(y)[x] != 0 && hit >= 0 && hit != *it &&
                    canvas->rect().contains(point)) {
                    bool coveredAbove = false;
                    for (auto up = model.stacking().rbegin(); *up != *it; ++up)
                        coveredAbove |= model.piece(*up).rect().contains(point);
                    if (!coveredAbove)
                        top = *it, below = hit, at = point;
                }
            }
    }
    ASSERT_GE(top, 0) << "the deal should leave one piece's corner over another";

    // The press goes through the stage, as the player's mouse does.
    Stage& stage = runner.game()->stage();
    const QPoint onStage = canvas->mapTo(&stage, at);
    QTest::mousePress(stage.windowHandle(), Qt::LeftButton, Qt::NoModifier, onStage);
    EXPECT_EQ(model.grabbed(), below);
    EXPECT_EQ(model.stacking().back(), below) << "the grabbed piece comes to the front";
    QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, Qt::NoModifier, onStage);
}

} // namespace
} // namespace tz
