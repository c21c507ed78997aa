// Entry of the picture family of the generator.
#include "../Catalogue.h"
#include "../Generators.h"

namespace tzgen {

void makePictures(Catalogue&) {}

}  // namespace tzgen
