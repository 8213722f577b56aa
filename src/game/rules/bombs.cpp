/*
 * Settles how many bombs a new board gets, from one random draw and the carried count, and lists
 * the cells a blast can reach.
 */
#include "game/rules/bombs.h"

#include <algorithm>
#include <cmath>

namespace quelt::game {

int draw_level_bombs(const std::optional<double>& factor, movie::RandomSource& random) {
  if (!factor || !(*factor > 0)) return 0;
  // The cap keeps the cast to int in range, and rounding up leaves at least one value to draw
  // from: a factor of 0.004 gives 0.4, so draw(1).
  const double range = std::min(100 * *factor, 1e9);
  const int r = random.draw(static_cast<int>(std::ceil(range)));
  if (r < 10) return 3;
  if (r < 40) return 2;
  if (r < 100) return 1;
  return 0;
}

int bombs_to_place(const LevelParams& params, int drawn) {
  if (params.all_bombs) return params.carried_bombs + drawn;
  return std::min(kMaxCarriedBombs, params.carried_bombs + drawn);
}

int neighbourhood(const Board& board, Cell centre, Cell (&out)[8]) {
  int count = 0;
  for (int di = -1; di <= 1; ++di)
    for (int dj = -1; dj <= 1; ++dj) {
      const int i = centre.col + di, j = centre.row + dj;
      if ((di || dj) && board.on_board(i, j)) out[count++] = {i, j};
    }
  return count;
}

}  // namespace quelt::game
