// The scenery items and the windows' image library.
#include "../Catalogue.h"
#include "../Generators.h"

namespace tzgen {

void makeLibrary(Catalogue&) {}

}  // namespace tzgen
