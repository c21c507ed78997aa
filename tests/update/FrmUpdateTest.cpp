// The update window's own work: where it opens over a board, what its smiley, close picture and
// download-folder line ask of the game, and the download panel's lines in their places.
#include "update/FrmUpdate.h"
#include "platform/Texts.h"
#include "platform/ui/Stage.h"
#include "update/core/ScriptedNetwork.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// The fixture supplies a virtual clock, a scripted network, update memory, a temporary directory
// as the game's folder and a stage. Every URL or folder the window opens is recorded in opened,
// and each close request adds to closes.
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
    qint16 language = English;
    std::unique_ptr<FrmUpdate> window;

    void SetUp() override { make(true); }
    // The window of a build with or without the download.
    void make(bool downloads)
    {
        UpdateSite site{QUrl(QStringLiteral("https://u.test")), QStringLiteral("/v"),
                        QStringLiteral("https://maker.test/")};
        site.packagePath = QStringLiteral("/tazzlepack_{version}.deb");
        site.downloads = downloads;
        site.releasePage = QStringLiteral("https://maker.test/{version}");
        // The old window is destroyed before the new one is built on the same stage and network.
        window.reset();
        // The URL opener and the folder opener both record what they were given and report
        // success. The language is read through a callback, so the tests can change it between
        // windows.
        UpdateHost host{clock,
                        net,
                        memory,
                        site,
                        QStringLiteral("6.90"),
                        folder.path(),
                        [this] { return language; },
                        [] { return QString(); },
                        [this](const QString& url) {
                            opened << url;
                            return true;
                        },
                        [this](const QString& folder) {
                            opened << folder;
                            return true;
                        },
                        nullptr,
                        [this] { ++closes; }};
        window = std::make_unique<FrmUpdate>(stage, std::move(host));
    }
};

// Each case gives a board area, then the window's expected place and size and its panel's place.
// When the area is too small, the window keeps its panel's size of 4800 by 3370, with the panel at
// 0, 0.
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
        // Each case is traced by its area's width.
        SCOPED_TRACE(c.area.width);
        window->open(c.area);
        EXPECT_EQ(window->twLeft(), c.left);
        EXPECT_EQ(window->twTop(), c.top);
        EXPECT_EQ(window->twWidth(), c.width);
        EXPECT_EQ(window->twHeight(), c.height);
        EXPECT_EQ(window->FrameUpdate->twLeft(), c.panelLeft);
        EXPECT_EQ(window->FrameUpdate->twTop(), c.panelTop);
    }
    // With no board, the window opens at its panel's size.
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
    // 3000 ms plus the answer delay covers the check's wait and the scripted answer, so the result
    // is shown.
    clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    ASSERT_TRUE(window->LabelX6->shown());
    EXPECT_EQ(window->ImgSmily->toolTip(), QStringLiteral("more software here"));
    window->ImgSmily->onClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://maker.test/")});

    window->ImgCloseWndw->onClick();
    EXPECT_EQ(closes, 1);
}

TEST_F(FrmUpdateTest, AfterADownloadItsLineShowsTheFolder)
{
    window->open(std::nullopt);
    net.command(QStringLiteral("answer page PackVer=7.0<br>"));
    window->LblUpdater->onClick();
    clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    // After a newer version is found, the second click starts the download.
    window->LblUpdater->onClick();
    ASSERT_TRUE(window->FrameDownLoad->shown());
    EXPECT_FALSE(window->LblShowFolder->shown());
    // The script sends all five of five bytes and then completes the download.
    net.command(QStringLiteral("receive 5 5"));
    net.command(QStringLiteral("complete"));
    ASSERT_TRUE(window->LblShowFolder->shown());
    EXPECT_EQ(window->LblShowFolder->caption(), QStringLiteral("Show it in the file manager"));
    EXPECT_EQ(window->LblShowFolder->cursor().shape(), Qt::PointingHandCursor);
    window->LblShowFolder->onClick();
    // The folder shown is "updates" under the game's folder.
    EXPECT_EQ(opened, QStringList{QDir(folder.path()).filePath(QStringLiteral("updates"))});

    // The panel's lines and bars stand one under the other, inside the panel.
    int bottom = 0;
    for (const Control* c :
         std::initializer_list<const Control*>{window->LabelEtat1, window->LabelEtat2, window->LblShowFolder,
                                               window->ProgressBar, window->sbStatus[0]}) {
        SCOPED_TRACE(c->name().toStdString());
        EXPECT_GE(c->twTop(), bottom);
        bottom = c->twTop() + c->twHeight();
    }
    EXPECT_LE(bottom, window->FrameDownLoad->twHeight());
}

TEST_F(FrmUpdateTest, WithoutTheDownloadTheButtonShowsWhatTheNewVersionBrings)
{
    for (const qint16 lang : {English, French}) {
        language = lang;
        // Each language starts with fresh memory and a window built without the download.
        memory = {};
        make(false);
        window->open(std::nullopt);
        net.command(QStringLiteral("answer page PackVer=7.0<br>"));
        window->LblUpdater->onClick();
        clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
        EXPECT_EQ(window->LblUpdater->caption(),
                  lang == English ? QStringLiteral("What's new") : QStringLiteral("Nouveautés"));
        QString room;
        // room is read as the caption's spare width inside the button. A negative value means the
        // caption overlaps the button's sides.
        ASSERT_TRUE(window->LblUpdater->readProperty(QStringLiteral("room"), room));
        EXPECT_GE(room.toInt(), 0) << "the caption keeps clear of the button's sides";
        EXPECT_TRUE(window->LabelX2->shown());
        window->LblUpdater->onClick();
        // takeLast removes the URL, so the next language's check sees only its own.
        EXPECT_EQ(opened.takeLast(), QStringLiteral("https://maker.test/7.0"));
        EXPECT_FALSE(window->FrameDownLoad->shown());
    }
}

} // namespace
} // namespace tz

// The offscreen platform lets widgets be made without a display. It must be set before
// QApplication is created.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
