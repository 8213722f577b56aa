#pragma once
// The lines of a square board of n by n cells, as every board game of this project enters them:
// a row from the left or the right, a column from the top or the bottom.

namespace quelt::board {

enum class Side { left, right, top, bottom };

// A side and a line (a row for left and right, a column for top and bottom).
struct Aim {
  Side side = Side::top;
  int line = 0;
  bool operator==(const Aim&) const = default;
};

// A cell by column and row, row 0 at the top.
struct Cell {
  int col = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// The k-th cell of a line counted from its entry: k = 0 is the cell next to the side the bug
// comes in from, k = n - 1 the one at the far end.
constexpr Cell cell_of(Aim a, int k, int n) {
  switch (a.side) {
    case Side::left: return {k, a.line};
    case Side::right: return {n - 1 - k, a.line};
    case Side::top: return {a.line, k};
    case Side::bottom: return {a.line, n - 1 - k};
  }
  return {};
}

}  // namespace quelt::board
