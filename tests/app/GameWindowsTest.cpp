// The window registry of the game: windows load by name, unload in the quit-all order, and their
// loaded flags read as model values.
#include "app/Game.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace tz;

namespace
{

// A window that writes its load and unload handlers to a shared log; its unload handler notes
// whether the game already sees it as unloaded.
class LoggingWindow : public Form
{
  public:
    LoggingWindow(Game& game, const QString& name, QStringList& log)
        : Form(game.stage(), name), game_(game), log_(log)
    {
    }
    void load() override { log_ << "load " + name(); }
    void unload() override
    {
        log_ << QStringLiteral("unload %1 (%2)").arg(name(), game_.isLoaded(name()) ? "loaded" : "gone");
    }

  private:
    Game& game_;
    QStringList& log_;
};

struct GameWindows : ::testing::Test {
    VirtualClock clock;
    SeededRandom random{1};
    ScriptedAsk ask;
    QStringList log;
    int endedWith = -99;
    Game game{clock, random, ask, [] { return nullptr; }, [this](int code) { endedWith = code; }};

    WindowKind kind(const char* name, const char* flag, int quitOrder)
    {
        const QString n = QString::fromLatin1(name);
        return {n, QString::fromLatin1(flag), quitOrder,
                [this, n](Game& g) -> Form* { return new LoggingWindow(g, n, log); }};
    }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

TEST_F(GameWindows, AWindowLoadsOnceByNameAndItsFlagFollows)
{
    ASSERT_TRUE(game.registerWindow(kind("Form1", "MainBoardLoaded", 70)));
    EXPECT_EQ(game.value("MainBoardLoaded"), "0");
    Form* first = game.load("Form1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game.load("Form1"), first);
    EXPECT_EQ(log, QStringList{"load Form1"});
    EXPECT_EQ(game.value("MainBoardLoaded"), "-1");
    EXPECT_FALSE(game.setValue("MainBoardLoaded", "0")); // the registry is the only truth

    game.unload("Form1");
    EXPECT_EQ(game.value("MainBoardLoaded"), "0");
    EXPECT_EQ(log.last(), "unload Form1 (gone)");
    settle();
    // A window can be loaded again after it went (the main board after the puzzle board).
    EXPECT_NE(game.load("Form1"), nullptr);
    EXPECT_EQ(log.count("load Form1"), 2);
}

TEST_F(GameWindows, UnknownAndDoubleRegistrationsAreRefused)
{
    EXPECT_EQ(game.load("frmUpdate"), nullptr);
    EXPECT_FALSE(game.isLoaded("frmUpdate"));
    game.unload("frmUpdate"); // nothing to do, nothing breaks
    ASSERT_TRUE(game.registerWindow(kind("Form3", "BackdropLoaded", 80)));
    EXPECT_FALSE(game.registerWindow(kind("Form3", "OtherFlag", 10)));
    // Two windows cannot share a loaded flag.
    EXPECT_FALSE(game.registerWindow(kind("Other", "BackdropLoaded", 10)));
    EXPECT_FALSE(game.isRegistered("Other"));
    EXPECT_FALSE(game.registerWindow({"NoFactory", {}, 10, nullptr}));
}

TEST_F(GameWindows, QuitAllClosesLoadedWindowsInItsOrderAndKeepsTheAboutPanelForLast)
{
    // Registered in another order than they close.
    for (const WindowKind& k :
         {kind("Form3", "BackdropLoaded", 80), kind("Form2", "", WindowKind::NotInQuitOrder),
          kind("Form1", "MainBoardLoaded", 70), kind("frmRotate", "RotateLoaded", 10),
          kind("FrmPeriod", "LibraryLoaded", 50), kind("frmUpdate", "UpdateLoaded", 60)})
        ASSERT_TRUE(game.registerWindow(k));
    game.start(); // loads Form2
    for (const char* name : {"Form1", "Form3", "FrmPeriod", "frmRotate"})
        game.load(name);
    log.clear();

    game.quitAllWindows();
    EXPECT_EQ(game.state.QuitFlag, "QuitAll");
    EXPECT_EQ(log, (QStringList{"unload frmRotate (gone)", "unload FrmPeriod (gone)", "unload Form1 (gone)",
                                "unload Form3 (gone)", "unload Form2 (gone)"}));
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(game.running());
    for (const char* flag :
         {"MainBoardLoaded", "LibraryLoaded", "BackdropLoaded", "RotateLoaded", "UpdateLoaded"})
        EXPECT_EQ(game.value(flag), "0") << flag;
}

#include "app/Form1.h"
#include "app/ShellParts.h"
#include "media/audio/GameSound.h"
#include "platform/ui/Label.h"

namespace
{

// A panel another part adds to the main window: one caption of its own, and a log of the moments
// it heard.
class NotePanel : public WindowPanel
{
  public:
    NotePanel(Form& window, QStringList& heard) : heard_(heard)
    {
        note = new Label(window.control("FrameBoxes"), QStringLiteral("LblNote"));
    }
    void windowLoaded() override { heard_ << "loaded"; }
    void applyLanguage(qint16 lang) override
    {
        note->setCaption(lang == 0 ? "note" : "mot");
        heard_ << QStringLiteral("language %1").arg(lang);
    }
    void playPressed() override { heard_ << "play"; }
    void windowUnloading() override { heard_ << "unloading"; }
    Label* note;

  private:
    QStringList& heard_;
};

struct ShellWindows : ::testing::Test {
    VirtualClock clock;
    SeededRandom random{1};
    ScriptedAsk ask;
    QStringList heard;
    Game game{clock, random, ask, [this] { return createGameSoundBoard(random, clock); }, [](int) {}};
};

} // namespace

TEST_F(ShellWindows, APanelJoinsTheMainWindowWithoutItsClassKnowingIt)
{
    installShell(game);
    game.registerPanel("Form1", [this](Game&, Form& w) { return std::make_unique<NotePanel>(w, heard); });
    game.start();
    auto* board = game.window<Form1>();
    ASSERT_NE(board, nullptr);
    auto* note = board->windowPanel<NotePanel>();
    ASSERT_NE(note, nullptr);
    // Its control is the window's like any other: scripts and the language pass reach it by name.
    EXPECT_EQ(board->control("LblNote"), note->note);
    EXPECT_EQ(note->note->caption(), "note");
    EXPECT_EQ(heard, (QStringList{"language 0", "loaded"}));

    game.unload("Form1");
    EXPECT_EQ(heard.last(), "unloading");
    EXPECT_FALSE(game.value("EndCountdown").has_value()); // the window's values went with it
    EXPECT_EQ(game.value("MainBoardLoaded"), "0");
}

#include "app/core/Captions.h"
#include "scores/core/ScoreTexts.h"

TEST_F(ShellWindows, EveryTextOfTheLanguagePassNamesAControlThatExists)
{
    installGameParts(game);
    game.start();
    for (const CaptionText& t : fixedCaptions()) {
        Form* window = game.window(QString::fromLatin1(t.window));
        ASSERT_NE(window, nullptr) << t.window;
        EXPECT_NE(window->control(QString::fromLatin1(t.control)), nullptr) << t.window << "." << t.control;
    }
    // The rules panel and the score board are the about window's.
    Form* about = game.window("Form2");
    for (const auto* table : {&rulesTexts(), &scoreBoardTexts()}) {
        for (const PanelText& t : *table)
            EXPECT_NE(about->control(QString::fromLatin1(t.control)), nullptr) << "Form2." << t.control;
    }
}
