// The play surface's back: the surface deals once its board's scenery has painted the back, on the
// back that was painted, whenever it comes; never twice, never after the surface closed, and on a
// plain back when none comes at all.
#include "PuzzleScripts.h"
#include "ScenarioRunner.h"
#include "app/Game.h"
#include "platform/Tiling.h"
#include "platform/ui/Surface.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/FormPuzzShapes.h"

#include <QPointer>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// The board's scenery, holding the play surface's back until the test hands one over.
class HeldBack : public PuzzleBoardDressing
{
  public:
    struct Request {
        QSize pixels;
        std::function<void(const QImage&)> take;
    };
    std::vector<Request> requests;

    void dressBoard() override {}
    void prepareForPicture() override {}
    void drawTileFace() override {}
    void paintPlaySurface(QSize pixels, std::function<void(const QImage&)> take) override
    {
        requests.push_back({pixels, std::move(take)});
    }
};

using puzzle_scripts::FinishedJigSaw;
using puzzle_scripts::ToThePuzzleBoard;

// A picture larger than the board's play frame: every cut kind plays on the surface.
struct CutKindCase {
    const char* name;
    QStringList choice;
    const char* cutKind;
};

const CutKindCase CutKinds[] = {
    {"JigSaw",
     {"click FormPuzzBoard.LblBegin", "click Frm2PuzzPix.Imgsm1(5)", "click Frm2PuzzPix.chkJigSaw"},
     "JigSaw"},
    {"Mixer", {"click FormPuzzBoard.LblBegin", "click Frm2PuzzPix.Imgsm1(5)"}, "SquarePuzz"},
    {"Scrambler",
     {"click FormPuzzBoard.LblNamePlyr", "click FormPuzzBoard.LabelPSG", "click FormPuzzBoard.LblBegin",
      "click Frm2PuzzPix.Imgsm1(5)"},
     "Scrambler"},
};

void PrintTo(const CutKindCase& c, std::ostream* os)
{
    *os << c.name;
}

QImage paintedBack(QSize size, QColor colour)
{
    QImage back(size, QImage::Format_RGB32);
    back.fill(colour);
    return back;
}

// A run of the game with the held scenery.
struct Session {
    QString log;
    QTextStream out{&log};
    ScenarioRunner runner{out};
    HeldBack* held = nullptr;

    // Opens the puzzle board with the held scenery and chooses the picture of the case.
    void choose(const CutKindCase& c)
    {
        ASSERT_EQ(runner.run(ToThePuzzleBoard), 0) << qPrintable(log);
        auto dressing = std::make_unique<HeldBack>();
        held = dressing.get();
        runner.game()->parts().install(std::unique_ptr<PuzzleBoardDressing>(std::move(dressing)));
        ASSERT_EQ(runner.run(QStringList{"advance 10500"} + c.choice +
                             QStringList{"click Frm2PuzzPix.LblPickDone"}),
                  0)
            << qPrintable(log);
        ASSERT_EQ(value("CutKind"), QString::fromLatin1(c.cutKind));
        ASSERT_NE(surface(), nullptr);
        ASSERT_EQ(held->requests.size(), 1u);
    }
    void advance(int ms)
    {
        ASSERT_EQ(runner.run({QStringLiteral("advance %1").arg(ms)}), 0) << qPrintable(log);
    }
    QString value(const char* name) const
    {
        return runner.game()->values().get(QString::fromLatin1(name)).value_or(QStringLiteral("?"));
    }
    FormPuzzShapes* surface() const { return runner.game()->window<FormPuzzShapes>(); }
    int effects(const char* name) const
    {
        return int(value("Sounds").count(QStringLiteral("effect ") + QLatin1String(name)));
    }
};

struct SurfaceBack : ::testing::Test, Session {
};
struct EachCutKind : SurfaceBack, ::testing::WithParamInterface<CutKindCase> {
};

// The share of the canvas left free by the pieces that shows the colour, as the player sees it.
double freeAreaShowing(PieceCanvas& canvas, QColor colour)
{
    const QImage seen = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = seen.devicePixelRatio();
    int free = 0, showing = 0;
    for (int y = 2; y < canvas.height(); y += 9)
        for (int x = 2; x < canvas.width(); x += 9) {
            bool covered = false;
            for (int i = 0; i < canvas.model()->count() && !covered; ++i)
                covered = canvas.pieceRectPx(i).contains(x, y);
            if (covered)
                continue;
            ++free;
            showing += seen.pixelColor((QPointF(x, y) * dpr).toPoint()) == colour;
        }
    return free > 100 ? double(showing) / free : 0;
}

TEST_P(EachCutKind, DealsOnceOnTheBackTheSceneryPaintedWhenItComes)
{
    choose(GetParam());
    if (HasFatalFailure())
        return;
    FormPuzzShapes* s = surface();
    PieceCanvas* canvas = s->PicturePzzBrd;
    const QSize area = held->requests[0].pixels;
    EXPECT_EQ(area, canvas->size());

    // Shown beside the board, waiting for its back: nothing is dealt yet.
    const int before = effects("ZelFrmz");
    advance(1000);
    EXPECT_TRUE(s->waitingForBack());
    EXPECT_FALSE(canvas->hasPuzzle());
    EXPECT_EQ(effects("ZelFrmz"), before);

    const QColor green(12, 120, 60);
    const QImage painted = paintedBack(area, green);
    held->requests[0].take(painted);
    EXPECT_FALSE(s->waitingForBack());
    ASSERT_TRUE(canvas->hasPuzzle());
    EXPECT_TRUE(s->playing());
    EXPECT_EQ(effects("ZelFrmz"), before + 1) << "ready to play";
    EXPECT_EQ(canvas->back(), painted);
    if (GetParam().cutKind == QLatin1String("Scrambler"))
        EXPECT_EQ(s->FrameMasks->picture(), painted) << "the cells lie over the painted back";
    else
        EXPECT_GT(freeAreaShowing(*canvas, green), 0.9) << "between the pieces the player sees the back";

    // Another delivery deals nothing again.
    const PuzzleCanvas* dealt = canvas->model();
    held->requests[0].take(paintedBack(area, Qt::red));
    EXPECT_EQ(canvas->model(), dealt);
    EXPECT_EQ(canvas->back(), painted);
    EXPECT_EQ(effects("ZelFrmz"), before + 1);
}

INSTANTIATE_TEST_SUITE_P(PlaySurface, EachCutKind, ::testing::ValuesIn(CutKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceBack, ABackThatNeverComesLeavesAPlainBackThatTheLateOneReplaces)
{
    choose(CutKinds[0]);
    if (HasFatalFailure())
        return;
    FormPuzzShapes* s = surface();
    PieceCanvas* canvas = s->PicturePzzBrd;
    const QSize area = held->requests[0].pixels;
    const int before = effects("ZelFrmz");
    advance(FormPuzzShapes::BackWaitMs - 1);
    EXPECT_FALSE(canvas->hasPuzzle());
    advance(1);
    ASSERT_TRUE(canvas->hasPuzzle()) << "the game goes on without the scenery's back";
    EXPECT_TRUE(s->playing());
    EXPECT_EQ(canvas->back(), PuzzleBoardDressing::plainBack(area));

    // The painted back, late, goes under the pieces where they lie.
    const PuzzleCanvas* dealt = canvas->model();
    const QImage painted = paintedBack(area, QColor(90, 40, 140));
    held->requests[0].take(painted);
    EXPECT_EQ(canvas->model(), dealt);
    EXPECT_EQ(canvas->back(), painted);
    EXPECT_EQ(effects("ZelFrmz"), before + 1);
}

TEST_F(SurfaceBack, AClosedSurfaceIgnoresALateBack)
{
    // Closed by its own button (released at once) and by End (a late back before the window goes).
    for (const char* closing : {"button", "End"}) {
        SCOPED_TRACE(closing);
        Session run;
        run.choose(CutKinds[0]);
        if (HasFatalFailure())
            return;
        QPointer<FormPuzzShapes> s = run.surface();
        const QSize area = run.held->requests[0].pixels;
        const int before = run.effects("ZelFrmz");
        if (QLatin1String(closing) == QLatin1String("button"))
            ASSERT_EQ(run.runner.run({"click FormPuzzShapes.ImgCloseWndw"}), 0) << qPrintable(run.log);
        else
            run.runner.game()->window<FormPuzzBoard>()->LblJigQuit_Click();
        EXPECT_EQ(run.value("PuzzShapesLoaded"), QStringLiteral("0"));
        EXPECT_EQ(run.value("PuzzleRunning"), QStringLiteral("0")) << "the puzzle was cancelled";

        run.held->requests[0].take(paintedBack(area, Qt::darkGreen));
        if (s) {
            EXPECT_FALSE(s->PicturePzzBrd->hasPuzzle());
            EXPECT_FALSE(s->playing());
        }
        EXPECT_EQ(run.effects("ZelFrmz"), before) << "nothing was dealt";
        EXPECT_EQ(run.value("PuzzleRunning"), QStringLiteral("0"));
        // Nor does the plain back come after it.
        run.advance(FormPuzzShapes::BackWaitMs * 2);
        EXPECT_EQ(run.effects("ZelFrmz"), before);
    }
}

// With the game's own scenery: the board's back (or, when the back is the exit picture, its tube)
// tiled over the play area by the drawing job.
TEST(PlaySurfaceScenery, TheSurfaceDealsOnTheBoardsBackTiledByTheDrawingJob)
{
    struct Case {
        const char* draws; // Green, bar 1, button 2, face 1, tube 1, back; Begin's face
        const char* tiled; // the board surface whose pixels are tiled
        const char* tubeLayout;
    };
    for (const Case& c : {Case{"random 6 1 2 1 1 2 4", "picSource", ""},
                          Case{"random 6 1 2 1 1 6 4", "OPBsource", "Xtiled"}}) {
        SCOPED_TRACE(c.draws);
        Session run;
        ASSERT_EQ(run.runner.run(ToThePuzzleBoard + QStringList{"advance 3000", c.draws, "advance 7500"} +
                                 CutKinds[0].choice + QStringList{"click Frm2PuzzPix.LblPickDone"}),
                  0)
            << qPrintable(run.log);
        FormPuzzShapes* s = run.surface();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->PicturePzzBrd->hasPuzzle()) << "the job ran at once";
        const auto* board = run.runner.game()->window<FormPuzzBoard>();
        EXPECT_EQ(board->control(QStringLiteral("ImgTube2"))->tag, QLatin1String(c.tubeLayout));
        const auto* source = qobject_cast<const tz::Surface*>(board->control(QString::fromLatin1(c.tiled)));
        ASSERT_NE(source, nullptr);
        ASSERT_FALSE(source->pixels().isNull());
        QImage expected(s->PicturePzzBrd->size(), QImage::Format_RGB32);
        tile(expected, source->pixels());
        EXPECT_EQ(s->PicturePzzBrd->back().convertToFormat(QImage::Format_RGB32), expected);
    }
}

// A JigSaw played to the end: the surface stays over the finished picture. The board's options
// come in front of it, and a new scenery on the board dresses the surface too: its bar, title
// colour, exit picture, and the new back under the picture.
TEST(PlaySurfaceScenery, ASurfaceOverAFinishedPuzzleTakesTheBoardsNewScenery)
{
    Session run;
    ASSERT_EQ(run.runner.run(ToThePuzzleBoard + QStringList{"advance 10500"} + FinishedJigSaw +
                             QStringList{"advance 10000"}),
              0)
        << qPrintable(run.log);
    FormPuzzShapes* s = run.surface();
    ASSERT_NE(s, nullptr);
    PieceCanvas* canvas = s->PicturePzzBrd;
    ASSERT_TRUE(canvas->finished());
    const PuzzleCanvas* finished = canvas->model();

    // The options panel comes in front of the surface; "Scenes": Blue (7 of 36), bar 1, button 1,
    // face 1, tube 1, back 1 (BCKBLU1).
    ASSERT_EQ(run.runner.run({"click FormPuzzBoard.LblShowOptions", "random 7 1 1 1 1 1",
                              "click FormPuzzBoard.LblSetColor"}),
              0)
        << qPrintable(run.log);
    const auto* board = run.runner.game()->window<FormPuzzBoard>();
    ASSERT_EQ(board->ImgTop->pictureName(), QStringLiteral("ImgBarBlu1"));
    EXPECT_EQ(s->ImgTitleBar->pictureName(), QStringLiteral("ImgBarBlu1"));
    EXPECT_EQ(s->LblPeriodTtl->foreColor(), board->LblPeriodTtl->foreColor());
    EXPECT_EQ(s->ImgCloseWndw->pictureName(), board->ImgCloseWndw->pictureName());
    const auto* back = qobject_cast<const tz::Surface*>(board->control(QStringLiteral("picSource")));
    ASSERT_EQ(back->pictureName(), QStringLiteral("BCKBLU1"));
    QImage expected(canvas->size(), QImage::Format_RGB32);
    tile(expected, back->pixels());
    EXPECT_EQ(canvas->back().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(canvas->model(), finished) << "the finished puzzle stays as it is";
    EXPECT_TRUE(canvas->finished());
}

} // namespace
} // namespace tz
