// Pointer feedback on the main window's frame: its backgrounds make the left panel's captions plain
// again and put out the close boxes; the window's close box lights up under the pointer. The
// panels light up their own buttons. Whatever the pointer lights up it puts out again when it
// leaves, however fast it moves: a quick pointer may never cross the background that would have
// made the caption plain.
#include "app/Form1.h"

#include "app/Building.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/OptionsPanel.h"

namespace tz
{

void Form1::wireHover()
{
    using building::alsoOnLeave;
    using building::alsoOnMove;
    for (Control* c : std::initializer_list<Control*>{FrameTazzle, PictureTazzle, ImgLeft, Lblinfo,
                                                      PictureTile, ImgBottom})
        alsoOnMove(c, [this] { left_->plainButtons(); });

    auto closeBox = [this](bool lit) {
        if (FrmPeriod* lib = game_.window<FrmPeriod>())
            lib->dressCloseBox(*ImgCloseWndw, lit);
    };
    alsoOnMove(ImgCloseWndw, [closeBox] { closeBox(true); });
    alsoOnLeave(ImgCloseWndw, [closeBox] { closeBox(false); });
    for (Control* c : std::initializer_list<Control*>{ImgTop, ImgRight, LblPeriodTtl, FrameOptions,
                                                      PictureTazzle, PictureTile}) {
        alsoOnMove(c, [this, closeBox] {
            closeBox(false);
            options_->putOutHideBox();
        });
    }
}

} // namespace tz
