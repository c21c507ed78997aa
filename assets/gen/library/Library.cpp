// The scenery items and the windows' image library: every group is an independent job, and two worker
// threads share the jobs so that the family keeps within its share of the build's time.
#include "../Catalogue.h"
#include "../Generators.h"
#include "Parts.h"

#include <QElapsedTimer>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace tzgen
{

void makeLibrary(Catalogue& cat)
{
    // Longest jobs first, so that the two workers end close together.
    using Job = void (*)(Catalogue&);
    static const Job jobs[] = {
        addNature,      addMeenies,       addSmilies,     addBoardFrames,  addPanelPictures,
        addBoxFaces,    addBackdropTiles, addButtonFaces, addBars,         addButtonPictures,
        addTurnedTubes, addTubes,         addBoardBacks,  addCloseButtons,
    };
    QElapsedTimer clock;
    clock.start();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < std::size(jobs); i = next++)
            jobs[i](cat);
    };
    std::thread helper(work);
    work();
    helper.join();
    std::printf("tz_assetgen: scenery and image library made in %lld ms\n",
                static_cast<long long>(clock.elapsed()));
}

} // namespace tzgen
