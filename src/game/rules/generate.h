#pragma once
// A level's starting board: one of four fixed patterns without groups, its colours permuted and
// the board turned by one of six symmetries, then the level's bombs and restored webs.

#include <array>

#include "game/rules/board.h"
#include "platform/movie/random.h"

namespace quelt::game {

// The four starting patterns, matrix[m][a][b], colours 1 to 8.
extern const int matrix[4][6][6];

// The colour permutation `bswap`: entry 0 stays 0, entries 1 to 8 shuffled by 160 swaps.
std::array<int, 9> make_bswap(movie::RandomSource& random);

// The pattern cell that symmetry t (0 to 5) puts on cell [i][j].
Cell pattern_cell(int t, int i, int j);

// A full 6 x 6 board: pattern, `bswap`, symmetry and rotations, then `bombs` bombs on distinct
// bugs and `webs` full webs (restored without a cue). Asking for more bombs or webs than there
// are bugs to carry them places as many as fit.
void generate(Board& board, movie::RandomSource& random, int bombs, int webs);

// A drawn rotation: 0, 90, 180 or 270.
inline int draw_rotation(movie::RandomSource& random) { return 90 * random.draw(4); }

}  // namespace quelt::game
