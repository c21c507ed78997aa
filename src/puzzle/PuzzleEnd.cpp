// The end of a puzzle, whichever surface played it.
#include "puzzle/PuzzleEnd.h"

#include "app/Game.h"
#include "platform/Texts.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/FormPuzzShapes.h"

namespace tz
{

namespace
{

// A difficult grid lasts one puzzle: the square size chosen before comes back.
void restoreSquareSize(PuzzleProgram& program)
{
    if (!program.savedSquareSize)
        return;
    const int side = *program.savedSquareSize;
    program.savedSquareSize.reset();
    program.PuzzleColumns = side;
    program.PuzzleRows = side;
    program.PieceCount = side * side;
}

} // namespace

void puzzleStepped(Game& game, const PuzzleStep& step)
{
    if (!step.sound.isEmpty())
        game.sound().playEffect(step.sound);
    if (step.completed)
        finishPuzzle(game);
}

void finishPuzzle(Game& game)
{
    auto* board = game.window<FormPuzzBoard>();
    if (!board || !board->puzzleRunning())
        return;
    PuzzleProgram& program = board->program();
    program.complete = true;
    // The play surface's own congratulation is drawn first, then the board's end.
    if (program.playArea == PlayArea::BigPuzz) {
        const Congratulation c = congratulation(game.state.LanguageFlag, game.random().draw(6));
        if (auto* surface = game.window<FormPuzzShapes>())
            surface->showFinished(c);
    }
    const PicturePuzzle* puzzle = program.session.puzzle();
    board->xPuzzDone(true, puzzle ? puzzle->finalMoveCount() : 0);
    restoreSquareSize(program);
    board->setEnabled(true);
}

void abandonPuzzle(Game& game, bool cuttingFailed)
{
    auto* board = game.window<FormPuzzBoard>();
    if (!board)
        return;
    restoreSquareSize(board->program());
    board->setEnabled(true);
    if (board->puzzleRunning())
        board->LblJigQuit_Click();
    // End says "Puzzle canceled"; a cut that gave up says so instead, on the same blinking line.
    const qint16 lang = game.state.LanguageFlag;
    if (cuttingFailed || !board->notice().running())
        board->ShowNotice(NoticeScheme::Red,
                          cuttingFailed ? pick(lang, "Puzzle canceled ERROR", "Casse-Tête annuler ERREUR")
                                        : pick(lang, "Puzzle canceled", "Casse-Tête annuler"));
}

void playSurfaceClosed(Game& game, bool cuttingFailed)
{
    auto* board = game.window<FormPuzzBoard>();
    if (!board)
        return;
    PuzzleProgram& program = board->program();
    if (!program.complete) {
        abandonPuzzle(game, cuttingFailed);
        return;
    }
    restoreSquareSize(program);
    board->setEnabled(true);
}

} // namespace tz
