#include "bot/match_sight.h"

#include <array>

namespace quelt::bot {

namespace {

using Grid = std::array<std::array<int, game::Board::kMax>, game::Board::kMax>;

// A bug's colour class for groups: 1 to 8, 9 universal, 0 for what never joins a group.
int class_of(int code) {
  const int c = code % 10;
  return code == 0 ? 0 : c;
}

// Three bugs can share a group: no empty or unjoinable one, and at most one colour besides
// universal among them.
bool joinable(int a, int b, int c) {
  if (a == 0 || b == 0 || c == 0) return false;
  int colour = 0;
  for (int k : {a, b, c}) {
    if (k == game::code::universal) continue;
    if (colour != 0 && k != colour) return false;
    colour = k;
  }
  return true;
}

constexpr int kDi[4] = {-1, 1, 0, 0}, kDj[4] = {0, 0, -1, 1};

bool on_board(int i, int j, int n) { return i >= 0 && j >= 0 && i < n && j < n; }

// A third bug next to either of two neighbours x and y that joins them: every connected three
// through x and y.
bool third_joins(const Grid& g, game::Cell x, game::Cell y, int n) {
  for (int e = 0; e < 8; ++e) {
    const game::Cell from = e < 4 ? x : y;
    const game::Cell z{from.col + kDi[e % 4], from.row + kDj[e % 4]};
    if (!on_board(z.col, z.row, n) || z == x || z == y) continue;
    if (joinable(g[x.col][x.row], g[y.col][y.row], g[z.col][z.row])) return true;
  }
  return false;
}

// Three joinable bugs in a row or a bend through a bug of the line, on the board's classes `g`.
bool triple_through(const Grid& g, game::Aim aim, int n) {
  for (int k = 0; k < n; ++k) {
    const game::Cell x = board::cell_of(aim, k, n);
    if (g[x.col][x.row] == 0) continue;
    for (int d = 0; d < 4; ++d) {
      const game::Cell y{x.col + kDi[d], x.row + kDj[d]};
      if (on_board(y.col, y.row, n) && g[y.col][y.row] != 0 && third_joins(g, x, y, n)) return true;
    }
  }
  return false;
}

Grid classes(const game::Board& board) {
  Grid g{};
  for (int i = 0; i < board.size(); ++i)
    for (int j = 0; j < board.size(); ++j) g[i][j] = class_of(board.at(i, j).code);
  return g;
}

}  // namespace

bool may_group(const game::Board& pushed, game::Aim aim) { return triple_through(classes(pushed), aim, pushed.size()); }

bool may_match(const game::Board& board, game::Aim aim, int code) {
  const int n = board.size();
  Grid g = classes(board);
  for (int k = n - 1; k > 0; --k) {
    const game::Cell to = board::cell_of(aim, k, n), from = board::cell_of(aim, k - 1, n);
    g[to.col][to.row] = class_of(board.at(from).code);
  }
  const game::Cell entry = board::cell_of(aim, 0, n);
  g[entry.col][entry.row] = class_of(code);
  return triple_through(g, aim, n);
}

}  // namespace quelt::bot
