#pragma once
// A beam search over logic positions: the board as ten columns of bits, the queue as bits.

#include <cstdint>
#include <vector>

#include "logic/solution.h"

namespace quelt::logic_solver {

struct SearchResult {
  std::vector<logic::Move> moves;  // empty when nothing was found
  long expanded = 0;
};

// Searches level `level` keeping the `width` most promising positions at every depth. With
// `every_rotation` each of the first six queue entries may be shot, not only the nearest of
// each colour. Positions are ranked by the shots their lines still need when built one by one,
// then by the bugs not yet on their tiles; a `weight` above 0 mixes the two instead, as weight *
// shots + bugs. Positions that look equally good are ranked by a hash seeded with `seed`, so
// different seeds explore differently.
SearchResult beam_search(int level, int width, int max_depth, bool every_rotation, int weight, uint64_t seed);

}  // namespace quelt::logic_solver
