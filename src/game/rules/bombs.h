#pragma once
// Bombs: how many a new board gets, and the blast of one that explodes. A bomb set off by a
// clearing step has blast level `det` 2; each bomb it sets off has one more, up to 5.

#include <optional>

#include "game/rules/board.h"
#include "game/rules/level_params.h"
#include "platform/movie/random.h"

namespace quelt::game {

inline constexpr int kBlastFrames = 15;
inline constexpr int kMaxDet = 5;
// Bombs a level's board gets at most, its own and the carried ones, but on a new game's first level.
inline constexpr int kMaxCarriedBombs = 2;

// The bombs a level's factor K adds: r drawn from 0 <= r < 100 K; r < 10 gives 3, r < 40 gives
// 2, r < 100 gives 1, else none. No factor, no bombs (and no draw).
int draw_level_bombs(const std::optional<double>& factor, movie::RandomSource& random);

// The bombs the new board gets: all the drawn ones on a new game's first level, otherwise the
// carried ones plus the drawn ones, at most 2.
int bombs_to_place(const LevelParams& params, int drawn);

// A running blast.
struct Blast {
  Cell cell;
  int det = 2;    // its blast level
  int frame = 0;  // frames since it went off; it acts on its neighbours at 15
  bool operator==(const Blast&) const = default;
};

// The cells of a 3 x 3 neighbourhood on the board, the centre left out, in the order a blast
// reaches them: column offsets -1, 0, 1, and within each row offsets -1, 0, 1. Returns the count.
int neighbourhood(const Board& board, Cell centre, Cell (&out)[8]);

}  // namespace quelt::game
