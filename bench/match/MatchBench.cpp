// Match board figures on a 12 x 12 board, played through the real windows as the scenario runner
// plays them (offscreen, virtual clock): a click on a face-down box, rules and repaint together;
// and Begin, dealing and laying out the 144 boxes, repaint included. The stage is repainted at
// once inside each timed step, so the figure holds the painting the player waits for.
#include "ScenarioRunner.h"
#include "app/Form1.h"
#include "match/ui/MatchBoardPanel.h"
#include "platform/ui/Stage.h"

#include "BenchScript.h"
#include <QApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

using namespace tz;

struct Board {
    QString log;
    QTextStream out{&log};
    ScenarioRunner runner{out};
    MatchBoardPanel* panel = nullptr;

    void run(const QString& line) { tz::bench::runOrAbort(runner, line); }
    Board()
    {
        for (const char* line : {"screen 1280 1024", "start", "advance 15000", "click Form1.Option1Agree",
                                 "click Form1.LblLtsPlay", "advance 2000", "type Form1.TxtNamePlyr Bench",
                                 "click Form1.LblPlayTazzle", "choose Form1.Combo1 9"})
            run(QString::fromLatin1(line));
        panel = runner.game()->window<Form1>()->windowPanel<MatchBoardPanel>();
    }
    // Ends the level if one runs and begins a new one.
    void begin()
    {
        if (panel->session().state.running)
            run(QStringLiteral("click Form1.LblQuit"));
        run(QStringLiteral("click Form1.LblPlayTazzle"));
        run(QStringLiteral("click Form1.LblBegin"));
    }
    // Paints what the step left to paint, as the event loop would before the next event.
    void paint() { QCoreApplication::processEvents(); }
};

Board& board()
{
    static Board b;
    return b;
}

void BeginLevel10(benchmark::State& state)
{
    Board& b = board();
    for (auto _ : state) {
        state.PauseTiming();
        if (b.panel->session().state.running)
            b.run(QStringLiteral("click Form1.LblQuit"));
        b.run(QStringLiteral("click Form1.LblPlayTazzle"));
        state.ResumeTiming();
        b.run(QStringLiteral("click Form1.LblBegin"));
        b.paint();
    }
    if (b.panel->session().state.board.boxCount != 144)
        state.SkipWithError("not a 12 x 12 board");
}
BENCHMARK(BeginLevel10)->Unit(benchmark::kMillisecond);

void ClickBox12x12(benchmark::State& state)
{
    Board& b = board();
    b.begin();
    int next = 1;
    for (auto _ : state) {
        // A fresh level before the board runs out of face-down boxes.
        if (next > 140) {
            state.PauseTiming();
            b.begin();
            next = 1;
            state.ResumeTiming();
        }
        b.run(QStringLiteral("click Form1.ImgFlip(%1)").arg(next++));
        b.paint();
    }
    if (b.panel->session().state.board.boxCount != 144)
        state.SkipWithError("not a 12 x 12 board");
}
BENCHMARK(ClickBox12x12)->Unit(benchmark::kMillisecond);

} // namespace
