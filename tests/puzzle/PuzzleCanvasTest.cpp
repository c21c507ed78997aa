// Dragging and placing pieces on a surface: hit-testing by shape, stacking, the surface's edges, the
// snap and freeze rules of Puzzle Mixer and JigSaw, and completion.
#include "puzzle/core/PuzzleCanvas.h"

#include <gtest/gtest.h>

namespace tz
{
namespace
{

// A mask written as rows of text: '#' inside the piece, '.' outside.
QImage maskOf(std::initializer_list<const char*> rows)
{
    const int w = int(strlen(*rows.begin())), h = int(rows.size());
    QImage mask(w, h, QImage::Format_Grayscale8);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x)
            mask.scanLine(y)[x] = row[x] == '#' ? 0 : 255;
        ++y;
    }
    return mask;
}

// Drags piece from where it stands by (dx, dy) with the left button and lets go.
PuzzleCanvas::Drop dragBy(PuzzleCanvas& canvas, int index, QPoint by)
{
    const QPoint grab = canvas.piece(index).position + QPoint(1, 1);
    EXPECT_EQ(canvas.press(grab), index);
    canvas.move(grab + by, true);
    return canvas.release();
}

TEST(PuzzleCanvas, PressReachesThePieceBelowATransparentCorner)
{
    PuzzleCanvas canvas(DragRules::JigSaw, {100, 100});
    const int below = canvas.add({10, 10}, {4, 4}, {0, 0});
    const int above = canvas.add({10, 10}, {4, 4}, {0, 0},
                                 maskOf({"..##", //
                                         "..##", //
                                         "####", //
                                         "####"}));
    EXPECT_EQ(canvas.pieceAt({10, 10}), below) << "the corner of the upper piece is transparent";
    EXPECT_EQ(canvas.pieceAt({13, 10}), above);
    EXPECT_EQ(canvas.pieceAt({10, 13}), above) << "later pieces lie over earlier ones";
    EXPECT_EQ(canvas.pieceAt({14, 10}), -1);

    // A mask given in colour is read alike.
    PuzzleCanvas colour(DragRules::JigSaw, {100, 100});
    colour.add({10, 10}, {4, 4}, {0, 0});
    colour.add({10, 10}, {4, 4}, {0, 0},
               maskOf({"..##", "..##", "####", "####"}).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(colour.pieceAt({10, 10}), 0);
    EXPECT_EQ(colour.pieceAt({13, 13}), 1);

    // Grabbing the lower piece brings it to the front, over the upper one everywhere.
    EXPECT_EQ(canvas.press({11, 11}), below);
    EXPECT_EQ(canvas.stacking().back(), below);
    EXPECT_EQ(canvas.pieceAt({13, 13}), below);
}

TEST(PuzzleCanvas, MoveFollowsThePointerOnlyWithTheLeftButton)
{
    PuzzleCanvas canvas(DragRules::Mixer, {1000, 800});
    const int p = canvas.add({100, 100}, {50, 40}, {0, 0});
    ASSERT_EQ(canvas.press({110, 120}), p);
    EXPECT_TRUE(canvas.move({400, 400}, false).isEmpty());
    EXPECT_EQ(canvas.piece(p).position, QPoint(100, 100));
    EXPECT_EQ(canvas.move({130, 125}, true), QRect(100, 100, 70, 45)) << "where it was and where it is";
    EXPECT_EQ(canvas.piece(p).position, QPoint(120, 105));
}

// A piece dragged past an edge stops at it, wholly on the surface, and follows the pointer again once
// the pointer comes back (before, it went off the surface and could never be reached again).
TEST(PuzzleCanvas, APieceDraggedPastAnEdgeStopsThereWhollyOnTheSurface)
{
    struct Case {
        const char* edge;
        QPoint pointer; // where the pointer is taken, the piece grabbed 10, 10 inside
        QPoint stops;   // where the piece's corner stops
    } cases[] = {
        {"left", {-500, 310}, {0, 300}},         {"right", {2000, 310}, {900, 300}},
        {"top", {410, -50}, {400, 0}},           {"bottom", {410, 5000}, {400, 720}},
        {"corner", {-9, 9999}, {0, 720}},        {"far corner", {99999, -99999}, {900, 0}},
        {"just inside", {900, 730}, {890, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        for (const DragRules rules : {DragRules::Mixer, DragRules::JigSaw}) {
            PuzzleCanvas canvas(rules, {1000, 800});
            const int p = canvas.add({400, 300}, {100, 80}, {0, 0});
            ASSERT_EQ(canvas.press({410, 310}), p);
            canvas.move(c.pointer, true);
            EXPECT_EQ(canvas.piece(p).position, c.stops);
            EXPECT_TRUE(QRect(0, 0, 1000, 800).contains(canvas.piece(p).rect()));
            const PuzzleCanvas::Drop drop = canvas.release();
            EXPECT_EQ(canvas.piece(p).position, c.stops) << "let go there";
            EXPECT_FALSE(drop.snapped);
            // Still within reach: taken again and brought back by the pointer.
            ASSERT_EQ(canvas.pieceAt(c.stops + QPoint(5, 5)), p);
            ASSERT_EQ(canvas.press(c.stops + QPoint(5, 5)), p);
            canvas.move({455, 355}, true);
            EXPECT_EQ(canvas.piece(p).position, QPoint(450, 350));
        }
    }
}

TEST(PuzzleCanvas, APieceHangingOverAnEdgeIsNeverTakenFurtherOut)
{
    // Dealt with half of it past the right edge: it stays there until it is brought in, and keeps
    // what it has come in.
    PuzzleCanvas canvas(DragRules::JigSaw, {1000, 800});
    const int p = canvas.add({950, 300}, {100, 80}, {0, 0});
    ASSERT_EQ(canvas.press({960, 310}), p);
    canvas.move({1060, 310}, true);
    EXPECT_EQ(canvas.piece(p).position, QPoint(950, 300)) << "no further out";
    canvas.move({930, 320}, true);
    EXPECT_EQ(canvas.piece(p).position, QPoint(920, 310));
    canvas.move({990, 320}, true);
    EXPECT_EQ(canvas.piece(p).position, QPoint(920, 310)) << "not out again";
    canvas.move({510, 320}, true);
    canvas.move({2000, 320}, true);
    EXPECT_EQ(canvas.piece(p).position, QPoint(900, 310)) << "once in, wholly on the surface";
    canvas.release();

    // A piece larger than the surface keeps its corner between the surface's and where it lay.
    PuzzleCanvas small(DragRules::Mixer, {100, 100});
    const int big = small.add({1, 1}, {300, 150}, {0, 0});
    ASSERT_EQ(small.press({50, 50}), big);
    small.move({-1000, -1000}, true);
    EXPECT_EQ(small.piece(big).position, QPoint(-200, -50)) << "it still covers the whole surface";
    small.move({1000, 1000}, true);
    EXPECT_EQ(small.piece(big).position, QPoint(0, 0));
}

TEST(PuzzleCanvas, SnapsStrictlyWithinTheTolerance)
{
    struct Case {
        DragRules rules;
        QPoint off; // from the target when let go
        bool snaps;
    } cases[] = {
        {DragRules::Mixer, {299, 299}, true}, {DragRules::Mixer, {-299, 0}, true},
        {DragRules::Mixer, {300, 0}, false},  {DragRules::Mixer, {0, -300}, false},
        {DragRules::JigSaw, {19, -19}, true}, {DragRules::JigSaw, {20, 0}, false},
        {DragRules::JigSaw, {0, -20}, false}, {DragRules::JigSaw, {0, 0}, true},
    };
    for (const Case& c : cases) {
        PuzzleCanvas canvas(c.rules, {3000, 3000});
        const QPoint target(500, 400);
        const int p = canvas.add({2000, 2000}, {60, 60}, target);
        const PuzzleCanvas::Drop drop = dragBy(canvas, p, target + c.off - QPoint(2000, 2000));
        const bool mixer = c.rules == DragRules::Mixer;
        SCOPED_TRACE(testing::Message() << (mixer ? "Mixer " : "JigSaw ") << c.off.x() << "," << c.off.y());
        EXPECT_EQ(drop.snapped, c.snaps);
        EXPECT_EQ(canvas.piece(p).position, c.snaps ? target : target + c.off);
        EXPECT_EQ(drop.sound, c.snaps && !mixer ? "ZelOpsNext" : "") << "only jigsaw pieces sound";
        EXPECT_EQ(canvas.piece(p).frozen, c.snaps && mixer);
    }
}

TEST(PuzzleCanvas, SnappedMixerPiecesFreezeAndJigsawPiecesCanBeTakenAgain)
{
    PuzzleCanvas mixer(DragRules::Mixer, {1000, 1000});
    const int m = mixer.add({310, 10}, {100, 100}, {300, 0});
    dragBy(mixer, m, {0, 0});
    EXPECT_EQ(mixer.press({350, 50}), -1) << "a frozen piece ignores the mouse";
    EXPECT_TRUE(mixer.move({0, 0}, true).isEmpty());
    EXPECT_EQ(mixer.release().piece, -1);

    PuzzleCanvas jigsaw(DragRules::JigSaw, {1000, 1000});
    const int j = jigsaw.add({31, 1}, {10, 10}, {30, 0});
    dragBy(jigsaw, j, {0, 0});
    EXPECT_EQ(jigsaw.piece(j).position, QPoint(30, 0));
    const PuzzleCanvas::Drop away = dragBy(jigsaw, j, {100, 0});
    EXPECT_FALSE(away.snapped);
    EXPECT_EQ(jigsaw.piece(j).position, QPoint(130, 0));
}

TEST(PuzzleCanvas, ALoosePieceUnderTheHomeOfAFrozenOneStaysReachable)
{
    // The loose piece lies where the other piece belongs; once that one freezes over it, a press
    // there must still reach the loose piece, or the puzzle could never be finished.
    PuzzleCanvas mixer(DragRules::Mixer, {1000, 1000});
    const int loose = mixer.add({0, 0}, {100, 100}, {500, 0});
    const int settling = mixer.add({200, 0}, {100, 100}, {0, 0});
    ASSERT_TRUE(dragBy(mixer, settling, {-200, 0}).snapped);
    EXPECT_EQ(mixer.pieceAt({50, 50}), loose);
    EXPECT_EQ(mixer.press({50, 50}), loose);
    EXPECT_EQ(mixer.stacking().back(), loose);
}

TEST(PuzzleCanvas, ALoweredPieceLetsThePressReachThePiecesOverIt)
{
    // Two rectangles over each other: the later one is on top until it goes to the bottom.
    PuzzleCanvas canvas(DragRules::Mixer, {1000, 1000});
    const int under = canvas.add({0, 0}, {100, 100}, {500, 500});
    const int over = canvas.add({50, 50}, {100, 100}, {0, 0});
    EXPECT_EQ(canvas.pieceAt({75, 75}), over);
    canvas.lower(over);
    EXPECT_EQ(canvas.stacking(), (std::vector<int>{over, under}));
    EXPECT_EQ(canvas.press({75, 75}), under);
}

TEST(PuzzleCanvas, CompleteOnlyWhenEveryPieceStandsExactlyAtItsTarget)
{
    PuzzleCanvas canvas(DragRules::JigSaw, {1000, 1000});
    const int a = canvas.add({100, 100}, {10, 10}, {0, 0});
    const int b = canvas.add({200, 100}, {10, 10}, {10, 0});
    // Put by hand exactly on its target: it counts like a snapped piece.
    EXPECT_FALSE(dragBy(canvas, a, {-100, -100}).completed);
    EXPECT_EQ(canvas.piece(a).position, QPoint(0, 0));
    EXPECT_FALSE(dragBy(canvas, b, {-165, -100}).completed) << "25 pixels off: left where it is";
    EXPECT_FALSE(canvas.complete());
    const PuzzleCanvas::Drop last = dragBy(canvas, b, {-10, 0});
    EXPECT_TRUE(last.snapped) << "15 pixels off";
    EXPECT_TRUE(last.completed);
    EXPECT_TRUE(canvas.complete());
}

} // namespace
} // namespace tz
