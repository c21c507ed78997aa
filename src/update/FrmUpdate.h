// The update window: tells the player which version they have, checks the maker's server and
// downloads the newer version's package, then offers to show it in the file manager. Its rules are
// UpdateCheck's; the window lays out the controls, shows the model's view after every change and passes the
// clicks in.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "scenery/core/UpdateDressing.h"
#include "update/core/UpdateCheck.h"

#include <array>
#include <memory>
#include <optional>

namespace tz
{

// What the window needs from the running game.
struct UpdateHost {
    Clock& clock;
    Network& network;
    UpdateMemory& memory;
    UpdateSite site;
    QString versionNow;
    QString programFolder;
    std::function<qint16()> language;
    std::function<QString()> playerName;
    // The player's desktop (the game's Ask): a web page in the browser, a folder in the file manager;
    // false when nothing could be opened.
    std::function<bool(const QString& url)> openWebPage;
    std::function<bool(const QString& folder)> showFolder;
    // The pointer is over the action button (true) or elsewhere on the panel (false).
    std::function<void(bool overButton)> hoverButton;
    // The close picture was clicked: the game unloads the window.
    std::function<void()> closeClicked;
};

class FrmUpdate : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "frmUpdate";
    FrmUpdate(Stage& stage, UpdateHost host);
    ~FrmUpdate() override;

    // Opens the window centred on the screen, then over the board's piece area when a board is given
    // (its window's place and the area's place and size inside it, in twips).
    struct BoardArea {
        int boardLeft, boardTop, left, top, width, height;
    };
    void open(const std::optional<BoardArea>& over);
    // Takes the look of the board the window shows over: its pictures and colours, and as ground
    // the board's tiled back or its tube tile (either may be missing: the window keeps its own).
    void applyLook(const scenery::UpdateLook& look, const QImage& boardBack, const QImage& tubeTile);
    // The texts of the current language.
    void applyLanguage();
    // The unload handler: the query and the download are cancelled.
    void unload() override;

    UpdateCheck& model() { return *model_; }
    // The puzzle board's play surface was disabled when this window opened over it: closing gives
    // it the mouse again.
    bool surfaceDisabled = false;

    Panel* FrameUpdate;
    Image* ImgBack;
    Panel* PicTopBrdr;
    Image* ImgTop;
    Image* ImgRedPyer;
    Label* LblPeriodTtl;
    Image* ImgCloseWndw;
    Label* LblCIV;
    Label* LblADV;
    Label* LabelX1;
    Image* ImgUpdater;
    Label* LblUpdater;
    Label* LabelX2;
    Label* LabelX3;
    Label* LabelX6;
    Image* ImgSmily;
    Label* LblVerNow;
    Label* LblVerWhat;
    Label* lblTotSize;
    std::array<Line*, 5> Lines;
    // The download panel
    Panel* FrameDownLoad;
    Image* ImgBack1;
    Label* LabelEtat1;
    Label* LabelEtat2;
    Label* LblShowFolder; // after a download: shows the download folder in the file manager
    Panel* ProgressBar;   // tag: the value, 0 to 100
    Panel* ProgressFill;
    std::array<Label*, 4> sbStatus;
    Label* Soorce;
    Label* Destination;
    Label* Infos;

  private:
    void showView(const UpdateView& v);
    void pointerOverButton(bool over);

    UpdateHost host_;
    std::unique_ptr<UpdateCheck> model_;
    bool overButton_ = false;
};

} // namespace tz
