// The puzzle board's commands: the games panel, the number of pieces, the difficulty, the faint
// picture option, the fresh
// puzzle choice of the options panel, Begin and its play layout, End, and leaving the board with
// its countdown.
#include "puzzle/FormPuzzBoard.h"

#include "app/ClosingCountdownPanel.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/Game.h"
#include "match/core/MatchLevels.h"
#include "media/ItemStore.h"
#include "platform/Colors.h"
#include "platform/Texts.h"
#include "platform/UserSettings.h"
#include "puzzle/FormPuzzShapes.h"
#include "puzzle/Frm2PuzzPix.h"
#include "puzzle/core/PuzzleDeal.h"

namespace tz
{

namespace
{
constexpr int IdleFrame = 5775;
} // namespace

void FormPuzzBoard::wire()
{
    closingCountdownSteps(game_, *this, *countdown_, LblCntDwnEnd, [this] {
        // The main board comes back: the board switch runs as this board closes.
        game_.window<Form2>()->setSwitchMarker(QStringLiteral("TazzlePlaying"));
        game_.unload(QString::fromLatin1(WindowName));
    });

    LblNamePlyr->onClick = [this] { showGamesPanel(); };
    LabelPMG->onClick = [this] { gameClicked(PuzzleGame::Mixer); };
    LabelPSG->onClick = [this] { gameClicked(PuzzleGame::Scrambler); };
    Combo1->onClick = [this] { pieceListClicked(); };
    LblDifficulty[0]->onClick = [this] { difficultyClicked(0); };
    chkFaintPicture_->onClick = [this] { faintPictureClicked(); };
    LblDifficulty[1]->onClick = [this] { difficultyClicked(1); };
    LblPlayPuzz->onClick = [this] { playPuzzClicked(); };
    LblAbout->onClick = [this] { showPuzzleBoardAbout(game_); };
    LblShowOptions->onClick = [this] { showOptions(); };
    ImgHideOptions->onClick = [this] { hideOptions(); };
    LblBegin->onClick = [this] { beginClicked(); };
    LblJigQuit->onClick = [this] { LblJigQuit_Click(); };
    LblSaver->onClick = [this] { saveClicked(); };
    ImgCloseWndw->onClick = [this] { closeClicked(); };
    LblCancel->onClick = [this] { cancelClicked(); };
    LblMusic->onClick = [this] {
        const qint16 lang = game_.state.LanguageFlag;
        LblMusic->setToolTip(
            game_.sound().musicSwitchClicked(LblMusic->toolTip(), lang, MusicContext::Jigsaw));
    };
}

void FormPuzzBoard::refuseWhileRunning()
{
    ShowNotice(lastScheme_ == NoticeScheme::Red ? NoticeScheme::Red : NoticeScheme::Black,
               puzzleNotOverNotice(game_.state.LanguageFlag));
}

void FormPuzzBoard::showGamesPanel()
{
    // The countdown frame doubles as the games panel while no countdown runs.
    if (countdown_->running())
        return;
    for (Control* c : std::initializer_list<Control*>{LblCntDwnEnd, LblCancel})
        c->hide();
    LabelPMG->show();
    LabelPSG->show();
    Label* chosen = program_.board.game == PuzzleGame::Mixer ? LabelPMG : LabelPSG;
    ShapeGame->setTwGeometry(40, chosen->twTop() - 20, FrameQuit->twWidth() - 80, chosen->twHeight() + 40);
    ShapeGame->setBorder(fromBgr(0x0000C0), 2);
    ShapeGame->show();
    ShapeGame->lower();
    FrameQuit->moveTw(FrameTazzle->twLeft() + (FrameTazzle->twWidth() - FrameQuit->twWidth()) / 2, 2340);
    FrameQuit->tag = QStringLiteral("Games");
    FrameQuit->show();
    FrameQuit->raise();
}

void FormPuzzBoard::gameClicked(PuzzleGame game)
{
    FrameQuit->hide();
    FrameQuit->tag.clear();
    const qint16 lang = game_.state.LanguageFlag;
    if (puzzleRunning()) {
        refuseWhileRunning();
        return;
    }
    program_.board.game = game;
    LblTazzle->setCaption(puzzleGameTitle(lang));
    LblTazzle2->setCaption(puzzleGameSubtitle(game, lang));
    LblPeriodTtl->setCaption(puzzleBoardTitle(game, lang, narrowed()));
    LblCongrats->setCaption(puzzleGreeting(game, lang, game_.random().draw(12), false));
    LabelPMG->setUnderline(game == PuzzleGame::Mixer);
    LabelPSG->setUnderline(game == PuzzleGame::Scrambler);
}

void FormPuzzBoard::pieceListClicked()
{
    if (FrameQuit->tag == QLatin1String("Games"))
        FrameQuit->hide();
    const qint16 lang = game_.state.LanguageFlag;
    if (puzzleRunning()) {
        ShowNotice(NoticeFade::randomScheme(game_.random()), puzzleNotOverNotice(lang));
        Combo1->setText(storedListText_);
        return;
    }
    const int index = Combo1->listIndex();
    if (index < 0 || index >= PuzzleLevels)
        return;
    Combo1->setEnabled(false);
    QString info;
    if (twWidth() > 3500)
        info =
            program_.board.difficult
                ? pick(lang,
                       "Select how many Puzzle Pieces to Play with - number of pieces may vary to make them "
                       "the most square",
                       "Choisir le nombre de pièces pour le casse-tête - le nombre peut varier pour en faire "
                       "des "
                       "carrées")
                : pick(lang,
                       "Select how many Puzzle Pieces to Play with - The puzzle will contain the number of "
                       "pieces you choose",
                       "Choisir le nombre de pièces pour le casse-tête - Le Casse-Tête contiendra autant de "
                       "pièces "
                       "que choisi");
    ShowNotice(NoticeScheme::Black, pick(lang, "Puzzle Pieces to Play with", "Pièces de Puzzle à Jouer"),
               info);
    game_.sound().playEffect(QStringLiteral("ZelDscrd"));
    Combo1->setEnabled(true);
    // A new face for the tiles, but not over the picture of a puzzle just finished.
    if (!program_.complete)
        game_.parts().puzzleBoardDressing().drawTileFace();
    applyLevel(index + 1, true);
}

void FormPuzzBoard::applyLevel(int level, bool fromList)
{
    const qint16 lang = game_.state.LanguageFlag;
    program_.board.level = std::clamp(level, 1, PuzzleLevels);
    const PuzzleGrid grid = program_.board.grid();
    program_.PuzzleColumns = grid.columns;
    program_.PuzzleRows = grid.rows;
    program_.PieceCount = grid.pieceCount();
    storedListText_ = levelEntryText(program_.board.level);
    LblChxLevel->setCaption(storedListText_);
    if (!fromList) {
        Combo1->clear();
        for (int l = 1; l <= PuzzleLevels; ++l)
            Combo1->addItem(levelEntryText(l), l);
        Combo1->setText(pick(lang, "Number of Pieces", "Nombre de Pieces"));
    }
    Lblevel->setCaption(piecesText(grid.pieceCount(), lang));
    LblGrade->setCaption(pick(lang, "to assemble", "à assembler"));
    idleLayout();
}

void FormPuzzBoard::idleLayout()
{
    // The idle board: window 10020 twips wide, play frame 5775 twips square, the face-down tiles
    // of the chosen level placed as the main board places its boxes.
    resizeTw(10020, 6680);
    centreOnScreen();
    // Over a play surface still on show after a finished puzzle, which would hide its commands.
    raise();
    PicTopBrdr->setTwWidth(10020);
    ImgTop->setTwWidth(10020);
    ImgCloseWndw->setTwLeft(10020 - 240);
    LblPeriodTtl->setTwWidth(9300);
    ImgBottom->setTwGeometry(0, 6605, 10020, 75);
    // The play frame is back where the play surface took its place.
    FrameBoxes->setTwGeometry(3020, 420, IdleFrame, IdleFrame);
    FrameBoxes->show();
    // A finished picture still on show fits the smaller frame.
    if (ImgPuzzPix->shown())
        placeFinishedPicture();
    Lblinfo->setTwGeometry(380, 6300, 9260, 240);
    ShapePzzChx->hide();
    ImgPzzChx->hide();
    tileBack();
    const int level = program_.board.level < 1 ? 1 : program_.board.level;
    const int size = boxSizeForLevel(SmallBox, level);
    const int side = level + 2;
    for (int k = 1; k <= 144; ++k) {
        Image* tile = ImgFlip[k];
        if (k > side * side) {
            tile->hide();
            continue;
        }
        const BoxPlace place = boxPlace(size, level, true, k);
        tile->setTwGeometry(place.left, place.top, place.size, place.size);
        tile->setStretch(true);
        // Tiles that showed a puzzle's pieces take the face-down face again.
        if (tile->pictureName().isEmpty() || tile->pictureName().startsWith(QLatin1String("Piece")))
            tile->setPicture(tileBackName(), tileBack());
        tile->tag.clear();
        tile->setCursor(Qt::ArrowCursor);
        tile->show();
    }
    setDifficulty(false);
}

void FormPuzzBoard::setDifficulty(bool difficult)
{
    program_.board.difficult = difficult;
    FrameChxLevel->tag = program_.board.difficultyTag();
    LblDifficulty[0]->setBold(!difficult);
    LblDifficulty[1]->setBold(difficult);
}

void FormPuzzBoard::difficultyClicked(int index)
{
    const qint16 lang = game_.state.LanguageFlag;
    if (puzzleRunning()) {
        refuseWhileRunning();
        return;
    }
    // DIFFICULT shapes the Mixer's grid after the picture; chosen like EASY, its label bold.
    setDifficulty(index == 1);
    ShowNotice(NoticeScheme::Black, index == 1
                                        ? pick(lang, "DIFFICULT Setting Chosen", "Niveau DIFFICILE Choisi")
                                        : pick(lang, "EASY Setting Chosen", "Niveau FACILE Choisi"));
}

void FormPuzzBoard::setFaintPicture(bool shown)
{
    program_.faintPicture = shown;
    chkFaintPicture_->setValue(shown);
    if (auto* surface = game_.window<FormPuzzShapes>())
        surface->showFaintPicture(shown);
    tiles_->showFaintPicture(shown);
}

void FormPuzzBoard::faintPictureClicked()
{
    // Any time, a puzzle running or not: it only shows the player where the pieces go.
    const qint16 lang = game_.state.LanguageFlag;
    const bool shown = !program_.faintPicture;
    setFaintPicture(shown);
    const WriteResult kept = UserSettings::setFaintPicture(shown, game_.writer());
    if (!kept.ok()) {
        // It holds for this run; the notice says it will not be remembered.
        ShowNotice(NoticeScheme::Red,
                   pick(lang, "Faint Picture not kept - ", "Image en Filigrane non gardée - ") +
                       writeProblemShort(kept.problem, lang));
        return;
    }
    ShowNotice(NoticeScheme::Black, shown ? pick(lang, "Faint Picture Chosen", "Image en Filigrane Choisie")
                                          : pick(lang, "No Faint Picture", "Sans Image en Filigrane"));
}

void FormPuzzBoard::playPuzzClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    if (puzzleRunning()) {
        ShowNotice(NoticeFade::randomScheme(game_.random()),
                   pick(lang, "Level not over - click End first", "non-terminé - click FIN avant"),
                   pick(lang, "Click END to Quit this Puzzle before you begin to Play a new  PUZZLE",
                        "Click FIN pour terminer ce Puzzle avant de débuter un nouveau  CASSE-TÊTE"));
        LblJigQuit->setBold(true);
        return;
    }
    LblBegin->setToolTip(pick(lang, "Play PUZZLE", "Jouer Casse-Tête"));
    LblTazzle->setCaption(pick(lang, "JIGSAW", "CASSE-TÊTE"));
    LblTazzle2->setCaption(pick(lang, "Mixer Game", "Mélangeur"));
    LblPeriodTtl->setCaption(puzzleBoardTitle(PuzzleGame::Mixer, lang, false));
    Combo1->clear();
    for (int l = 1; l <= PuzzleLevels; ++l)
        Combo1->addItem(levelEntryText(l), l);
    Combo1->setText(pick(lang, "Number of Pieces", "Nombre de Pieces"));
    LblChxLevel->setCaption(pick(lang, "Number of Pieces", "Nombre de Pièces"));
    LblChxLevel->setToolTip(pick(lang, "# of Pieces", "# de Pièces"));
    ShowNotice(NoticeFade::randomScheme(game_.random()),
               pick(lang, "Choose Number of Pieces", "Choisir Nombre de Pièces"));
    LblBegin->setEnabled(true);
    LblPlayPuzz->setUnderline(true);
}

void FormPuzzBoard::showOptions()
{
    if (puzzleRunning()) {
        refuseWhileRunning();
        return;
    }
    resizeTw(11980, 6680);
    centreOnScreen();
    // In front of a play surface still on show over a finished puzzle, which would hide the panel.
    raise();
    PicTopBrdr->setTwWidth(11980);
    ImgTop->setTwWidth(11980);
    ImgCloseWndw->setTwLeft(11980 - 240);
    // From the taller play layout (the options over a finished puzzle) the bottom bar and the
    // information line come up to the new foot, and the hint picture, which would be cut there, goes.
    ImgBottom->setTwGeometry(0, twHeight() - 75, 11980, 75);
    Lblinfo->setTwGeometry(380, twHeight() - 380, 11980 - 760, 240);
    if (ShapePzzChx->twTop() + ShapePzzChx->twHeight() > twHeight()) {
        ShapePzzChx->hide();
        ImgPzzChx->hide();
    }
    FrameOptions->show();
    FrameOptions->raise();
}

void FormPuzzBoard::hideOptions()
{
    FrameOptions->hide();
    applyLevel(program_.board.level, false);
}

void FormPuzzBoard::beginClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    if (puzzleRunning())
        return;
    LblBegin->setEnabled(false);
    Lblinfo->hide();
    LblNoAllow->hide();
    LblTazzle->setCaption(puzzleGameTitle(lang));
    game_.sound().playEffect(puzzleBeginEffect(game_.random().draw(4)));
    program_.board.running = true;
    LblCongrats->tag.clear();
    resetPuzzleEnd();
    LblNoAllow->hide();

    const PuzzleGrid grid = program_.board.grid();
    program_.PuzzleColumns = grid.columns;
    program_.PuzzleRows = grid.rows;
    program_.PieceCount = grid.pieceCount();
    LblChxLevel->setCaption(levelEntryText(program_.board.level));
    Lblevel->setCaption(piecesText(grid.pieceCount(), lang));
    LblGrade->setCaption(pick(lang, "to assemble", "à assembler"));
    for (int k = 1; k <= 144; ++k) {
        Image* tile = ImgFlip[k];
        tile->hide();
        tile->setCursor(Qt::ArrowCursor);
        tile->setStretch(false);
        tile->tag.clear();
        tile->setToolTip({});
        tile->setEnabled(true);
    }
    // The Scrambler's cells are drawn now; the tiles show them once the picture is chosen.
    program_.scramblerCells.clear();
    if (program_.board.game == PuzzleGame::Scrambler)
        program_.scramblerCells = scramblerArrangement(grid.pieceCount(), game_.random());
    gameLayout();
    LblCongrats->setCaption(puzzleWaitingMessage(lang, game_.random().draw(3), true));
    // The board back is painted, then the picture chooser opens over the play frame.
    game_.parts().puzzleBoardDressing().prepareForPicture();
    if (auto* chooser = qobject_cast<Frm2PuzzPix*>(game_.load(QString::fromLatin1(Frm2PuzzPix::WindowName))))
        chooser->openChooser();
    LblJigQuit->setEnabled(true);
}

void FormPuzzBoard::gameLayout()
{
    const bool big = game_.state.largeScreen();
    const int frame = IdleFrame + (big ? 2300 : 2320);
    const int width = big ? 12320 : 11980;
    // The play surface of a finished puzzle makes way for the new one.
    if (auto* surface = game_.window<FormPuzzShapes>())
        surface->closeQuietly();
    FrameOptions->hide();
    ImgPuzzPix->hide();
    resizeTw(width, 6680 + (big ? 2300 : 2320));
    centreOnScreen();
    raise();
    PicTopBrdr->setTwWidth(width);
    ImgTop->setTwWidth(width);
    ImgCloseWndw->setTwLeft(width - 240);
    LblPeriodTtl->setTwWidth(width - 720);
    FrameBoxes->setTwGeometry(big ? 3140 : 2980, 420, frame, frame);
    FrameBoxes->show();
    ImgBottom->setTwGeometry(0, twHeight() - 75, width, 75);
    Lblinfo->setTwGeometry(380, twHeight() - 380, width - 760, 240);
    // The hint picture stands under the left panel.
    ShapePzzChx->setTwGeometry(FrameTazzle->twLeft(), 6440, FrameTazzle->twWidth(), twHeight() - 6440 - 480);
    LblGrade->tag = QStringLiteral("ready");
}

void FormPuzzBoard::LblJigQuit_Click()
{
    if (game_.isLoaded(QStringLiteral("FormPuzzShapes")) && puzzleRunning()) {
        // The play surface's closing calls End again once it is gone.
        game_.unload(QStringLiteral("FormPuzzShapes"));
        return;
    }
    if (!puzzleRunning())
        return;
    const qint16 lang = game_.state.LanguageFlag;
    LblJigQuit->setEnabled(false);
    LblNoAllow->hide();
    LblBegin->setCaption(pick(lang, "BEGIN", "Débuter"));
    LblBegin->setEnabled(true);
    LblTazzle->setCaption(pick(lang, "Canceled", "Annuler"));
    const bool jigsaw = program_.cutKind == CutKind::JigSaw;
    LblCongrats->setCaption(puzzleCancelMessage(lang, game_.random().draw(10), program_.PieceCount, jigsaw));
    LblPeriodTtl->setCaption(puzzleBoardTitle(program_.board.game, lang, false));
    ShowNotice(NoticeScheme::Red, pick(lang, "Puzzle canceled", "Casse-Tête annuler"));
    program_.board.running = false;
    // The board's side of the puzzle goes: tiles, border, pieces; they take the mouse no more.
    program_.session.stop();
    tiles_->clear();
    ShapePuzzBorder->hide();
    Lblinfo->tag.clear();
    LblCongrats->tag = QStringLiteral("done");
    LblGrade->tag.clear();
    // The chooser goes with the puzzle; it keeps its page and its choice for the next Begin.
    if (auto* chooser = game_.window<Frm2PuzzPix>())
        chooser->closeChooser();
    LblJigQuit->setEnabled(true);
    Lblinfo->hide();
    hideOptions();
}

void FormPuzzBoard::closeClicked()
{
    if (FrameQuit->tag == QLatin1String("Games")) {
        FrameQuit->hide();
        FrameQuit->tag.clear();
    }
    LabelPMG->hide();
    LabelPSG->hide();
    ShapeGame->hide();
    LblCancel->show();
    game_.sound().playEffect(QStringLiteral("ZelDNZ"));
    if (countdown_->running())
        return;
    keptMessage_ = LblCongrats->caption();
    LblCongrats->setCaption(puzzleLeavingMessage(game_.state.LanguageFlag, game_.random().draw(6)));
    countdown_->begin();
    LblCntDwnEnd->setCaption(QStringLiteral("5"));
    LblCntDwnEnd->hide();
    FrameQuit->moveTw(FrameTazzle->twLeft() + (FrameTazzle->twWidth() - FrameQuit->twWidth()) / 2, 2340);
    FrameQuit->show();
    FrameQuit->raise();
}

void FormPuzzBoard::cancelClicked()
{
    countdown_->cancel();
    FrameQuit->hide();
    FrameQuit->moveTw(FrameQuit->twLeft(), 2340);
    LblCongrats->setCaption(keptMessage_);
}

} // namespace tz
