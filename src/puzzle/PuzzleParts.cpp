/*
 * Registers the puzzle's three windows, its panel on the main board and its named model values
 * with the Game, all sharing one PuzzleProgram. The program is made once here and captured by
 * shared_ptr in every factory and accessor. It therefore outlives any single window and keeps its
 * grid, picture choice and session between openings of the windows. The panel factory builds a
 * PuzzleEntryPanel only for a window that really is a Form1. The model values read the program's
 * state; the four grid and picture numbers and the move count can also be written through them,
 * within checked ranges.
 */
#include "puzzle/PuzzleParts.h"

#include "app/Form1.h"
#include "app/Game.h"
#include "platform/UserSettings.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/FormPuzzShapes.h"
#include "puzzle/Frm2PuzzPix.h"
#include "puzzle/PuzzleEntryPanel.h"

#include <memory>

namespace tz
{

void installPuzzleBoard(Game& game)
{
    // What outlives the puzzle board between visits: kept as long as the game; the faint picture
    // option as the player left it in an earlier run.
    auto program = std::make_shared<PuzzleProgram>();
    // Read once, when the program is made.
    program->faintPicture = UserSettings::faintPicture();
    game.registerWindow({QString::fromLatin1(FormPuzzBoard::WindowName), QStringLiteral("PuzzBoardLoaded"),
                         30, [program](Game& g) -> Form* { return new FormPuzzBoard(g, *program); }});
    game.registerWindow({QString::fromLatin1(FormPuzzShapes::WindowName), QStringLiteral("PuzzShapesLoaded"),
                         20, [program](Game& g) -> Form* { return new FormPuzzShapes(g, *program); }});
    game.registerWindow({QString::fromLatin1(Frm2PuzzPix::WindowName), QStringLiteral("PuzzPixLoaded"), 40,
                         [program](Game& g) -> Form* { return new Frm2PuzzPix(g, *program); }});
    game.registerPanel(QString::fromLatin1(Form1::WindowName),
                       [program](Game& g, Form& window) -> std::unique_ptr<WindowPanel> {
                           // A window registered under Form1's name that isn't a Form1 gets no
                           // panel.
                           auto* board = qobject_cast<Form1*>(&window);
                           if (!board)
                               return nullptr;
                           return std::make_unique<PuzzleEntryPanel>(g, *board, *program);
                       });

    ModelValues& values = game.values();
    // One helper for the four int fields: the pointer to member picks the field, and the getter
    // and setter share the same program.
    auto number = [&values, program](const char* name, int PuzzleProgram::*field) {
        values.add(
            QString::fromLatin1(name),
            [program, field]() -> std::optional<QString> { return QString::number((*program).*field); },
            [program, field](const QString& text) {
                qint64 v;
                // Text that isn't an integer, or lies outside 0..144, is refused and the field
                // keeps its value: "12" sets 12, while "145" and "-1" are refused.
                if (!ModelValues::parseInteger(text, v) || v < 0 || v > 144)
                    return false;
                (*program).*field = int(v);
                return true;
            });
    };
    number("PuzzleColumns", &PuzzleProgram::PuzzleColumns);
    number("PuzzleRows", &PuzzleProgram::PuzzleRows);
    number("PieceCount", &PuzzleProgram::PieceCount);
    number("PictureNumber", &PuzzleProgram::PictureNumber);
    // The Scrambler's move count; setting it arranges the count of the Scrambler being played.
    values.add(
        QStringLiteral("MoveCount"),
        [program]() -> std::optional<QString> { return QString::number(program->session.moveCount()); },
        [program](const QString& text) {
            // Refused outside 0..1440 and whenever the session's setMoveCount refuses. The &&
            // stops before that call when the text fails, so the session is then left alone.
            qint64 v;
            return ModelValues::parseInteger(text, v) && v >= 0 && v <= 1440 &&
                   program->session.setMoveCount(int(v));
        });
    // The pieces of the puzzle being played, whichever surface hosts it, in its units: "homex=0
    // homey=0 width=52 height=61 frozen=false".
    values.addIndexed(QStringLiteral("PieceRecord"), 1, 144, [program](int k) -> std::optional<QString> {
        // A k with no piece in the current session reads as no value, not as a record of zeros.
        const std::optional<PieceRecord> r = program->session.record(k);
        if (!r)
            return std::nullopt;
        return QStringLiteral("homex=%1 homey=%2 width=%3 height=%4 frozen=%5")
            .arg(r->home.x())
            .arg(r->home.y())
            .arg(r->size.width())
            .arg(r->size.height())
            .arg(r->frozen ? QStringLiteral("true") : QStringLiteral("false"));
    });
    values.add(QStringLiteral("PuzzleComplete"),
               [program]() -> std::optional<QString> { return program->complete ? "-1" : "0"; });
    values.add(QStringLiteral("ChosenResource"),
               [program]() -> std::optional<QString> { return program->ChosenResource; });
    values.add(QStringLiteral("ChoiceSource"),
               [program]() -> std::optional<QString> { return program->ChoiceSource; });
    values.add(QStringLiteral("CutKind"),
               [program]() -> std::optional<QString> { return cutKindText(program->cutKind); });
    values.add(QStringLiteral("PlayArea"),
               [program]() -> std::optional<QString> { return playAreaText(program->playArea); });
}

} // namespace tz
