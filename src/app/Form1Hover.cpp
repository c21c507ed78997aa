// Pointer feedback on the main window: a button caption under the pointer turns bold and its
// neighbours plain; backgrounds make captions plain again; the close boxes light up. Whatever the
// pointer lights up it puts out again when it leaves, however fast it moves: a quick pointer may
// never cross the background that would have made the caption plain.
#include "app/Form1.h"

#include "app/Building.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/WindowFramePanel.h"
#include "platform/Colors.h"

namespace tz
{

namespace
{
const auto onMove = building::alsoOnMove;
const auto onLeave = building::alsoOnLeave;
} // namespace

void Form1::wireHover()
{
    const std::initializer_list<Label*> games = {LblPlayTazzle, LblPlayPairs, LblPlayPuzz};
    for (Label* g : games) {
        onMove(g, [this, g] {
            g->setBold(true);
            for (Label* other : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz}) {
                if (other != g)
                    other->setBold(false);
            }
        });
    }
    for (Label* b : {LblSetColor, LblBoardColor, LblImageBacks, LblBoardBorder})
        onMove(b, [b] { b->setBold(true); });
    for (Label* b : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz, LblSetColor, LblBoardColor, LblImageBacks,
                     LblBoardBorder})
        onLeave(b, [b] { b->setBold(false); });
    for (Control* c : std::initializer_list<Control*>{FrameTazzle, PictureTazzle, PictureTile})
        onMove(c, [this] { left_->plainButtons(); });
    frame_->pointerOverEdges = [this] { left_->plainButtons(); };
    onMove(LabelBckColor2, [this] {
        for (Label* l : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz, LblDifficulty[0], LblDifficulty[1],
                         LblChxLevel, LabelBxsize, LblTouch, LblSetColor, LblBoardColor, LblImageBacks,
                         LblBoardBorder, LblPix[0], LblPix[1], LblPix[2]})
            l->setBold(false);
    });

    auto libraryPicture = [this](Image* target, bool lit) {
        if (FrmPeriod* lib = game_.window<FrmPeriod>())
            target->takePicture(lit ? *lib->ImgXoutB : *lib->ImgXoutA);
    };
    onMove(ImgHideOptions, [this, libraryPicture] { libraryPicture(ImgHideOptions, true); });
    onLeave(ImgHideOptions, [this, libraryPicture] { libraryPicture(ImgHideOptions, false); });
    // The window's two close boxes go out when the pointer is over the strip or the play area.
    frame_->pointerOverStrip = [this, libraryPicture] { libraryPicture(ImgHideOptions, false); };
    for (Control* c : std::initializer_list<Control*>{FrameOptions, PictureTazzle, PictureTile}) {
        onMove(c, [this, libraryPicture] {
            frame_->putOutCloseBox();
            libraryPicture(ImgHideOptions, false);
        });
    }
}

} // namespace tz
