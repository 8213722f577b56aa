#pragma once
// The nine puzzles of the logic game: a colour pair and a target pattern each.

#include <array>
#include <string_view>

namespace quelt::logic {

constexpr int kLevels = 9;
constexpr int kSize = 10;

struct LevelDef {
  std::array<int, 2> colors;                 // colour of value 0 (the board at the start), of value 1 (the queue)
  std::array<std::string_view, kSize> rows;  // row 0 at the top, each from column 0 to 9
};

// The level 1..9; anything else is clamped into that range.
const LevelDef& level_def(int level);

// The target value, 0 or 1, of column i, row j.
int target(const LevelDef& def, int i, int j);

}  // namespace quelt::logic
