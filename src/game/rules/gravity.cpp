/*
 * Drops bugs into the gaps below them and fills what stays empty, recording both in one `Motion`.
 * `gravity` clears that record and `refill` adds to it, so gravity has to come first.
 */
#include "game/rules/gravity.h"

#include "game/rules/generate.h"

namespace quelt::game {

void Motion::clear() {
  for (auto& column : from_row) column.fill(-1);
  for (auto& column : fresh) column.fill(false);
}

bool gravity(Board& board, Motion& motion) {
  motion.clear();
  const int n = board.size();
  bool any = false;
  // A bug falls one row a pass, so a column with several gaps needs several passes.
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 0; i < n; ++i)
      for (int j = n - 2; j >= 0; --j) {
        if (board.at(i, j).empty() || !board.at(i, j + 1).empty()) continue;
        board.at(i, j + 1) = board.at(i, j);
        board.at(i, j) = Bug{};
        // The first fall notes the starting row and later ones carry it along: a bug falling from
        // row 0 to row 4 still records 0.
        motion.from_row[i][j + 1] = motion.from_row[i][j] < 0 ? j : motion.from_row[i][j];
        motion.from_row[i][j] = -1;
        moved = any = true;
      }
  }
  return any;
}

bool refill(Board& board, Motion& motion, movie::RandomSource& random) {
  const int n = board.size();
  bool any = false;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      Bug& b = board.at(i, j);
      if (!b.empty()) continue;
      b = Bug{};
      b.code = 1 + random.draw(COLORS_COUNT);
      b.rotation = draw_rotation(random);
      motion.fresh[i][j] = any = true;
    }
  return any;
}

}  // namespace quelt::game
