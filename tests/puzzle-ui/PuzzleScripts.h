// Scripts the puzzle board's tests share: the way to the puzzle board, and a 3 x 3 JigSaw of
// "Mesas at Dusk" played to the end on the play surface beside the narrowed board.
#pragma once

#include <QStringList>

namespace tz::puzzle_scripts
{

// From the start to the idle puzzle board, on a screen of the size given, with the number of
// pieces' entry chosen (0 for 3 x 3 up to 7 for 10 x 10).
inline QStringList toThePuzzleBoard(int width, int height, int piecesEntry)
{
    return {QStringLiteral("screen %1 %2").arg(width).arg(height),
            "start",
            "advance 15000",
            "click Form1.Option1Agree",
            "click Form1.LblLtsPlay",
            "click Form1.LblPlayPuzz",
            QStringLiteral("choose Form1.Combo1 %1").arg(piecesEntry),
            "type Form1.TxtNamePlyr Ann",
            "click Form1.LblBegin"};
}

inline const QStringList ToThePuzzleBoard = toThePuzzleBoard(1280, 1024, 0);

// From the puzzle board's opening: a JigSaw of picture 5 (800 x 600), dealt by the game's own draws.
inline const QStringList DealtJigSawOfPicture5 = {
    "advance 10500", "click FormPuzzBoard.LblBegin", "click Frm2PuzzPix.Imgsm1(5)",
    "click Frm2PuzzPix.chkJigSaw", "click Frm2PuzzPix.LblPickDone"};

// From the idle puzzle board: the JigSaw dealt where the draws say and every piece dragged home.
inline const QStringList FinishedJigSaw = {
    "click FormPuzzBoard.LblBegin",
    "click Frm2PuzzPix.Imgsm1(5)",
    "click Frm2PuzzPix.chkJigSaw",
    "random 1 100 800 520 60 300 500 20 700 610 120 240 900 420 380 180 40 660 760 4",
    "click Frm2PuzzPix.LblPickDone",
    "drag FormPuzzShapes.Picture1(1) -1485 -8955",
    "drag FormPuzzShapes.Picture1(2) -4515 2145",
    "drag FormPuzzShapes.Picture1(3) 3300 -4455",
    "drag FormPuzzShapes.Picture1(4) -285 -5010",
    "drag FormPuzzShapes.Picture1(5) -5355 4065",
    "drag FormPuzzShapes.Picture1(6) 3690 -7515",
    "drag FormPuzzShapes.Picture1(7) -6285 3165",
    "drag FormPuzzShapes.Picture1(8) 585 7890",
    "drag FormPuzzShapes.Picture1(9) -2100 -2535",
    "expect PuzzleComplete.value = -1"};

} // namespace tz::puzzle_scripts
