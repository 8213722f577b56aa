/*
 * Turns recorded solutions into moves and back, and looks up the one kept for a level. The strings
 * are compiled in, and par() parses its level's string anew on each call to count the shots.
 */
#include "logic/solution.h"

#include <algorithm>
#include <array>

#include "logic/levels.h"

namespace quelt::logic {

namespace {
constexpr std::string_view kSides = "LRTB";  // in the order of board::Side

// Kept beside this file, written by tools/logic_solver.
constexpr std::array<std::string_view, kLevels> kBest = {
#include "logic/solutions.inc"
};
}  // namespace

std::optional<std::vector<Move>> parse_solution(std::string_view text) {
  std::vector<Move> moves;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    Move m;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      m.rotations = m.rotations * 10 + (text[i++] - '0');
      // Checking after each digit also keeps a long run of digits from overflowing the int.
      if (m.rotations > 5) return std::nullopt;  // six presses are no press at all
    }
    if (i + 1 >= text.size()) return std::nullopt;
    const size_t s = kSides.find(text[i]);
    if (s == std::string_view::npos) return std::nullopt;
    m.side = static_cast<board::Side>(s);
    const char d = text[i + 1];
    if (d < '0' || d > '9') return std::nullopt;
    m.line = d - '0';
    i += 2;
    // Words need a space between them: "T3 L4" is read, "T3L4" is refused.
    if (i < text.size() && text[i] != ' ') return std::nullopt;
    moves.push_back(m);
  }
  return moves;
}

std::string format_solution(const std::vector<Move>& moves) {
  std::string out;
  for (const Move& m : moves) {
    if (!out.empty()) out += ' ';
    if (m.rotations) out += std::to_string(m.rotations);
    out += kSides[static_cast<size_t>(m.side)];
    out += static_cast<char>('0' + m.line);
  }
  return out;
}

// Levels out of range use the nearest one: 0 gives the first level's solution.
std::string_view best_solution(int level) { return kBest[static_cast<size_t>(std::clamp(level, 1, kLevels) - 1)]; }

int par(int level) {
  const auto moves = parse_solution(best_solution(level));
  return moves ? static_cast<int>(moves->size()) : 0;
}

}  // namespace quelt::logic
