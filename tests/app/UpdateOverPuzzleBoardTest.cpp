// The update window opened from the puzzle board's about panel: over the play surface while that is
// on show (which then waits, disabled, until the window closes), else over the board's play frame;
// closing gives both boards the mouse again; the smiley is one of the library's small pictures.
#include "app/Game.h"
#include "app/UpdateWindow.h"
#include "platform/ScreenInfo.h"
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "update/FrmUpdate.h"
#include "update/core/ScriptedNetwork.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tz;

namespace
{

// The puzzle board as the update window sees it: a window with its play frame.
class BoardStandIn : public Form
{
  public:
    BoardStandIn(Game& game) : Form(game.stage(), QStringLiteral("FormPuzzBoard"))
    {
        FrameBoxes = new Panel(this, QStringLiteral("FrameBoxes"));
    }
    Panel* FrameBoxes;
};

struct UpdateOverPuzzleBoard : ::testing::Test {
    VirtualClock clock;
    SeededRandom random{3};
    ScriptedAsk ask;
    ScriptedNetwork net{clock};
    Game game{clock, random, ask, [] { return nullptr; }, [](int) {}};
    BoardStandIn* board = nullptr;

    UpdateOverPuzzleBoard()
    {
        ScreenInfo::setOverride(QSize(1024, 768));
        game.setNetwork(&net);
        installUpdateWindow(game);
        game.registerWindow({"FormPuzzBoard", "", 30, [](Game& g) -> Form* { return new BoardStandIn(g); }});
        game.registerWindow({"FormPuzzShapes", "", 20,
                             [](Game& g) -> Form* { return new Form(g.stage(), "FormPuzzShapes"); }});
        board = static_cast<BoardStandIn*>(game.load("FormPuzzBoard"));
        board->setTwGeometry(600, 400, 12320, 8980);
        board->FrameBoxes->setTwGeometry(3140, 420, 8075, 8075);
        board->show();
    }
    ~UpdateOverPuzzleBoard() override
    {
        game.unload("frmUpdate");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScreenInfo::setOverride({});
    }
    FrmUpdate* update() { return game.window<FrmUpdate>(); }
    void close() { update()->ImgCloseWndw->onClick(); }
};

TEST_F(UpdateOverPuzzleBoard, OverTheShownPlaySurfaceWhichWaitsUntilTheWindowCloses)
{
    Form* surface = game.load("FormPuzzShapes");
    surface->setTwGeometry(1500, 300, 12000, 9000);
    surface->show();
    board->setEnabled(false); // as the about panel's link leaves it
    openUpdateWindow(game);
    ASSERT_NE(update(), nullptr);
    EXPECT_EQ(update()->twWidth(), 4800);
    EXPECT_EQ(update()->twHeight(), 3370);
    EXPECT_EQ(update()->twLeft(), 1500 + (12000 - 4800) / 2);
    EXPECT_EQ(update()->twTop(), 300 + (9000 - 3370) / 2);
    EXPECT_FALSE(surface->isEnabled());

    close();
    EXPECT_FALSE(game.isLoaded("frmUpdate"));
    EXPECT_TRUE(surface->isEnabled());
    EXPECT_TRUE(board->isEnabled());
}

TEST_F(UpdateOverPuzzleBoard, WithoutAPlaySurfaceOverTheBoardsPlayFrame)
{
    openUpdateWindow(game);
    ASSERT_NE(update(), nullptr);
    EXPECT_EQ(update()->twLeft(), 600 + 3140 + 320);
    EXPECT_EQ(update()->twTop(), 400 + 420 + 300);
    EXPECT_EQ(update()->twWidth(), 8075 - 40);
}

TEST_F(UpdateOverPuzzleBoard, AHiddenSurfaceBesideANarrowBoardLeavesTheWindowCentred)
{
    game.load("FormPuzzShapes")->hide();
    board->setTwWidth(3500);
    openUpdateWindow(game);
    ASSERT_NE(update(), nullptr);
    EXPECT_EQ(update()->twLeft(), (1024 * 15 - 4800) / 2);
    EXPECT_EQ(update()->twTop(), (768 * 15 - 3370) / 2);
    // The surface was not disabled, so closing leaves it as it was.
    EXPECT_TRUE(game.window("FormPuzzShapes")->isEnabled());
}

TEST_F(UpdateOverPuzzleBoard, TheSmileyIsOneOfTheLibrarysSmallPicturesNeverTheBoardsButton)
{
    auto* choice = new Image(board, QStringLiteral("ImgBtnChoice"));
    ASSERT_TRUE(choice->setLibraryPicture(QStringLiteral("ImgWhtbig")));
    openUpdateWindow(game);
    ASSERT_NE(update(), nullptr);
    // A button face without a caption at the panel's foot read as a button that did nothing.
    const QString smiley = update()->ImgSmily->pictureName();
    EXPECT_NE(smiley, choice->pictureName());
    EXPECT_TRUE(smiley.startsWith(QStringLiteral("ImgHRA(")) ||
                smiley.startsWith(QStringLiteral("ImgHRABL(")))
        << qPrintable(smiley);
}

} // namespace
