// Entry of the sound family of the generator: the effects and the tunes, made side by side.
#include "../Catalogue.h"
#include "../Generators.h"
#include "Effects.h"
#include "Tunes.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <thread>

namespace tzgen
{

void makeSounds(Catalogue& cat)
{
    QElapsedTimer clock;
    clock.start();
    const std::clock_t cpu = std::clock(); // all threads: only ours run now
    std::thread effects([&cat] { makeEffects(cat); });
    makeTunes(cat);
    effects.join();
    std::printf("tz_assetgen: effects and tunes made in %lld ms (%ld ms of processor time)\n",
                static_cast<long long>(clock.elapsed()), long((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC));
}

} // namespace tzgen
