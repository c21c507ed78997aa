/*
 * Is the main game window. It owns the setup timer, a press catcher whose press calls
 * hurryStartup, and every panel, kept in panels_ in build order, with raw pointers held for direct
 * calls. Panels reach each other through callbacks and shared controls, so the order they are
 * built in matters. unload stops the timer and catcher and tells each panel in turn. It then
 * clears the published values and, unless the whole game is quitting, hands a running puzzle
 * switch on to Form2.
 */
#include "app/Form1.h"

#include "app/ClosingCountdownPanel.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/NoticeLine.h"
#include "app/OptionsPanel.h"
#include "app/PlayAreaPanel.h"
#include "app/StartWindowPanel.h"
#include "app/WindowFramePanel.h"
#include "platform/Clock.h"
#include "platform/Texts.h"
#include "platform/ui/PressCatcher.h"

namespace tz
{

Form1::Form1(Game& game)
    : Form(game.stage(), QStringLiteral("Form1")), game_(game),
      timerSetupz_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerSetupz"), 1500)),
      hurry_(std::make_unique<PressCatcher>([this] { hurryStartup(); })), values_(game.values())
{
    setBackColor(Qt::white);
    state().windowLoaded();
    registerTimer(timerSetupz_.get());
    timerSetupz_->onTick = [this] { setupTick(); };

    // closing_ is assigned further down; this callback reads it only when the close box is
    // clicked, after construction.
    auto frame = std::make_unique<WindowFramePanel>(game, *this, [this] { closing_->closeClicked(); });
    frame_ = frame.get();
    panels_.push_back(std::move(frame));
    auto startWindow = std::make_unique<StartWindowPanel>(game, *this, [this] { play(); });
    startWindow_ = startWindow.get();
    panels_.push_back(std::move(startWindow));
    // The play area is built before the left and options panels, since both are placed in frames
    // it owns.
    auto playArea = std::make_unique<PlayAreaPanel>(*this);
    playArea_ = playArea.get();
    panels_.push_back(std::move(playArea));
    auto left = std::make_unique<LeftPanel>(game, *this, &playArea_->leftFrame());
    left_ = left.get();
    panels_.push_back(std::move(left));
    auto options = std::make_unique<OptionsPanel>(game, *this, &playArea_->optionsFrame());
    options_ = options.get();
    panels_.push_back(std::move(options));
    // The notice line needs the options panel's notice text and the frame's info line, so it comes
    // after both.
    auto notice = std::make_unique<NoticeLine>(game, *this, &options_->noticeText(), frame_->infoLine(),
                                               [this](const QString& effect) { playEffect(effect); });
    notice_ = notice.get();
    panels_.push_back(std::move(notice));
    auto closing = std::make_unique<ClosingCountdownPanel>(game, *this);
    closing_ = closing.get();
    panels_.push_back(std::move(closing));
    // The play area is raised, then the frame's strip, so the strip ends above it.
    playArea_->raise();
    frame_->raiseStrip();

    wireHover();
    addValues();
    // Panels made by the game come last and are unloaded last, after the window's own wiring.
    for (auto& p : game_.makePanels(*this))
        panels_.push_back(std::move(p));
}

Form1::~Form1() = default;

MainWindowState& Form1::state()
{
    return game_.state.mainWindow;
}

QString Form1::ActiveGameTag() const
{
    return game_.state.mainWindow.activeGameTag();
}

void Form1::showStateInTags()
{
    const MainWindowState& s = state();
    options_->showStateInTags();
    left_->showLevelRunning(s.levelRunning);
    startWindow_->showStateInTags(s);
    // Only a second copy changes the setup timer's tag; otherwise the tag is left as it is.
    if (s.secondCopy)
        timerSetupz_->tag = QStringLiteral("Loading Twice");
}

void Form1::addValues()
{
    // Publishes an integer value with an optional setter. Text that does not parse as an integer
    // makes the setter return false and leaves the value as it was.
    auto number = [this](const char* name, std::function<qint64()> get,
                         std::function<void(qint64)> set = {}) {
        ModelValues::Setter setter;
        if (set) {
            setter = [set](const QString& text) {
                qint64 v;
                if (!ModelValues::parseInteger(text, v))
                    return false;
                set(v);
                return true;
            };
        }
        values_.add(
            QString::fromLatin1(name), [get]() -> std::optional<QString> { return QString::number(get()); },
            setter);
    };
    // Parsed values are narrowed to quint8 here, so setting "300" stores 300 mod 256 = 44.
    number(
        "SetupTick", [this] { return SetupTick; }, [this](qint64 v) { SetupTick = quint8(v); });
    number(
        "ScreenWidthPx", [this] { return state().screenWidthPx; },
        [this](qint64 v) { state().screenWidthPx = int(v); });
    number(
        "ScreenHeightPx", [this] { return state().screenHeightPx; },
        [this](qint64 v) { state().screenHeightPx = int(v); });
    number(
        "HoverBox", [this] { return HoverBox; }, [this](qint64 v) { HoverBox = quint8(v); });
    values_.add(QStringLiteral("ActiveGameTag"),
                [this]() -> std::optional<QString> { return ActiveGameTag(); });
}

void Form1::playEffect(const QString& name)
{
    game_.sound().playEffect(name);
}

bool Form1::noticeLineWide() const
{
    // The line counts as wide when it is more than 10000 twips across.
    return frame_->infoLine()->twWidth() > 10000;
}

void Form1::ShowNotice(NoticeScheme scheme, const QString& shortText, const QString& infoText)
{
    notice_->show(scheme, shortText, infoText);
}

void Form1::unload()
{
    timerSetupz_->stop();
    hurry_->disarm();
    // Every panel is told in build order, after the timer and catcher can no longer fire.
    for (const auto& p : panels_)
        p->windowUnloading();
    values_.clear();
    // Begin with PUZZLE chosen closes the main board to open the puzzle board.
    if (game_.state.QuitFlag != QLatin1String("QuitAll")) {
        Form2* about = game_.window<Form2>();
        // Only an open Form2 whose marker is "PuzzlePlaying" is switched; otherwise nothing
        // follows the unload.
        if (about && about->switchMarker() == QLatin1String("PuzzlePlaying"))
            about->PuzzAndFlipSwitch();
    }
}

} // namespace tz
