#pragma once
// The two board operations that follow every clearing: gravity compacts each column downwards,
// the refill puts a new plain bug into every empty cell. Both note what moved, for the picture.

#include <array>

#include "game/rules/board.h"
#include "platform/movie/random.h"

namespace quelt::game {

// Per cell, after gravity: the row its bug fell from (-1: it did not fall); after the refill:
// whether its bug is new.
struct Motion {
  std::array<std::array<int, Board::kMax>, Board::kMax> from_row;
  std::array<std::array<bool, Board::kMax>, Board::kMax> fresh;
  void clear();
  bool operator==(const Motion&) const = default;
};

// Passes from the bottom up, column by column, until a pass moves nothing. True if a bug moved.
bool gravity(Board& board, Motion& motion);

// Every empty cell, column by column and top to bottom, gets a plain bug of a drawn colour and
// rotation. True if there was an empty cell.
bool refill(Board& board, Motion& motion, movie::RandomSource& random);

}  // namespace quelt::game
