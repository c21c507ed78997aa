// Pointer feedback that crosses the main window's rooms: the play area's backgrounds and the
// frame's edges make the left panel's captions plain again, and the frame's strip and the play
// area put out the options panel's close box. Each panel lights up its own buttons. Whatever the
// pointer lights up it puts out again when it leaves, however fast it moves: a quick pointer may
// never cross the background that would have made the caption plain.
#include "app/Form1.h"

#include "app/LeftPanel.h"
#include "app/OptionsPanel.h"
#include "app/PlayAreaPanel.h"
#include "app/WindowFramePanel.h"

namespace tz
{

void Form1::wireHover()
{
    playArea_->onPointerOverLeftSide([this] { left_->plainButtons(); });
    frame_->pointerOverEdges = [this] { left_->plainButtons(); };
    // The window's two close boxes go out when the pointer is over the strip or the play area.
    frame_->pointerOverStrip = [this] { options_->putOutHideBox(); };
    playArea_->onPointerOverRightSide([this] {
        frame_->putOutCloseBox();
        options_->putOutHideBox();
    });
}

} // namespace tz
