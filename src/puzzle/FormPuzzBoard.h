// The puzzle board: the second board of the game, built like the main board. It opens small,
// grows and greets the player, offers Puzzle Mixer and Puzzle Scrambler, the number of pieces and
// the difficulty; Begin lays it out for play and waits for the picture; End cancels the puzzle;
// the close box counts five seconds down and hands back to the main board.
// Its handlers live in FormPuzzBoard (building and opening) and FormPuzzBoardPlay (choices,
// Begin, End and leaving).
#pragma once

#include "app/NoticeLine.h"
#include "app/core/CloseCountdown.h"
#include "platform/ModelValues.h"
#include "platform/ui/Form.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "puzzle/TilePuzzle.h"
#include "puzzle/core/PuzzleBoardRules.h"
#include "puzzle/core/PuzzleSession.h"

#include <QImage>
#include <QRect>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace tz
{

class Game;
class PressCatcher;

// What outlives the puzzle board between two visits in one run: the board's choices and the
// program-wide grid the chooser reads.
struct PuzzleProgram {
    PuzzleBoardState board;
    int PuzzleColumns = 0;
    int PuzzleRows = 0;
    int PieceCount = 0;
    CutKind cutKind = CutKind::SquarePuzz;
    PlayArea playArea = PlayArea::Board;
    // The Scrambler's cells as Begin drew them: cell h holds piece scramblerCells[h - 1].
    std::vector<int> scramblerCells;
    // The chooser's choice, handed to the cutting: the library picture (1..84), "XPUZZ" + its
    // number or "noBig", "game" once chosen; the picture and its fit to the play area.
    int PictureNumber = 0;
    QString ChosenResource;
    QString ChoiceSource;
    QImage chosenPicture;
    FittedPicture fitted;

    // The puzzle being played, whichever surface hosts it: its layout and deal, the mouse, the
    // move count ("MoveCount") and the pieces as scripts read them ("PieceRecord(k)").
    PuzzleSession session;
    // The player's option: a faint image of the picture inside the frame while Puzzle Mixer or
    // JigSaw is played ("FaintPicture"); remembered between runs in the settings file.
    bool faintPicture = false;

    // The end of a puzzle: the completion mark (set when the picture was restored, cleared by
    // Begin), and the square grid size in force before a difficult grid, which comes back when
    // the puzzle ends.
    bool complete = false;
    std::optional<int> savedSquareSize;

    bool builtInPicture() const { return ChoiceSource == QLatin1String("game"); }
    // The board's place and widths before it narrowed to a strip beside the play surface: put back
    // when the surface closes after a completed puzzle.
    struct BoardLayout {
        QRect window; // twips
        int titleWidth = 0;
        int infoWidth = 0;
        int closeLeft = 0;
        bool playFrameShown = false;
    };
    std::optional<BoardLayout> savedLayout;
};

class FormPuzzBoard : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "FormPuzzBoard";
    FormPuzzBoard(Game& game, PuzzleProgram& program);
    ~FormPuzzBoard() override;

    void load() override;
    void unload() override;

    void ApplyLanguage();
    void ShowNotice(NoticeScheme scheme, const QString& shortText, const QString& infoText = {});
    // End: cancels the running puzzle (also called by the play surface and the chooser's cancel).
    void LblJigQuit_Click();
    NoticeLine& notice() { return *notice_; }
    CloseCountdown& countdown() { return *countdown_; }
    bool puzzleRunning() const { return program_.board.running; }
    PuzzleProgram& program() { return program_; }
    TilePuzzle& tiles() { return *tiles_; }

    // The chooser's BEGIN: the picture is cut for the layout it decided, the board's own tiles
    // or the play surface.
    void cutChosenPicture();
    // The information line while a puzzle is on: the name of the player's own picture file, or a
    // library picture's credit line, in black (hidden when there is none).
    void showPictureLine();
    // The end of a puzzle on the board: the finished picture in the play frame, the tiles hidden,
    // the message line "done", the effect; for a completed puzzle the points (Scrambler), the
    // congratulation, the message line, Save, and five seconds later the about panel.
    void xPuzzDone(bool completed, int moveCount);
    // The face of a face-down tile, and its name: tile 0's, the scenery's face, once it has one.
    QString tileBackName() const;
    const QImage& tileBack();
    // The colours of the board's "Board Border" option: the congratulation's text and background.
    QColor borderFore() const;
    QColor borderBack() const;
    bool narrowed() const { return twWidth() <= 3500; }
    // EASY or DIFFICULT, held and shown at once: the mark of the number-of-pieces frame and the
    // bold label always say what the board holds.
    void setDifficulty(bool difficult);
    // The faint picture option, held and shown at once: the option's mark, and the faint image on
    // the surface that plays the puzzle.
    void setFaintPicture(bool shown);

    // Title strip
    Panel* PicTopBrdr;
    Image* ImgTop;
    Image* ImgIcoTtl;
    Label* LblPeriodTtl;
    Image* ImgCloseWndw;
    Image* ImgBottom;
    Label* Lblinfo;

    // Left panel
    Panel* FrameTazzle;
    Label* LblTazzle;
    Label* LblTazzle2;
    Label* Lblevel;
    Label* LblGrade;
    Image* ImgBegin;
    Label* LblBegin;
    Image* ImgJigQuit;
    Label* LblJigQuit;
    Label* LblCongrats;
    Label* LblNamePlyr;
    Image* ImgMusic;
    Label* LblMusic;
    Image* ImgShowOptions;
    Label* LblShowOptions;
    Label* LblChxLevel;
    ComboBox* Combo1;
    Panel* FrameChxLevel;
    QVector<Label*> LblDifficulty;
    Label* LblNoAllow;
    Image* ImgLtsPlay;
    Label* LblLtsPlay;

    // The play frame and its 144 tiles
    Panel* FrameBoxes;
    Image* ImgPuzzPix;
    QVector<PuzzleTile*> ImgFlip; // ImgFlip[1..144]; element 0 unused
    Shape* ShapePuzzBorder;       // the border round a board-size Mixer's picture, white inside
    Label* Labelshowform2;        // the congratulation over the play frame, tagged "PuzzDone"
    Label* LblSaver;              // Save: the finished built-in picture as a PNG, BMP or JPEG file
    Image* ImgSaver;

    // The hint picture beside the play frame: the chosen picture, small; the shape's tag is
    // "complete" once the puzzle was restored
    Shape* ShapePzzChx;
    Image* ImgPzzChx;

    // Options panel
    Panel* FrameOptions;
    Label* LblPlayPuzz;
    Label* LblAbout;
    Image* ImgHideOptions;

    // The countdown frame, which is also the games panel
    Panel* FrameQuit;
    Label* LblCntDwnEnd;
    Label* LblCancel;
    Label* LabelPMG;
    Label* LabelPSG;
    Shape* ShapeGame;

  private:
    // Building and opening (FormPuzzBoard)
    void build();
    void buildLeftPanel();
    void buildPlayFrame();
    void buildPanels();
    Label* button(QWidget* parent, const QString& name, const QString& faceName, Image*& face, int l, int t,
                  int w, int h);
    void setupTick();
    // A click on the opening board or on the splash behind it: the set-up ticks still to come run
    // at once, in their order, and the board stands at its play layout.
    void hurryOpening();
    void play();
    void addValues();

    // Choices, Begin, End and leaving (FormPuzzBoardPlay)
    void wire();
    void showGamesPanel();
    void gameClicked(PuzzleGame game);
    void pieceListClicked();
    void applyLevel(int level, bool fromList);
    void difficultyClicked(int index);
    void playPuzzClicked();
    void showOptions();
    void hideOptions();
    void idleLayout();
    void beginClicked();
    void gameLayout();
    void closeClicked();
    void cancelClicked();
    void refuseWhileRunning();
    void faintPictureClicked();

    // The end of a puzzle (FormPuzzBoardEnd)
    // The finished picture in the play frame as it is laid out now.
    void placeFinishedPicture();
    void congratulationTimeUp();
    void saveClicked();
    void resetPuzzleEnd();

    Game& game_;
    PuzzleProgram& program_;
    std::unique_ptr<Timer> timerSetupz_;
    std::unique_ptr<PressCatcher> hurry_; // armed while the board opens
    std::unique_ptr<Timer> timerComet_;
    std::unique_ptr<TilePuzzle> tiles_;
    std::unique_ptr<NoticeLine> notice_;
    std::unique_ptr<CloseCountdown> countdown_;
    int setupTick_ = 0;
    QString keptMessage_;
    QString storedListText_;
    NoticeScheme lastScheme_ = NoticeScheme::Black;
    QImage tileBack_; // the face-down tiles of the idle board
    // Beside the number of pieces: the faint image of the picture inside the frame, on or off.
    OptionButton* chkFaintPicture_ = nullptr;
    ModelValues::Group values_;
};

} // namespace tz
