// Finds a short solution for every logic level and prints them as the lines of
// src/logic/solutions.inc. Usage: logic_solver [WIDTH [SEEDS [LEVELS]]] (default 2000, 2, all).
// Each level is searched with that beam width and each seed under a few rankings (see beam.h),
// and the shortest solution is kept. LEVELS is a list of digits such as 368; the other levels
// print an empty line.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "beam.h"
#include "logic/board.h"
#include "platform/files/standard_output.h"

namespace {
using namespace quelt;

// Replays the moves on the game's own rules, so nothing is written that the game would refuse.
bool replays(int level, const std::vector<logic::Move>& moves) {
  logic::LogicBoard b;
  b.start(level);
  for (const logic::Move& m : moves) {
    for (int r = 0; r < m.rotations; ++r) b.rotate();
    b.shoot(m.side, m.line);
  }
  return b.check_matrix();
}

// The fewest shots found for the level over every seed and ranking of the search, or none; each
// search is reported on standard error.
std::vector<logic::Move> best_solution(int level, int width, int seeds) {
  // The rankings: the line estimate first, nearest entries or every entry; then mixed ones.
  struct Ranking {
    bool every;
    int weight;
  };
  constexpr Ranking kRankings[] = {{false, 0}, {true, 0}, {false, 2}, {false, 3}, {false, 4}};
  std::vector<logic::Move> best;
  for (int seed = 1; seed <= seeds; ++seed)
    for (const Ranking& k : kRankings) {
      const auto t0 = std::chrono::steady_clock::now();
      const logic_solver::SearchResult r =
          logic_solver::beam_search(level, width, 400, k.every, k.weight, static_cast<uint64_t>(seed));
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const bool ok = !r.moves.empty() && replays(level, r.moves);
      std::fprintf(stderr, "level %d seed %d%s weight %d: %zu shots%s, %.1f s, %ld positions\n", level, seed,
                   k.every ? " every entry" : "", k.weight, r.moves.size(), ok ? "" : " (not a solution)", s,
                   r.expanded);
      if (ok && (best.empty() || r.moves.size() < best.size())) best = r.moves;
    }
  return best;
}
}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const int seeds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
  const std::string levels = argc > 3 ? argv[3] : "123456789";
  std::printf("// Level 1 to 9, one string each: written by tools/logic_solver.\n");
  const auto all_start = std::chrono::steady_clock::now();
  for (int level = 1; level <= logic::kLevels; ++level) {
    if (levels.find(static_cast<char>('0' + level)) == std::string::npos) {
      std::printf("\"\",\n");
      continue;
    }
    std::printf("\"%s\",\n", logic::format_solution(best_solution(level, width, seeds)).c_str());
  }
  std::fprintf(stderr, "all levels: %.1f s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - all_start).count());
  return quelt::files::close_standard_output(0, "logic_solver");
}
