#pragma once
// A pushed line on its way: every bug of the line moves one cell on from its entry while
// `progress` goes from 0 to 1.

#include "board/line.h"

namespace quelt::board {

struct Glide {
  bool active = false;
  Aim aim{};
  double progress = 1;

  bool moves(Cell c) const { return active && on_line(aim, c); }
};

// Where bug k of a gliding line stands at `progress`, in cells from the entry: the new bug
// (k = 0) comes in from 1.5 cells outside, every other from the cell behind it; k = n is the bug
// pushed off the far end.
constexpr double glide_place(int k, double progress) {
  const double back = 1 - progress;
  return k == 0 ? -1.5 * back : k - back;
}

}  // namespace quelt::board
