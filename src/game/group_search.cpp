/*
 * Finds groups by flooding from one coloured bug after another. The marks last for the whole
 * search, so a group is flooded once, from its first bug, and later starts inside it add nothing.
 * A universal bug is marked per colour, so it can join groups of several colours.
 */
#include "game/group_search.h"

#include <algorithm>

namespace quelt::game {

void GroupSearch::visit(const Board& board, int i, int j, int c) {
  if (!board.on_board(i, j)) return;
  const Bug& b = board.at(i, j);
  if (b.empty()) return;
  const int own = b.color();
  auto neighbours = [&] {
    // This order decides which bug comes fourth, and so where the bomb will stand.
    visit(board, i - 1, j, c);
    visit(board, i + 1, j, c);
    visit(board, i, j - 1, c);
    visit(board, i, j + 1, c);
  };
  if (own == c && !visited_[i][j]) {
    group_[size_++] = {i, j};
    visited_[i][j] = 1;
    neighbours();
  }
  if (own == code::universal && !(universal_[i][j] & (1u << c))) {
    group_[size_++] = {i, j};
    universal_[i][j] |= static_cast<uint16_t>(1u << c);
    neighbours();
  }
}

int GroupSearch::check_balls(const Board& board) {
  const int n = board.size();
  for (int i = 0; i < n; ++i) {
    visited_[i].fill(0);
    universal_[i].fill(0);
    r_[i].fill(0);
    morph_[i].fill(0);
    seed_[i].fill(false);
  }
  int result = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int c = board.at(i, j).color();
      if (board.at(i, j).empty() || c == code::universal || c == 0) continue;
      size_ = 0;
      visit(board, i, j, c);
      for (int k = 0; k < size_; ++k) {
        const Cell m = group_[k];
        r_[m.col][m.row] = static_cast<uint8_t>(std::max<int>(r_[m.col][m.row], size_));
        if (size_ > 2) ++result;
        const bool universal = board.at(m).color() == code::universal;
        if (k == 3) {
          seed_[m.col][m.row] = true;
          if (universal) morph_[m.col][m.row] = static_cast<uint8_t>(c);
        } else if (!universal) {
          // A universal bug is left alone here, as another colour's group may already have made it
          // a seed.
          seed_[m.col][m.row] = false;
        }
      }
    }
  return result;
}

}  // namespace quelt::game
