// The puzzle pictures and their thumbnails.
#include "../Catalogue.h"
#include "../Generators.h"

namespace tzgen {

void makePhotos(Catalogue&) {}

}  // namespace tzgen
