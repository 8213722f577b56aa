#pragma once

#include <vector>

namespace quelt::soundgen {

// Orders 0 to 5 of the module start the six tunes: menu, three levels, congratulations, map.
enum class Tune { Menu = 0, Level1, Level2, Level3, Congrats, Map };
constexpr int kTuneCount = 6;

// The game's music: one extended module whose order N is tune N, each looping on itself.
std::vector<unsigned char> make_music();

}  // namespace quelt::soundgen
