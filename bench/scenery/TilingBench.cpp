// How long tiling takes: a 30 x 18 board back over a 1920 x 1080 backdrop, and a 420 x 18 tube
// tile over the boxes frame of the large layout.
#include "platform/Tiling.h"

#include <benchmark/benchmark.h>

namespace
{
QImage tileOf(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, 90));
    return img;
}

void tileOver(benchmark::State& state, QSize dest, QSize source)
{
    const QImage src = tileOf(source.width(), source.height());
    QImage out(dest, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        tz::tile(out, src);
        benchmark::DoNotOptimize(out.constBits());
    }
}
} // namespace

BENCHMARK_CAPTURE(tileOver, backdrop_1920x1080, QSize(1920, 1080), QSize(30, 18))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tileOver, boxes_frame_385x385, QSize(385, 385), QSize(420, 18))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
