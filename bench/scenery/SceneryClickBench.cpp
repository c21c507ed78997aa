// A Sceneries click on a 12 x 12 board, played through the real windows on the virtual clock (the
// scenario runner's game), from the click to the end of its chain: the window and "Sceneries"
// enabled again and the backdrop repainted. Beside it, the time the same chain takes at the
// drawing jobs' literal cadence, one step per 3-second retry tick.
#include "ScenarioRunner.h"
#include "app/Game.h"
#include "platform/ui/Form.h"
#include "scenery/MainScenery.h"

#include "BenchScript.h"
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

void run(tz::ScenarioRunner& runner, std::initializer_list<const char*> lines)
{
    tz::bench::runOrAbort(runner, lines);
}

void BM_SceneriesClick12x12(benchmark::State& state)
{
    QString sink;
    QTextStream out(&sink);
    tz::ScenarioRunner runner(out);
    // Level 10 in EASY: 12 x 12 boxes dealt on a 1920 x 1080 screen, the backdrop behind.
    run(runner,
        {"screen 1920 1080", "start", "advance 15000", "click Form1.Option1Agree", "click Form1.LblLtsPlay",
         "advance 2000", "type Form1.TxtNamePlyr Ada", "click Form1.LblPlayTazzle", "choose Form1.Combo1 9",
         "click Form1.LblBegin", "expect BoxCount.value = 144", "expect Form3.visible = true"});
    tz::MainScenery& scenery = tz::MainScenery::of(*runner.game());
    int steps = 0, clicks = 0;
    for (auto _ : state) {
        const int before = scenery.jobs().stepsServed();
        run(runner, {"click Form1.LblSetColor"});
        state.PauseTiming();
        // The chain ended within the click: nothing waits for the retry timer.
        run(runner, {"expect Form1.LblSetColor.enabled = true", "expect Form1.enabled = true",
                     "expect PendingJobCount.value = 0"});
        steps += scenery.jobs().stepsServed() - before;
        ++clicks;
        state.ResumeTiming();
    }
    state.counters["engine_steps"] = double(steps) / clicks;
    state.counters["literal_cadence_ms"] = 3000.0 * steps / clicks;
}
BENCHMARK(BM_SceneriesClick12x12)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
