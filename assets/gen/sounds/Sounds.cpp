// Entry of the sound family of the generator: the effects and the tunes, made side by side.
#include "../Catalogue.h"
#include "../Generators.h"
#include "Effects.h"
#include "Tunes.h"

#include <QElapsedTimer>
#include <cstdio>
#include <thread>

namespace tzgen {

void makeSounds(Catalogue& cat)
{
    QElapsedTimer clock;
    clock.start();
    std::thread effects([&cat] { makeEffects(cat); });
    makeTunes(cat);
    effects.join();
    std::printf("tz_assetgen: effects and tunes made in %lld ms\n", static_cast<long long>(clock.elapsed()));
}

}  // namespace tzgen
