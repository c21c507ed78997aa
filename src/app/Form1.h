// The main window: first the small start window (description, legal notice, terms panel, PLAY),
// then the game window with its frame, left panel, board, options panel and notice line.
// Its handlers live in files of their own: Form1Startup (loading, stage timer, PLAY),
// Form1Hover (pointer feedback), Form1Language (captions). Its panels with classes of their own:
// PlayAreaPanel (the surface PLAY opens, its tubes and the frames the rooms stand in),
// WindowFramePanel (the title strip, the bars around the window, the lines under the board),
// StartWindowPanel (the start window: terms, language switch, PLAY), LeftPanel (title, score
// lines, name, Begin and the small buttons), OptionsPanel (game buttons, difficulty, level list,
// sizes, sceneries, picture sets), ClosingCountdownPanel (the closing count), NoticeLine (the
// fading notices), and any panel a part adds (Game::registerPanel).
#pragma once

#include "app/WindowPanel.h"
#include "app/core/MainWindowState.h"
#include "app/core/NoticeFade.h"
#include "platform/ModelValues.h"
#include "platform/ui/Form.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Surface.h"
#include "scores/core/ScoreBook.h"

#include <QVector>
#include <memory>

namespace tz
{

class ClosingCountdownPanel;
class LeftPanel;
class NoticeLine;
class OptionsPanel;
class PressCatcher;
class PlayAreaPanel;
class StartWindowPanel;
class WindowFramePanel;
class Game;

class Form1 : public Form
{
    Q_OBJECT
  public:
    static constexpr const char* WindowName = "Form1";
    explicit Form1(Game& game);
    ~Form1() override;

    void load() override;
    void unload() override;

    // A panel of the window by its type (the match board, ...), or null.
    template <typename P> P* windowPanel() const
    {
        for (const auto& p : panels_) {
            if (auto* found = dynamic_cast<P*>(p.get()))
                return found;
        }
        return nullptr;
    }

    // Shared services of the main window
    void ApplyLanguage();
    void ShowNotice(NoticeScheme scheme, const QString& shortText, const QString& infoText = {});
    void playEffect(const QString& name);
    // Places the board's parts for the screen measured (the wider layout above 800 x 600).
    void placeForScreen();
    // A click on the splash (or, back from the puzzle board, on this window while it opens): the
    // start-up stages still to come run at once, in their order.
    void hurryStartup();

    // The long notice line has the room of the wide layout (the longer explanations).
    bool noticeLineWide() const;

    // Program-side state of this window
    quint8 SetupTick = 0;
    quint8 HoverBox = 0;
    NoticeLine& notice() { return *notice_; }
    // The closing countdown over the board (FrameQuit and its Cancel button).
    ClosingCountdownPanel& closing() { return *closing_; }
    // The frame: title strip, bars, the lines under the board.
    WindowFramePanel& frame() { return *frame_; }
    // The start window: description, legal notice, terms panel and PLAY.
    StartWindowPanel& startWindow() { return *startWindow_; }
    // The left panel: the title, the score lines, the name, Begin and the small buttons.
    LeftPanel& leftPanel() { return *left_; }
    // The options panel: the game buttons, difficulty, the level list, sizes, sceneries, sets.
    OptionsPanel& options() { return *options_; }
    // The play area: the surface PLAY opens, its tubes and the frames the rooms stand in.
    PlayAreaPanel& playArea() { return *playArea_; }
    const PlayAreaPanel& playArea() const { return *playArea_; }
    Timer& TimerSetupz() { return *timerSetupz_; }
    // The selected game: "Tazzle", "Paires" or "Puzzle".
    QString ActiveGameTag() const;

  private:
    // Start-up (Form1Startup)
    void setupTick();
    void splashHandOver(bool showTerms);
    void boardReady();
    void play();

    // Pointer feedback (Form1Hover)
    void wireHover();

    // The window's model values, withdrawn when it goes.
    void addValues();
    // The tags other windows and scripts read, from the typed state.
    void showStateInTags();
    MainWindowState& state();

    Game& game_;
    std::unique_ptr<Timer> timerSetupz_;
    // While the stages run, a press on the splash hurries them: on a first start until the start
    // window shows (its terms want the clicks), back from the puzzle board until PLAY presses
    // itself, a press on this window too.
    std::unique_ptr<PressCatcher> hurry_;
    bool frameDressed_ = false;
    // The window's own panels first, then those parts added (Game::registerPanel).
    std::vector<std::unique_ptr<WindowPanel>> panels_;
    WindowFramePanel* frame_ = nullptr;
    StartWindowPanel* startWindow_ = nullptr;
    PlayAreaPanel* playArea_ = nullptr;
    LeftPanel* left_ = nullptr;
    OptionsPanel* options_ = nullptr;
    ClosingCountdownPanel* closing_ = nullptr;
    NoticeLine* notice_ = nullptr;
    ModelValues::Group values_;
};

} // namespace tz
