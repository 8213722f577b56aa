#pragma once

#include <vector>

namespace quelt::soundgen {

// Orders 0 to 5 of the module start the six tunes: menu, three levels, congratulations, map.
enum class Tune { Menu = 0, Level1, Level2, Level3, Congrats, Map };
constexpr int kTuneCount = 6;

// The game's music: one extended module whose order N starts tune N. A tune is several sections,
// each at an order of its own (orders 6 and up hold the sections after the first), and loops
// back to its own start.
std::vector<unsigned char> make_music();

}  // namespace quelt::soundgen
