/*
 * Answers questions about the board by scanning its cells afresh on each call, so writes through
 * at leave no count to update.
 */
#include "game/rules/board.h"

namespace quelt::game {

bool Board::locked(Aim a) const {
  for (int k = 0; k < n_; ++k)
    if (in_line(a, k).webbed()) return true;
  return false;
}

int Board::webbed_count() const {
  int count = 0;
  for (int i = 0; i < n_; ++i)
    for (int j = 0; j < n_; ++j) count += at(i, j).webbed();
  return count;
}

int Board::bomb_count() const {
  int count = 0;
  for (int i = 0; i < n_; ++i)
    for (int j = 0; j < n_; ++j) count += at(i, j).code > 20;
  return count;
}

bool Board::full() const {
  for (int i = 0; i < n_; ++i)
    for (int j = 0; j < n_; ++j)
      if (at(i, j).empty()) return false;
  return true;
}

void Board::clear() {
  // Covers the whole array, since comparing two boards reads the cells beyond n_ too.
  for (auto& column : balls_)
    for (Bug& b : column) b = Bug{};
}

}  // namespace quelt::game
