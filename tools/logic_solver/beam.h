#pragma once
// A beam search over logic positions: the board as ten columns of bits, the queue as bits.

#include <vector>

#include "logic/solution.h"

namespace quelt::logic_solver {

struct SearchResult {
  std::vector<logic::Move> moves;  // empty when nothing was found
  long expanded = 0;
};

// Searches level `level` keeping the `width` most promising positions at every depth.
SearchResult beam_search(int level, int width, int max_depth);

}  // namespace quelt::logic_solver
