// Puzzle figures. Jigsaw cutting of 100 pieces from an 800 x 700 picture, the game's cut beside the
// literal pixel-by-pixel one (the ratio of the two is the figure to read); and one drag step with
// 100 jigsaw pieces on the surface: the model's move alone, and with the repaint of the area it
// touched (background, then every piece over it in stacking order).
#include "LiteralJigsaw.h"
#include "puzzle/core/JigsawCut.h"
#include "puzzle/core/PuzzleCanvas.h"
#include "puzzle/core/PuzzleDeal.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace
{

using namespace tz;

// A smooth picture with some texture, like a photograph.
QImage photo(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(int(127 + 120 * std::sin(x * 0.013 + y * 0.007)), (x * 7 + y * 3) % 256,
                           int(127 + 120 * std::cos(y * 0.021)));
    }
    return img;
}

const QImage& picture()
{
    static const QImage p = photo({800, 700});
    return p;
}

void JigsawCut100(benchmark::State& state)
{
    for (auto _ : state) {
        JigsawCut cut = cutJigsaw(picture(), {10, 10});
        benchmark::DoNotOptimize(cut.pieces.data());
    }
}
BENCHMARK(JigsawCut100)->Unit(benchmark::kMillisecond);

// The steps of the game's cut: the cut lines alone, and the lines with every region filled.
void JigsawCutLines100(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(drawCutLines(picture().size(), {10, 10}).constBits());
}
BENCHMARK(JigsawCutLines100)->Unit(benchmark::kMillisecond);

void JigsawRegions100(benchmark::State& state)
{
    for (auto _ : state) {
        QImage work = drawCutLines(picture().size(), {10, 10});
        for (int k = 1; k <= 100; ++k)
            fillRegion(work, regionSeed(k, work.size(), {10, 10}), keyColour(k, 100));
        benchmark::DoNotOptimize(work.constBits());
    }
}
BENCHMARK(JigsawRegions100)->Unit(benchmark::kMillisecond);

void JigsawCut100Literal(benchmark::State& state)
{
    for (auto _ : state) {
        JigsawCut cut = test::literalCut(picture(), {10, 10});
        benchmark::DoNotOptimize(cut.pieces.data());
    }
}
BENCHMARK(JigsawCut100Literal)->Unit(benchmark::kMillisecond);

// 100 jigsaw pieces dealt over a 1920 x 1080 surface, one of them grabbed.
struct Surface {
    JigsawCut cut = cutJigsaw(picture(), {10, 10});
    PuzzleCanvas canvas{DragRules::JigSaw, QSize(1920, 1080)};
    std::vector<QImage> sprites;
    QImage back{1920, 1080, QImage::Format_RGB32};
    QImage screen{1920, 1080, QImage::Format_RGB32};
    int grabbed = -1;

    Surface()
    {
        back.fill(qRgb(40, 60, 90));
        SeededRandom random(1);
        std::vector<QSize> sizes;
        for (const JigsawPiece& p : cut.pieces)
            sizes.push_back(p.size);
        const std::vector<QPoint> at = dealPieces(sizes, back.size(), random);
        for (size_t i = 0; i < cut.pieces.size(); ++i) {
            canvas.add(at[i], cut.pieces[i].size, cut.pieces[i].home, cut.pieces[i].mask);
            sprites.push_back(pieceSprite(cut.pieces[i]));
        }
        // Grab the piece lying lowest in the stack, so every step has pieces above it to redraw.
        const int first = canvas.stacking().front();
        const JigsawPiece& p = cut.pieces[size_t(first)];
        for (int y = 0; y < p.size.height() && grabbed < 0; ++y)
            for (int x = 0; x < p.size.width() && grabbed < 0; ++x)
                if (p.inside({x, y}))
                    grabbed = canvas.press(canvas.piece(first).position + QPoint(x, y));
    }

    void repaint(QRect area)
    {
        QPainter painter(&screen);
        painter.setClipRect(area);
        painter.drawImage(area.topLeft(), back, area);
        for (int i : canvas.stacking())
            if (canvas.piece(i).rect().intersects(area))
                painter.drawImage(canvas.piece(i).position, sprites[size_t(i)]);
    }
};

// One drag step after another over a 400 x 300 sweep, with or without the repaint.
void dragSteps(benchmark::State& state, bool repaint)
{
    Surface s;
    const QPoint start = s.canvas.piece(s.grabbed).position;
    int step = 0;
    for (auto _ : state) {
        const QRect dirty = s.canvas.move(start + QPoint(step % 400, step % 300), true);
        if (repaint)
            s.repaint(dirty);
        benchmark::DoNotOptimize(dirty);
        ++step;
    }
}

void DragStep100(benchmark::State& state)
{
    dragSteps(state, false);
}
BENCHMARK(DragStep100)->Unit(benchmark::kMicrosecond);

void DragStep100WithRepaint(benchmark::State& state)
{
    dragSteps(state, true);
}
BENCHMARK(DragStep100WithRepaint)->Unit(benchmark::kMicrosecond);

void PressOnTopPiece100(benchmark::State& state)
{
    Surface s;
    const QPoint at = s.canvas.piece(s.canvas.stacking().front()).position + QPoint(40, 40);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.canvas.pieceAt(at));
}
BENCHMARK(PressOnTopPiece100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
