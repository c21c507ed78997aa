// The faint picture option through the real windows: off for a fresh player, remembered between
// runs in the settings file, and drawn on the play surface in the picture's place, under the pieces.
#include "PuzzleScripts.h"
#include "ScenarioRunner.h"
#include "media/ItemStore.h"
#include "platform/UserSettings.h"
#include "puzzle/FormPuzzShapes.h"
#include "puzzle/core/HintPicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// A settings folder of the test's own: what it remembers never reaches the other tests.
struct FaintPictureOption : ::testing::Test {
    QTemporaryDir config;
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
};

// One run of the game, from the start to the idle puzzle board.
struct GameRun {
    QString log;
    QTextStream out{&log};
    ScenarioRunner runner{out};
    explicit GameRun(const QStringList& more = {})
    {
        EXPECT_EQ(runner.run(puzzle_scripts::ToThePuzzleBoard + QStringList{"advance 10500"} + more), 0)
            << qPrintable(log);
    }
    QString value(const char* name) const
    {
        return runner.game()->values().get(QString::fromLatin1(name)).value_or(QStringLiteral("?"));
    }
};

QByteArray settingsFile()
{
    QFile f(UserSettings::file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(FaintPictureOption, IsOffForAFreshPlayerAndRememberedBetweenRuns)
{
    {
        GameRun first;
        EXPECT_EQ(first.value("FaintPicture"), QStringLiteral("0"));
        ASSERT_EQ(first.runner.run({"expect FormPuzzBoard.chkFaintPicture.value = false",
                                    "click FormPuzzBoard.chkFaintPicture",
                                    "expect FormPuzzBoard.chkFaintPicture.value = true"}),
                  0)
            << qPrintable(first.log);
        EXPECT_EQ(first.value("FaintPicture"), QStringLiteral("-1"));
        EXPECT_TRUE(settingsFile().contains("faintPicture=on")) << settingsFile().constData();
    }
    {
        // The next run starts with it on, and a click takes it off for the run after.
        GameRun second;
        EXPECT_EQ(second.value("FaintPicture"), QStringLiteral("-1"));
        ASSERT_EQ(second.runner.run({"expect FormPuzzBoard.chkFaintPicture.value = true",
                                     "click FormPuzzBoard.chkFaintPicture"}),
                  0)
            << qPrintable(second.log);
        EXPECT_FALSE(UserSettings::faintPicture());
    }
    GameRun third;
    EXPECT_EQ(third.value("FaintPicture"), QStringLiteral("0"));
}

TEST_F(FaintPictureOption, ShowsThePictureFaintlyInItsPlaceUnderThePieces)
{
    GameRun run(puzzle_scripts::DealtJigSawOfPicture5.mid(1));
    auto* surface = run.runner.game()->window<FormPuzzShapes>();
    ASSERT_NE(surface, nullptr);
    PieceCanvas* canvas = surface->PicturePzzBrd;
    ASSERT_TRUE(canvas->hasPuzzle());
    const QImage off = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(run.runner.run({"click FormPuzzBoard.chkFaintPicture"}), 0) << qPrintable(run.log);
    EXPECT_TRUE(canvas->faintPicture()) << "the surface follows the option at once";
    const QImage on = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = on.devicePixelRatio();
    ASSERT_EQ(dpr, 2.0);

    // The picture's place (the frame's inside) in the canvas's pixels, and the faint image as the
    // device draws it there.
    const PuzzleLayout& layout = canvas->puzzle()->layout();
    const QRect place(layout.origin, layout.picture);
    const auto bytes = ItemStore::load(QStringLiteral("XPUZZ5"));
    ASSERT_TRUE(bytes);
    const QSize device = layout.picture * 2;
    const QImage expected = faintPicture(QImage::fromData(*bytes)
                                             .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                             .convertToFormat(QImage::Format_RGB32),
                                         device);
    int inPlace = 0, changed = 0, outside = 0;
    for (int y = 3; y < canvas->height() - 3; y += 7)
        for (int x = 3; x < canvas->width() - 3; x += 7) {
            bool covered = false;
            for (int i = 0; i < canvas->model()->count() && !covered; ++i)
                covered = canvas->pieceRectPx(i).contains(x, y);
            const QPoint d = (QPointF(x, y) * dpr).toPoint();
            if (covered)
                continue;
            if (place.adjusted(3, 3, -3, -3).contains(x, y)) {
                ++inPlace;
                ASSERT_EQ(on.pixel(d), expected.pixel(d - place.topLeft() * 2)) << x << "," << y;
                changed += on.pixel(d) != off.pixel(d);
            } else if (!place.adjusted(-4, -4, 4, 4).contains(x, y)) {
                ++outside;
                ASSERT_EQ(on.pixel(d), off.pixel(d)) << "beyond the frame the back shows as before";
            }
        }
    EXPECT_GT(inPlace, 500);
    EXPECT_GT(changed, inPlace * 95 / 100) << "the back showed there before";
    EXPECT_GT(outside, 500);

    // Taken off, the back shows again.
    ASSERT_EQ(run.runner.run({"click FormPuzzBoard.chkFaintPicture"}), 0) << qPrintable(run.log);
    EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), off);
}

} // namespace
} // namespace tz
