#pragma once

#include <vector>

#include "soundgen/composer.h"

namespace quelt::soundgen {

// The six tunes, in the order of the module: menu, level 1, level 2, level 3, congratulations, map;
// each its sections in the order they play.
std::vector<std::vector<Score>> tunes();

}  // namespace quelt::soundgen
