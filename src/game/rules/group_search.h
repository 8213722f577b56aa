#pragma once
// The group search (`check_balls` without clearing): four-way connected bugs of one colour class,
// universal bugs joining every group they touch and never starting one. It changes nothing on
// the board; its working marks live here and are rebuilt by every search.

#include <array>
#include <cstdint>

#include "game/rules/board.h"

namespace quelt::game {

class GroupSearch {
 public:
  // The number of bugs in groups of three or more, a universal bug counted once for each group
  // it belongs to.
  int check_balls(const Board& board);

  // The marks of the last search.
  int r(int i, int j) const { return r_[i + 1][j + 1]; }          // longest group through the bug
  bool seed(int i, int j) const { return seed_[i + 1][j + 1]; }   // `_bomb`: it becomes a bomb
  int morph(int i, int j) const { return morph_[i + 1][j + 1]; }  // a universal seed's colour

 private:
  // The grids carry a border of one cell that holds nothing, so that a neighbour is looked at
  // without asking whether it lies on the board; [i + 1][j + 1] is the board's cell [i][j].
  static constexpr int kSide = Board::kMax + 2;
  template <class T>
  using Grid = std::array<std::array<T, kSide>, kSide>;

  // Whether the bug at padded [i][j] joins the group of colour c now: a bug of that colour, or
  // a universal bug, not yet taken for c.
  bool joins(int i, int j, int c) const {
    return (class_[i][j] == c || class_[i][j] == code::universal) && !(taken_[i][j] & (1u << c));
  }
  void visit(int i, int j, int c);
  void load(const Board& board);
  int mark_group(int c);

  Grid<int8_t> class_;    // the bug's colour class; -1 for an empty cell, the border and class 0
  Grid<uint16_t> taken_;  // bit c: taken by a group of colour c (a plain bug only for its own)
  Grid<uint8_t> r_, morph_;
  Grid<bool> seed_;
  std::array<Cell, std::size_t{4} * Board::kMax * Board::kMax> group_;  // padded cells
  int size_ = 0;
};

}  // namespace quelt::game
