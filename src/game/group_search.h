#pragma once
// The group search (`check_balls` without clearing): four-way connected bugs of one colour class,
// universal bugs joining every group they touch and never starting one. It changes nothing on
// the board; its working marks live here and are rebuilt by every search.

#include <array>
#include <cstdint>

#include "game/board.h"

namespace quelt::game {

class GroupSearch {
 public:
  // The number of bugs in groups of three or more, a universal bug counted once for each group
  // it belongs to.
  int check_balls(const Board& board);

  // The marks of the last search.
  int r(int i, int j) const { return r_[i][j]; }            // longest group through the bug
  bool seed(int i, int j) const { return seed_[i][j]; }     // `_bomb`: it becomes a bomb
  int morph(int i, int j) const { return morph_[i][j]; }    // a universal seed's colour

 private:
  void visit(const Board& board, int i, int j, int c);

  using Grid8 = std::array<std::array<uint8_t, Board::kMax>, Board::kMax>;
  Grid8 visited_;  // the bug's own colour taken by a group
  std::array<std::array<uint16_t, Board::kMax>, Board::kMax> universal_;  // colours taken, bit c
  Grid8 r_, morph_;
  std::array<std::array<bool, Board::kMax>, Board::kMax> seed_;
  std::array<Cell, 4 * Board::kMax * Board::kMax> group_;
  int size_ = 0;
};

}  // namespace quelt::game
