// The picture chooser of the puzzle board, its library view: two pages of 42 thumbnails with their
// titles and credit lines, the JigSaw box, and BEGIN, which decides how the picture is cut and where
// the puzzle is played, and hands the picture over to the cutting.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"

#include <QImage>
#include <QVector>

namespace tz
{

class Game;
struct PuzzleProgram;

class Frm2PuzzPix : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "Frm2PuzzPix";
    Frm2PuzzPix(Game& game, PuzzleProgram& program);

    void load() override;
    // Loads the thumbnails, titles and credit lines of the page shown.
    void PixTraduit();
    // A thumbnail (1..42) of the page shown was clicked.
    void thumbnailClicked(int k);
    void pageClicked(int page);
    void beginClicked();

    Panel* FramePuzzleOps;
    Label* LblChoixPuzPix;
    Image* ImgHidePuzz;
    Panel* FramePuzzPixChx;
    Shape* ShapePuzzHilite;
    QVector<Image*> Imgsm1; // Imgsm1[1..42]
    Label* Label2;
    QVector<Label*> LblPagex; // LblPagex[1], LblPagex[2]
    OptionButton* chkJigSaw;
    Image* ImgPickDone;
    Label* LblPickDone;
    Image* Image1; // the chosen picture at its natural size (hidden)

  private:
    void applyLanguage();
    void placeOverBoard();
    int pageOffset() const { return currentPage_ == 2 ? 42 : 0; }

    Game& game_;
    PuzzleProgram& program_;
    int currentPage_ = 1;
    bool jigsawTicked_ = false;
};

} // namespace tz
