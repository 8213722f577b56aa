/*
 * A push rewrites one row or column in place, reaching its cells through cell_of, counted from the
 * entry side.
 */
#include "shell/lesson/lesson_push.h"

#include <cstddef>

namespace quelt::lesson {

int push_line(Layout& cells, int n, board::Aim aim, int code) {
  auto at = [&](int k) -> int& {
    const board::Cell c = board::cell_of(aim, k, n);
    return cells[static_cast<std::size_t>(c.row) * n + c.col];
  };
  const int left = at(n - 1);
  // Goes from the far end back, so no code is overwritten before it has moved on.
  for (int k = n - 1; k > 0; --k) at(k) = at(k - 1);
  at(0) = code;
  return left;
}

}  // namespace quelt::lesson
