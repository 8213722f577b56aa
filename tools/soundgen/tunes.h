#pragma once

#include <vector>

#include "soundgen/composer.h"

namespace quelt::soundgen {

// The six tunes, in the order of the module: menu, level 1, level 2, level 3, congratulations, map.
std::vector<Score> tunes();

}  // namespace quelt::soundgen
