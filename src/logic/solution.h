#pragma once
// A recorded way through a level: each move is some presses of the rotation key followed by one
// shot. Written as words such as "T3" (top, column 3) or "2L7" (rotate twice, then left, row 7).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/line.h"

namespace quelt::logic {

struct Move {
  int rotations = 0;
  board::Side side = board::Side::top;
  int line = 0;
  bool operator==(const Move&) const = default;
};

// nullopt when the text is not a list of such words.
std::optional<std::vector<Move>> parse_solution(std::string_view text);
std::string format_solution(const std::vector<Move>& moves);

// The shortest solution found for the level by our solver, and its number of shots.
std::string_view best_solution(int level);
int par(int level);

}  // namespace quelt::logic
