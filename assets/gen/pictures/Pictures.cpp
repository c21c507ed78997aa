// Entry of the picture families of the generator: the puzzle photographs with their thumbnails, and
// the scenery items with the windows' image library.
#include "../Catalogue.h"
#include "../Generators.h"

namespace tzgen
{

void makePictures(Catalogue& cat, Workers workers)
{
    makePhotos(cat, workers);
    makeLibrary(cat, workers);
}

} // namespace tzgen
