// Finds a short solution for every logic level and prints them as the lines of
// src/logic/solutions.inc. Usage: logic_solver [WIDTH...] (beam widths to try, default 2000 20000).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "beam.h"
#include "logic/board.h"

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
}  // namespace

int main(int argc, char** argv) {
  std::vector<int> widths;
  for (int i = 1; i < argc; ++i) widths.push_back(std::atoi(argv[i]));
  if (widths.empty()) widths = {2000, 20000};
  std::printf("// Level 1 to 9, one string each: written by tools/logic_solver.\n");
  const auto all_start = std::chrono::steady_clock::now();
  for (int level = 1; level <= logic::kLevels; ++level) {
    std::vector<logic::Move> best;
    for (int w : widths) {
      const auto t0 = std::chrono::steady_clock::now();
      const logic_solver::SearchResult r = logic_solver::beam_search(level, w, 400);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const bool ok = !r.moves.empty() && replays(level, r.moves);
      std::fprintf(stderr, "level %d width %d: %zu shots%s, %.1f s\n", level, w, r.moves.size(),
                   ok ? "" : " (not a solution)", s);
      if (ok && (best.empty() || r.moves.size() < best.size())) best = r.moves;
    }
    std::printf("\"%s\",\n", logic::format_solution(best).c_str());
  }
  std::fprintf(stderr, "all levels: %.1f s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - all_start).count());
  return 0;
}
