#pragma once
// A pushed line on its way: every bug of the line moves one cell on from its entry while
// `progress` goes from 0 to 1.

#include "board/line.h"

namespace quelt::board {

// A push arrives in this many frames.
constexpr int kGlideFrames = 5;

// Where bug k of a gliding line stands at `progress`, in cells from the entry: the new bug
// (k = 0) comes in from 1.5 cells outside, every other from the cell behind it; k = n is the bug
// pushed off the far end.
constexpr double glide_place(int k, double progress) {
  const double back = 1 - progress;
  return k == 0 ? -1.5 * back : k - back;
}

struct Glide {
  bool active = false;
  Aim aim{};
  double progress = 1;

  bool moves(Cell c) const { return active && on_line(aim, c); }
  // Where the bug of cell c stands now on a board of n by n cells `cell` units apart.
  Point place(Cell c, int n, double cell) const {
    if (!moves(c)) return {cell * c.col, cell * c.row};
    return place_of(aim, glide_place(index_of(aim, c, n), progress), n, cell);
  }
  // Where the bug pushed off the far end stands now.
  Point pushed_off(int n, double cell) const { return place_of(aim, glide_place(n, progress), n, cell); }
};

}  // namespace quelt::board
