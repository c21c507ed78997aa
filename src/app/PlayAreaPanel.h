// The play area of the game window: the surface PictureTazzle that PLAY opens over the start
// window, the scenery's tiling surface PictureTile behind everything on it, the two tubes
// (PicTube1 with ImgTube1, PicTube2 with ImgTube2) between the rooms, and the three frames the
// rooms stand in: FrameTazzle (the left panel), FrameBoxes (the board) and FrameOptions (the
// options panel). The scenery dresses these by name; the window and the games lay them out through
// the methods below.
#pragma once

#include "app/WindowPanel.h"

#include <functional>

namespace tz
{

class Form1;
class Image;
class Panel;
class Surface;

class PlayAreaPanel : public WindowPanel
{
  public:
    // Builds the play area into the window, hidden until PLAY.
    explicit PlayAreaPanel(Form1& window);

    // PLAY opened the game window: the play area shows above the start window.
    bool shown() const;
    void open();
    // Above the controls made before it (the start window's).
    void raise();

    // The frames the rooms stand in: the left panel's, the board's (the boxes and the closing
    // countdown are laid in it) and the options panel's.
    Panel& leftFrame() { return *FrameTazzle; }
    Panel& boxesFrame() { return *FrameBoxes; }
    const Panel& boxesFrame() const { return *FrameBoxes; }
    Panel& optionsFrame() { return *FrameOptions; }

    // The frames and tubes at their places for the screen (the wider layout on a large screen);
    // ImgTube1's tag says which layout ("True" the wider).
    void placeForScreen(bool largeScreen);
    // The play area as the first board set-up leaves it: its game-window size, white, the board's
    // frame in the same colour, the three frames at the top.
    void frameFirstBoard(bool largeScreen);
    // The options panel shown or hidden: the play area and its tiling surface take the window's
    // width for it.
    void showOptionsFrame(bool shown, bool largeScreen);

    // The pointer over the left side of the play area (the left panel's frame and the surfaces
    // behind it), or over its right side (the options panel's frame and the surfaces).
    void onPointerOverLeftSide(const std::function<void()>& moved);
    void onPointerOverRightSide(const std::function<void()>& moved);

  private:
    Panel* PictureTazzle;
    Surface* PictureTile;
    Panel* PicTube1;
    Image* ImgTube1;
    Panel* PicTube2;
    Image* ImgTube2;
    Panel* FrameTazzle;
    Panel* FrameBoxes;
    Panel* FrameOptions;
};

} // namespace tz
