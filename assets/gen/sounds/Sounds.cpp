// Entry of the sound family of the generator.
#include "../Catalogue.h"
#include "../Generators.h"

namespace tzgen {

void makeSounds(Catalogue&) {}

}  // namespace tzgen
