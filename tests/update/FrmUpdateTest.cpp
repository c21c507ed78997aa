// The update window's own work: where it opens over a board, and what its smiley and close picture
// ask of the game.
#include "update/FrmUpdate.h"
#include "platform/Texts.h"
#include "platform/ui/Stage.h"
#include "update/core/ScriptedNetwork.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

class FrmUpdateTest : public ::testing::Test
{
  protected:
    VirtualClock clock;
    ScriptedNetwork net{clock};
    UpdateMemory memory;
    QTemporaryDir folder;
    Stage stage;
    QStringList opened;
    int closes = 0;
    std::unique_ptr<FrmUpdate> window;

    void SetUp() override
    {
        UpdateHost host{clock,
                        net,
                        memory,
                        UpdateSite{QUrl(QStringLiteral("https://u.test")), QStringLiteral("/v"),
                                   QStringLiteral("https://maker.test/")},
                        QStringLiteral("6.90"),
                        folder.path(),
                        [] { return English; },
                        [] { return QString(); },
                        [this](const QString& url) { opened << url; },
                        nullptr,
                        [this] { ++closes; }};
        window = std::make_unique<FrmUpdate>(stage, std::move(host));
    }
};

TEST_F(FrmUpdateTest, OpensOverTheBoxesButNeverSmallerThanItsPanel)
{
    const struct {
        FrmUpdate::BoardArea area;
        int left, top, width, height, panelLeft, panelTop;
    } cases[] = {
        {{15, 2660, 2970, 150, 5775, 5775}, 3305, 3110, 5735, 5775, 467, 1202},
        {{0, 0, 100, 200, 3000, 2000}, 420, 500, 4800, 3370, 0, 0},
        {{1000, 500, 200, 100, 4840, 3370}, 1520, 900, 4800, 3370, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.width);
        window->open(c.area);
        EXPECT_EQ(window->twLeft(), c.left);
        EXPECT_EQ(window->twTop(), c.top);
        EXPECT_EQ(window->twWidth(), c.width);
        EXPECT_EQ(window->twHeight(), c.height);
        EXPECT_EQ(window->FrameUpdate->twLeft(), c.panelLeft);
        EXPECT_EQ(window->FrameUpdate->twTop(), c.panelTop);
    }
    window->open(std::nullopt);
    EXPECT_EQ(window->twWidth(), 4800);
    EXPECT_EQ(window->twHeight(), 3370);
}

TEST_F(FrmUpdateTest, TheSmileyOpensTheMakersPageOnlyWithItsHint)
{
    window->open(std::nullopt);
    window->ImgSmily->onClick();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(window->ImgSmily->toolTip().isEmpty());

    // After a download this run, a check shows the hint.
    memory.ConnectionState = QStringLiteral("gotNewVersion");
    net.command(QStringLiteral("answer page PackVer=7.0<br>"));
    window->LblUpdater->onClick();
    clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    ASSERT_TRUE(window->LabelX6->shown());
    EXPECT_EQ(window->ImgSmily->toolTip(), QStringLiteral("more software here"));
    window->ImgSmily->onClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://maker.test/")});

    window->ImgCloseWndw->onClick();
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace tz

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
