// The play surface's drag step, as the player feels it: one mouse move of a grabbed jigsaw piece
// with 100 pieces dealt on a 1920 x 1080 screen, the repaint it asks for included (offscreen).
#include "PuzzleScripts.h"
#include "ScenarioRunner.h"
#include "puzzle/FormPuzzShapes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace
{

const QStringList HundredPieceJigsaw =
    tz::puzzle_scripts::toThePuzzleBoard(1920, 1080, 7) + tz::puzzle_scripts::DealtJigSawOfPicture5;

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Counts the paints the canvas gets, so the figure is known to include them.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void DragStepWithRepaint100(benchmark::State& state)
{
    QString log;
    QTextStream out(&log);
    tz::ScenarioRunner runner(out);
    if (runner.run(HundredPieceJigsaw) != 0) {
        state.SkipWithError(qPrintable(log));
        return;
    }
    auto* surface = runner.game()->window<tz::FormPuzzShapes>();
    tz::PieceCanvas* canvas = surface->PicturePzzBrd;
    if (canvas->model()->count() != 100) {
        state.SkipWithError("not 100 pieces");
        return;
    }
    QCoreApplication::processEvents();
    // The topmost piece, grabbed in its middle, moved to and fro by a few pixels a step.
    const int top = canvas->model()->stacking().back();
    const QPoint grab = canvas->partPoint(QStringLiteral("Picture1(%1)").arg(top + 1));
    send(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        const QPoint at = grab + QPoint((step % 20) * 3, (step % 7) * 2);
        ++step;
        send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    state.counters["paints_per_step"] = double(counter.paints) / std::max(1, step);
    canvas->removeEventFilter(&counter);
    send(canvas, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(DragStepWithRepaint100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
