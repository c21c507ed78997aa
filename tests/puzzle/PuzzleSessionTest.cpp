// The three picture games through their one interface and the session above them, without a
// window: the deal's draws in each game's order, the mouse as one interactor (drags for Puzzle
// Mixer and JigSaw, clicks made of a press and a release for Puzzle Scrambler), the end, and what
// the scripts read.
#include "puzzle/core/PuzzleSession.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// A 3 x 2 grid of 1500-twip cells, the picture shown at 300 x 200 pixels in a 9000 x 6000 play area:
// it lies framed at (2250, 1500).
PuzzleLayout squares(CutKind kind, PuzzleGrid grid = {3, 2})
{
    return squareLayout(kind, PuzzleSurface::PlaySurface, {300, 200}, {300, 200}, grid, {9000, 6000});
}

struct Scripted {
    SeededRandom fallback{7};
    ScriptedRandom random{fallback};
    Scripted(std::initializer_list<int> draws)
    {
        for (const int d : draws)
            random.push(d);
    }
};

// One click of the left button in the middle of a cell.
PuzzleStep click(PuzzleSession& s, int cell)
{
    const QPoint at = s.puzzle()->layout().cellRect(cell).center();
    s.press(at, Qt::LeftButton);
    return s.release(at, Qt::LeftButton);
}

// Piece index dragged from where it lies so that it stands `off` from its target, and let go.
PuzzleStep dropNearHome(PuzzleSession& s, int index, QPoint off)
{
    const PuzzleCanvas& pieces = *s.puzzle()->pieces();
    const QPoint grab = pieces.piece(index).rect().bottomRight() - QPoint(10, 10);
    s.press(grab, Qt::LeftButton);
    s.move(grab + pieces.piece(index).target + off - pieces.piece(index).position, true);
    return s.release({}, Qt::LeftButton);
}

TEST(PuzzleSession, TheMixerDealsEachPieceThenBringsSomeToTheFront)
{
    // Six positions (x then y), then round(6 / 2) = 3 pieces brought to the front: 2, 5, 2.
    Scripted draws{100, 50, 200, 100, 300, 150, 400, 200, 500, 250, 600, 300, 2, 5, 2, 9};
    PuzzleSession s;
    s.begin(squares(CutKind::SquarePuzz), draws.random);
    ASSERT_TRUE(s.running());
    const PuzzleCanvas& pieces = *s.puzzle()->pieces();
    ASSERT_EQ(pieces.count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pieces.piece(i).position, QPoint(100, 50) * (i + 1)) << i;
        EXPECT_EQ(pieces.piece(i).target, s.puzzle()->layout().target(i + 1)) << i;
    }
    EXPECT_EQ(pieces.stacking(), (std::vector<int>{0, 2, 3, 5, 4, 1}));
    EXPECT_TRUE(draws.random.pending()) << "no draw more than the game's";
    EXPECT_EQ(s.puzzle()->cells(), nullptr);
}

TEST(PuzzleSession, TheDealBringsInAPieceItWouldShowLessThanAQuarterOf)
{
    // One piece of 4515 x 3015 twips: the farthest draws (6743, 4493) leave 2257 x 1507 of it on
    // the 9000 x 6000 area, just under a quarter; it moves in until half of it shows.
    Scripted draws{6743, 4493, 9999};
    PuzzleSession s;
    const PuzzleLayout l = squareLayout(CutKind::SquarePuzz, PuzzleSurface::PlaySurface, {301, 201},
                                        {301, 201}, {1, 1}, {9000, 6000});
    ASSERT_EQ(l.cell, QSize(4515, 3015));
    s.begin(l, draws.random);
    const QPoint at = s.puzzle()->pieces()->piece(0).position;
    EXPECT_LT(at.x(), 6743);
    EXPECT_LT(at.y(), 4493);
    EXPECT_GE(shareOnArea(at, l.cell, {}, l.area), 0.5);
    EXPECT_LT(shareOnArea(at + QPoint(2, 2), l.cell, {}, l.area), 0.5) << "no farther than needed";
    EXPECT_EQ(at, keptInView({6743, 4493}, l.cell, {}, l.area));
}

TEST(PuzzleSession, TheScramblerTakesBeginsCellsOrDrawsItsOwn)
{
    Scripted untouched{4};
    PuzzleSession s;
    s.begin(squares(CutKind::Scrambler), untouched.random, {2, 1, 3, 4, 5, 6});
    EXPECT_EQ(s.puzzle()->cells()->pieceIn(1), 2);
    EXPECT_TRUE(untouched.random.pending()) << "the cells Begin drew";
    EXPECT_EQ(s.puzzle()->pieces(), nullptr);

    // Drawn for as many cells as pieces, by rejection: the second 1 is drawn again.
    Scripted draws{3, 1, 1, 2, 6, 5, 4};
    s.begin(squares(CutKind::Scrambler), draws.random, {2, 1, 3, 4});
    const ScramblerBoard& cells = *s.puzzle()->cells();
    EXPECT_EQ(std::vector<int>({cells.pieceIn(1), cells.pieceIn(2), cells.pieceIn(3), cells.pieceIn(4),
                                cells.pieceIn(5), cells.pieceIn(6)}),
              (std::vector<int>{3, 1, 2, 6, 5, 4}));
}

TEST(PuzzleSession, AScramblerClickIsAPressAndAReleaseOfTheLeftButtonOnOneCell)
{
    Scripted none{};
    PuzzleSession s;
    s.begin(squares(CutKind::Scrambler), none.random, {2, 1, 3, 4, 5, 6});
    const PuzzleLayout& l = s.puzzle()->layout();
    const ScramblerBoard& cells = *s.puzzle()->cells();

    // Pressed on one cell and let go over another, or with the right button, or outside: nothing.
    s.press(l.cellRect(1).center(), Qt::LeftButton);
    EXPECT_TRUE(s.release(l.cellRect(2).center(), Qt::LeftButton).cells.empty());
    s.press(l.cellRect(1).center(), Qt::RightButton);
    EXPECT_TRUE(s.release(l.cellRect(1).center(), Qt::RightButton).cells.empty());
    s.press(l.cellRect(1).center(), Qt::LeftButton);
    EXPECT_TRUE(s.release(l.cellRect(1).center(), Qt::RightButton).cells.empty());
    s.press({10, 10}, Qt::LeftButton);
    EXPECT_TRUE(s.release({10, 10}, Qt::LeftButton).cells.empty());
    EXPECT_EQ(s.moveCount(), 0);
    EXPECT_EQ(cells.view(1), ScramblerBoard::CellView::FaceDown);

    // A reveal, then a swap that sends both pieces home: the two cells' faces change.
    EXPECT_EQ(click(s, 1).cells, (std::vector<int>{1}));
    EXPECT_EQ(s.moveCount(), 1);
    EXPECT_EQ(cells.view(1), ScramblerBoard::CellView::Selected);
    EXPECT_EQ(click(s, 2).cells, (std::vector<int>{2, 1}));
    EXPECT_EQ(s.moveCount(), 0);
    EXPECT_TRUE(s.record(1)->frozen) << "a solved cell's piece is home for good";
    EXPECT_FALSE(s.record(3)->frozen);
    for (int k = 3; k <= 5; ++k)
        EXPECT_FALSE(click(s, k).completed);
    const PuzzleStep last = click(s, 6);
    EXPECT_TRUE(last.completed);
    EXPECT_FALSE(s.running());
    EXPECT_TRUE(s.complete());
    EXPECT_EQ(s.puzzle()->finalMoveCount(), 0);
    EXPECT_FALSE(s.puzzle()->points()) << "no points after no moves";
}

TEST(PuzzleSession, TheScramblersPointsComeFromTheMovesLeftWhenItIsWhole)
{
    Scripted none{};
    PuzzleSession s;
    s.begin(squares(CutKind::Scrambler), none.random, {2, 1, 3, 4, 5, 6});
    click(s, 1); // reveal: 1 move
    click(s, 3); // its own piece: solved, the selection goes, nothing counted
    click(s, 1); // reveal again: 2 moves
    EXPECT_TRUE(s.setMoveCount(7)) << "a script may arrange the count";
    EXPECT_EQ(s.moveCount(), 7);
    click(s, 2); // the swap: 8, less one for each piece sent home
    EXPECT_EQ(s.moveCount(), 6);
    for (int k = 4; k <= 6; ++k)
        click(s, k);
    ASSERT_TRUE(s.complete());
    EXPECT_EQ(s.moveCount(), 0);
    EXPECT_EQ(s.puzzle()->finalMoveCount(), 6);
    EXPECT_EQ(s.puzzle()->points(), 54) << "ten a piece less the moves";
    // Over: the mouse changes nothing.
    EXPECT_TRUE(click(s, 1).cells.empty());
}

TEST(PuzzleSession, DragsSettleMixerPiecesSilentlyAndJigsawPiecesWithTheirEffect)
{
    // Two pieces of 2250 x 3000 twips, both dealt at (7000, 2000).
    Scripted mixerDraws{7000, 2000, 7000, 2000};
    PuzzleSession mixer;
    mixer.begin(squares(CutKind::SquarePuzz, {2, 1}), mixerDraws.random);
    const PuzzleCanvas& pieces = *mixer.puzzle()->pieces();

    // The press grabs, the move reports where the piece was and is, the release lets go.
    const PuzzleStep grabbed = mixer.press({7010, 2010}, Qt::LeftButton);
    EXPECT_EQ(grabbed.piece, 1) << "the later piece lies on top";
    EXPECT_EQ(grabbed.changed, QRect(7000, 2000, 2250, 3000));
    const PuzzleStep moved = mixer.move({6010, 2010}, true);
    EXPECT_EQ(moved.piece, 1);
    EXPECT_EQ(moved.changed, QRect(6000, 2000, 3250, 3000));
    EXPECT_EQ(mixer.move({0, 0}, false).piece, -1) << "only the left button drags";
    const PuzzleStep away = mixer.release({}, Qt::LeftButton);
    EXPECT_TRUE(away.dropped);
    EXPECT_FALSE(away.snapped);
    EXPECT_EQ(mixer.release({}, Qt::LeftButton).piece, -1) << "nothing held";

    const PuzzleStep home = dropNearHome(mixer, 0, {299, -299});
    EXPECT_TRUE(home.snapped);
    EXPECT_TRUE(home.sound.isEmpty());
    EXPECT_FALSE(home.completed);
    EXPECT_TRUE(mixer.record(1)->frozen);
    EXPECT_EQ(mixer.press(pieces.piece(0).position + QPoint(5, 5), Qt::LeftButton).piece, -1)
        << "a settled Mixer piece ignores the mouse";
    const PuzzleStep last = dropNearHome(mixer, 1, {0, 0});
    EXPECT_TRUE(last.completed);
    EXPECT_FALSE(mixer.running());

    QImage grey(150, 120, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    const PuzzleLayout shapes = jigsawLayout(grey, {3, 3}, {400, 300});
    ASSERT_TRUE(shapes.ok());
    Scripted jigsawDraws{};
    PuzzleSession jigsaw;
    jigsaw.begin(shapes, jigsawDraws.random);
    const int top = jigsaw.puzzle()->pieces()->stacking().back();
    const PuzzleCanvas::Piece& p = jigsaw.puzzle()->pieces()->piece(top);
    const QPoint inside = p.position + QPoint(p.size.width() / 2, p.size.height() / 2);
    ASSERT_EQ(jigsaw.press(inside, Qt::LeftButton).piece, top);
    jigsaw.move(inside + p.target + QPoint(19, -19) - p.position, true);
    const PuzzleStep snapped = jigsaw.release({}, Qt::LeftButton);
    EXPECT_TRUE(snapped.snapped);
    EXPECT_EQ(snapped.sound, QStringLiteral("ZelOpsNext"));
    EXPECT_FALSE(jigsaw.record(top + 1)->frozen) << "a jigsaw piece can always be taken again";
}

TEST(PuzzleSession, StoppedOrClearedThePuzzleTakesTheMouseNoMore)
{
    Scripted draws{1000, 1000, 5000, 2000};
    PuzzleSession s;
    EXPECT_FALSE(s.record(1));
    EXPECT_FALSE(s.setMoveCount(3)) << "no Scrambler to count for";
    EXPECT_EQ(s.press({0, 0}, Qt::LeftButton).piece, -1) << "nothing dealt";
    const quint64 before = s.generation();
    s.begin(squares(CutKind::SquarePuzz, {2, 1}), draws.random);
    EXPECT_NE(s.generation(), before);
    EXPECT_FALSE(s.setMoveCount(3)) << "the Mixer counts no moves";
    const PieceRecord r = *s.record(2);
    EXPECT_EQ(r.home, QPoint(2250, 0));
    EXPECT_EQ(r.size, QSize(2250, 3000));
    EXPECT_FALSE(r.frozen);
    EXPECT_FALSE(s.record(3));

    // End: the pieces stay as they lie and ignore the mouse.
    s.stop();
    EXPECT_FALSE(s.running());
    EXPECT_EQ(s.press({1010, 1010}, Qt::LeftButton).piece, -1);
    EXPECT_EQ(s.puzzle()->pieces()->piece(0).position, QPoint(1000, 1000));
    EXPECT_TRUE(s.record(1)) << "still readable";

    // A new Begin: the puzzle goes.
    const quint64 dealt = s.generation();
    s.clear();
    EXPECT_NE(s.generation(), dealt);
    EXPECT_EQ(s.puzzle(), nullptr);
    EXPECT_FALSE(s.record(1));
    EXPECT_EQ(s.moveCount(), 0);
}

} // namespace
} // namespace tz
