// The scenery items and the windows' image library: every group is an independent job, and two
// worker threads (unless told otherwise) share the jobs so that the family keeps within its share
// of the build's time.
#include "../Catalogue.h"
#include "../Generators.h"
#include "../Parallel.h"
#include "Parts.h"

#include <QElapsedTimer>
#include <cstdio>

namespace tzgen
{

void makeLibrary(Catalogue& cat, Workers workers)
{
    // Longest jobs first, so that the workers end close together.
    using Job = void (*)(Catalogue&);
    static const Job jobs[] = {
        addNature,      addMeenies,       addSmilies,     addBoardFrames,  addPanelPictures,
        addBoxFaces,    addBackdropTiles, addButtonFaces, addBars,         addButtonPictures,
        addTurnedTubes, addTubes,         addBoardBacks,  addCloseButtons,
    };
    QElapsedTimer clock;
    clock.start();
    runJobs(workers.count > 0 ? workers.count : 2, std::size(jobs), [&](std::size_t i) { jobs[i](cat); });
    std::printf("tz_assetgen: scenery and image library made in %lld ms\n",
                static_cast<long long>(clock.elapsed()));
}

} // namespace tzgen
