// The picture chooser of the puzzle board and the board's about panel. The chooser has two views:
// the library (two pages of 42 thumbnails with their titles and credit lines) and the file view
// (drive, folder and file lists, a preview and the picture's width, height and size). BEGIN
// decides how the picture is cut and where the puzzle is played, shows it as the board's hint
// picture and hands it to the cutting. The same window shows the puzzle board's about panel.
// Opening, the library view and BEGIN are in Frm2PuzzPix.cpp, the file view in
// Frm2PuzzPixFiles.cpp, the about panel in Frm2PuzzPixAbout.cpp.
#pragma once

#include "media/PictureFileView.h"
#include "platform/ui/Form.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"

#include <QImage>
#include <QVector>
#include <memory>

namespace tz
{

class AboutPanel;
class Game;
class Timer;
struct PuzzleProgram;

class Frm2PuzzPix : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "Frm2PuzzPix";
    Frm2PuzzPix(Game& game, PuzzleProgram& program);
    ~Frm2PuzzPix() override;

    // Loading readies the window hidden; the board's Begin then opens the chooser.
    void load() override;
    void unload() override;
    // Opens the chooser over the board in the library view, on the page last shown (the last
    // choice is kept).
    void openChooser();
    // The puzzle was cancelled: the chooser goes, keeping its page and its choice.
    void closeChooser();
    // Loads the thumbnails, titles and credit lines of the page shown.
    void PixTraduit();
    // A thumbnail (1..42) of the page shown was clicked.
    void thumbnailClicked(int k);
    void pageClicked(int page);
    void beginClicked();
    void showLibraryView();
    void showFileView();
    // Points the file view at a file as the player's clicks in the drive, folder and file lists
    // would; false with the reason when the file view is not on show or the file is not listed.
    bool pointAtFile(const QString& path, QString& why);

    // The puzzle board's about panel: over the play surface when it is on show, else over the
    // board's play frame; it hides itself after 5 s.
    void showAbout();
    Timer& TimerAbout() { return *timerAbout_; }

    Panel* FramePuzzleOps;
    Label* LblChoixPuzPix;
    Image* ImgHidePuzz;
    Panel* FramePuzzPixChx;
    Shape* Shape3; // the library frame's outline
    Shape* ShapePuzzHilite;
    QVector<Image*> Imgsm1; // Imgsm1[1..42]
    Label* Label2;
    QVector<Label*> LblPagex; // LblPagex[1], LblPagex[2]
    OptionButton* chkJigSaw;
    Label* LblJigsaw;
    Image* ImgPickDone;
    Label* LblPickDone;
    Image* ImgPickFile;
    Label* LblPickFile;
    Image* ImgPuzzChoixpix;
    Label* LblPuzzChoixpix;
    Image* Image1; // the chosen picture (hidden)
    // The window's border: top, bottom, left and right.
    Line* Line2;
    Line* Line4;
    Line* Line5;
    Line* Line6;

    // The file view
    Image* ImgVaImageBck;
    ListBox* Dir1;
    ListBox* File1;
    ComboBox* Drive1;
    Shape* Shape4;
    Image* Image2;
    Label* LabelWidth;
    Label* LabelHeight;
    Label* LabelISize;

  private:
    void build();
    void buildFileView();
    void wireFileView();
    void applyLanguage();
    void placeOverBoard();
    void placeButtons(bool fileView);
    // The border lines round the window's height for the view shown, and their colours.
    void drawBorder(bool fileView);
    QColor boardBorderColour() const;
    int pageOffset() const { return currentPage_ == 2 ? 42 : 0; }
    void refuse(const QString& header, int c);
    bool loadOwnFile(int c);
    void showHint(const QImage& picture, QSize shownPx, const QString& title);

    // The file view (Frm2PuzzPixFiles.cpp)
    void fillDriveList();
    void driveChosen();
    void folderChosen();
    void fileClicked();
    void ShowFileInfo(const PictureInfo& info);
    void ShowPreview(const QString& path);
    void fillFolderLists();

    // The about panel (Frm2PuzzPixAbout.cpp)
    void buildAbout();
    void aboutTick();

    Game& game_;
    PuzzleProgram& program_;
    PictureFileView files_;
    std::unique_ptr<AboutPanel> about_;
    std::unique_ptr<Timer> timerAbout_;
    int currentPage_ = 1;
    bool jigsawTicked_ = false;
    bool fileView_ = false;
    bool chooserOpen_ = false; // the chooser was on show when the about panel came up
    bool noImageGood_ = false; // the own file is too small (or too large) for the puzzle
    QString ownFilePath_;
};

// Opens the puzzle board's about panel (its About label, and 5 s after a finished puzzle).
void showPuzzleBoardAbout(Game& game);

} // namespace tz
