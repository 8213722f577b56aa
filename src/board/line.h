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

// Where the k-th place of a line lies, counted from its entry, for cells `cell` units apart with
// cell (0, 0) at the origin: k = 0 is the cell next to the side the bug comes in from, k = n - 1
// the one at the far end. k may be fractional (a bug on its way) or lie off the board (one coming
// in or leaving).
struct Point {
  double x = 0, y = 0;
};
constexpr Point place_of(Aim a, double k, int n, double cell) {
  const double far = cell * (n - 1), at = cell * a.line, along = cell * k;
  switch (a.side) {
    case Side::left: return {along, at};
    case Side::right: return {far - along, at};
    case Side::top: return {at, along};
    case Side::bottom: return {at, far - along};
  }
  return {};
}

// The k-th cell of a line counted from its entry.
constexpr Cell cell_of(Aim a, int k, int n) {
  const Point p = place_of(a, k, n, 1);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Whether a cell lies on a line, and its place k along it.
constexpr bool on_line(Aim a, Cell c) {
  return a.side == Side::left || a.side == Side::right ? c.row == a.line : c.col == a.line;
}
constexpr int index_of(Aim a, Cell c, int n) {
  switch (a.side) {
    case Side::left: return c.col;
    case Side::right: return n - 1 - c.col;
    case Side::top: return c.row;
    case Side::bottom: return n - 1 - c.row;
  }
  return 0;
}

}  // namespace quelt::board
