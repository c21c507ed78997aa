/*
 * Takes over the main board's PUZZLE game button, its level list and its Begin label for the
 * puzzle game. The constructor keeps the handlers that the list and Begin already had and wraps
 * them. Each click then goes to the puzzle branch only while the active game is Puzzle, and to the
 * kept handler otherwise. playPuzzleClicked makes Puzzle the active game and fills the list with
 * the piece levels. pieceListClicked writes a square grid and its level into the shared
 * PuzzleProgram. beginClicked needs a typed name, then hides the main board, sets the board
 * switch's marker and unloads the main board.
 */
#include "puzzle/PuzzleEntryPanel.h"

#include "app/Form1.h"

#include "app/Form2.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/OptionsPanel.h"
#include "app/WindowFramePanel.h"
#include "platform/Texts.h"
#include "platform/ui/Inputs.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/core/PuzzleBoardRules.h"
#include <algorithm>

namespace tz
{

PuzzleEntryPanel::PuzzleEntryPanel(Game& game, Form1& board, PuzzleProgram& program)
    : game_(game), board_(board), program_(program)
{
    OptionsPanel& options = board_.options();
    options.gameButton(ActiveGame::Puzzle).onClick = [this] { playPuzzleClicked(); };
    ComboBox& list = options.levelList();
    // Kept before the list's handler is replaced; with no earlier handler, a click while another
    // game is chosen does nothing.
    otherListClick_ = list.onClick;
    list.onClick = [this] {
        if (puzzleChosen())
            pieceListClicked();
        else if (otherListClick_)
            otherListClick_();
    };
    Label& begin = board_.leftPanel().beginButton();
    otherBegin_ = begin.onClick;
    begin.onClick = [this] {
        if (puzzleChosen())
            beginClicked();
        else if (otherBegin_)
            otherBegin_();
    };
}

bool PuzzleEntryPanel::puzzleChosen() const
{
    // The wrapped handlers ask this at click time, so choosing another game later needs no
    // rewiring.
    return game_.state.mainWindow.activeGame == ActiveGame::Puzzle;
}

bool PuzzleEntryPanel::gameRunning() const
{
    return game_.state.mainWindow.levelRunning;
}

void PuzzleEntryPanel::playPuzzleClicked()
{
    Form1& f = board_;
    LeftPanel& left = f.leftPanel();
    OptionsPanel& options = f.options();
    Label& button = options.gameButton(ActiveGame::Puzzle);
    ComboBox& list = options.levelList();
    using Line = LeftPanel::Line;
    const qint16 lang = game_.state.LanguageFlag;
    const NoticeScheme scheme = NoticeFade::randomScheme(game_.random());
    // The button stays disabled through the whole setup and is enabled again on both the refusal
    // path and the normal end, so a second click can't start the setup again halfway.
    button.setEnabled(false);
    f.notice().hideInfoLineIfIdle();

    // While a level runs, the board only points the player at Quit; the active game, the list and
    // the program are left unchanged.
    if (gameRunning()) {
        f.ShowNotice(scheme, pick(lang, "Level not over - click End first", "non-terminé - click FIN avant"),
                     puzzleEntryRefusal(f.ActiveGameTag(), lang));
        left.pointAtQuit();
        button.setEnabled(true);
        return;
    }
    if (f.notice().running())
        f.playEffect(QStringLiteral("ZelFrmz"));
    const QString name = left.typedName();
    // A name that is still the prompt text counts as no name, so the congratulation line takes its
    // no-name wording.
    const bool hasName = !name.isEmpty() && !isNamePrompt(name);
    left.show(Line::Congrats, puzzleEntryCongrats(lang, hasName));
    options.setPictureSetTips({});
    left.showPlainSave();

    // Set before the list is refilled, so from here on the wrapped list and Begin handlers take
    // the puzzle branch.
    game_.state.mainWindow.activeGame = ActiveGame::Puzzle;
    options.showStateInTags();
    list.clear();
    left.show(Line::Hazard, pick(lang, "Points Lost", "Points Perdus"));
    left.setTip(Line::Hazard, pick(lang, "Overall", "en Tout"));
    left.beginButton().setToolTip(pick(lang, "Play PUZZLE", "Jouer Casse-Tête"));
    left.show(Line::GameName, pick(lang, "PUZZLE", "CASSE-TÊTE"));
    left.show(Line::GameState, pick(lang, "Mixer Game", "Mélangeur"));
    f.frame().setTitle(pick(lang, "Orvanto PUZZLE mixer - Re-assemble your choice of picture and pieces",
                            "Orvanto CASSE-TÊTE mélangeur - Assembler votre choix d'image et de pièces"));
    options.showListCaption(pick(lang, "Number of Pieces", "Nombre de Pièces"));
    options.setListTip(pick(lang, "# of Pieces", "# de Pièces"));
    // Item data is the level 1..PuzzleLevels; pieceListClicked reads the row index instead, where
    // row i is level i + 1.
    for (int level = 1; level <= PuzzleLevels; ++level)
        list.addItem(levelEntryText(level), level);
    list.setText(pick(lang, "Number of Pieces", "Nombre de Pieces"));

    // The match board's level, where the match games keep one; level 1 otherwise.
    qint64 boardLevel = 1;
    // Without a BoardLevel value, level 1 is used.
    if (const auto level = game_.value(QStringLiteral("BoardLevel")))
        ModelValues::parseInteger(*level, boardLevel);
    const PuzzleGrid grid = puzzleEntryGrid(program_.PuzzleColumns, program_.PuzzleRows, int(boardLevel));
    program_.PuzzleColumns = grid.columns;
    program_.PuzzleRows = grid.rows;
    // The puzzle board opens with the pieces the player saw here.
    program_.board.level = std::clamp(grid.rows - 2, 1, PuzzleLevels);
    // The main board shows the square of the rows, as its list offers square grids only.
    left.show(Line::Level, piecesText(grid.rows * grid.rows, lang));
    left.show(Line::Grade, pick(lang, "to assemble", "pour assembler"));
    left.setTip(Line::Grade, {});
    f.ShowNotice(scheme, pick(lang, "Choose Number of Pieces", "Choisir Nombre de Pièces"));

    left.beginButton().setEnabled(true);
    options.underlineGame(ActiveGame::Puzzle);
    button.setEnabled(true);
}

void PuzzleEntryPanel::pieceListClicked()
{
    Form1& f = board_;
    OptionsPanel& options = f.options();
    ComboBox& list = options.levelList();
    const qint16 lang = game_.state.LanguageFlag;
    // The list text is put back to the last accepted choice, so a click during a level leaves the
    // list showing what is really set.
    if (gameRunning()) {
        f.ShowNotice(NoticeFade::randomScheme(game_.random()),
                     pick(lang, "Not available - level not over", "Non disponible - jeu en cours"));
        list.setText(storedListText_);
        return;
    }
    const int index = list.listIndex();
    // No selection (-1) or a row past the levels changes nothing and plays no effect.
    if (index < 0 || index >= PuzzleLevels)
        return;
    // Row 0 gives a 3 x 3 grid of 9 pieces at level 1; row 2 gives 5 x 5, 25 pieces, level 3.
    // Columns and rows are always set equal here.
    const int n = index + 3;
    options.showListCaption(list.itemText(index));
    program_.PuzzleColumns = n;
    program_.PuzzleRows = n;
    program_.board.level = index + 1;
    f.leftPanel().show(LeftPanel::Line::Level, piecesText(n * n, lang));
    // Kept so that a refused click can restore the list text later.
    storedListText_ = list.itemText(index);
    list.tag = storedListText_;
    f.ShowNotice(
        NoticeScheme::Black, pick(lang, "Puzzle Pieces to Play with", "Pièces de Puzzle à Jouer"),
        pick(lang,
             "Select how many Puzzle Pieces to Play with - The puzzle will contain the number of pieces "
             "you choose",
             "Choisir le nombre de morceaux pour le casse-tête - Le Casse-Tête contiendra autant de "
             "morceaux que vous voulez"));
    f.playEffect(QStringLiteral("ZelDscrd"));
}

void PuzzleEntryPanel::beginClicked()
{
    Form1& f = board_;
    LeftPanel& left = f.leftPanel();
    const QString name = left.typedName();
    // Begin with no typed name asks for one and stops; the puzzle board isn't opened.
    if (name.isEmpty() || isNamePrompt(name)) {
        left.askForName();
        f.playEffect(QStringLiteral("ZelPTYBox1"));
        return;
    }
    // The name goes with the player to the puzzle board and back.
    game_.state.PlayerName = name.left(20);
    left.beginButton().setEnabled(false);
    f.playEffect(puzzleBeginEffect(game_.random().draw(4)));
    // The puzzle board takes over: the main board closes and the board switch opens it.
    f.hide();
    // Enabled again after the hide, so Begin works when the main board is shown again.
    left.beginButton().setEnabled(true);
    // The marker is set before the main board is unloaded, so that the board switch opens the
    // puzzle board.
    game_.window<Form2>()->setSwitchMarker(QStringLiteral("PuzzlePlaying"));
    game_.unload(QString::fromLatin1(Form1::WindowName));
}

} // namespace tz
