// The puzzle board's windows, played through the real windows on the virtual clock (the
// scenario runner's game): opening the picture chooser with its 42 thumbnails (the window made and
// opened over the board), and the board switch from the main board's Begin to the puzzle board on
// show, without the stage timers that follow.
#include "ScenarioRunner.h"
#include "media/PictureFileView.h"
#include "platform/Files.h"
#include "puzzle/Frm2PuzzPix.h"

#include <QBuffer>
#include <QImage>

#include "BenchScript.h"
#include <QApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

void run(tz::ScenarioRunner& runner, std::initializer_list<const char*> lines)
{
    tz::bench::runOrAbort(runner, lines);
}

// The main board with PUZZLE chosen and a name typed: Begin switches to the puzzle board.
void toMainBoardReadyForPuzzle(tz::ScenarioRunner& runner)
{
    run(runner, {"click Form1.LblPlayPuzz", "choose Form1.Combo1 1", "type Form1.TxtNamePlyr Ann"});
}

void started(tz::ScenarioRunner& runner)
{
    run(runner,
        {"screen 1024 768", "start", "advance 15000", "click Form1.Option1Agree", "click Form1.LblLtsPlay"});
}

void BM_OpenChooser(benchmark::State& state)
{
    QString sink;
    QTextStream out(&sink);
    tz::ScenarioRunner runner(out);
    started(runner);
    toMainBoardReadyForPuzzle(runner);
    run(runner, {"click Form1.LblBegin", "advance 10500"});
    tz::Game& game = *runner.game();
    for (auto _ : state) {
        auto* chooser = qobject_cast<tz::Frm2PuzzPix*>(game.load(QStringLiteral("Frm2PuzzPix")));
        chooser->openChooser();
        benchmark::DoNotOptimize(chooser->Imgsm1[42]->picture().width());
        state.PauseTiming();
        game.unload(QStringLiteral("Frm2PuzzPix"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChooser)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SwitchToPuzzleBoard(benchmark::State& state)
{
    QString sink;
    QTextStream out(&sink);
    tz::ScenarioRunner runner(out);
    started(runner);
    for (auto _ : state) {
        state.PauseTiming();
        toMainBoardReadyForPuzzle(runner);
        state.ResumeTiming();
        // Begin: the main board closes, the switch shows the splash and loads the puzzle board,
        // which shows itself small; its stage timers take over from here.
        run(runner, {"click Form1.LblBegin"});
        state.PauseTiming();
        if (!runner.game()->isLoaded(QStringLiteral("FormPuzzBoard")) ||
            runner.game()->window(QStringLiteral("FormPuzzBoard"))->isHidden())
            std::abort();
        // Back to the main board: the board opens, then its close countdown hands back.
        run(runner, {"advance 10500", "click FormPuzzBoard.ImgCloseWndw", "advance 7000", "advance 15000"});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchToPuzzleBoard)->Unit(benchmark::kMillisecond)->Iterations(15);

// A 24-megapixel photograph of the player's, decoded at the size a puzzle on a 1024 x 768 screen
// plays it (the whole of it would take 96 MB as pixels).
void BM_DecodeLargePhotoAtPlayedSize(benchmark::State& state)
{
    QByteArray jpeg;
    {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
        }
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPG", 85);
    }
    tz::ScriptedFiles files;
    files.addFile(QStringLiteral("/home/player/photo.jpg"), jpeg);
    tz::PictureFileView view(files);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QImage shown = view.decode(QStringLiteral("/home/player/photo.jpg"), QSize(800, 533));
        bytes = shown.sizeInBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["decoded_MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(BM_DecodeLargePhotoAtPlayedSize)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
