#pragma once
// The board of the adventure and the endless game: `balls`, indexed [column][row] with row 0 at
// the top, and the bugs on it. Six by six in the games; the live lessons play on four by four, so
// the size is a number of the board and not of the type.

#include <array>
#include <cstdint>

#include "board/line.h"

namespace quelt::game {

using board::Aim;
using board::Cell;
using board::Side;

// Board units: cells are 60 apart, cell [i][j] centred at (60 i, 60 j), the board's middle at
// (150, 150).
inline constexpr double kCell = 60;

// The eight colours of the bugs, 1 to 8.
inline constexpr int COLORS_COUNT = 8;

// Bug codes: 1-8 plain, 9 universal, 10 rainbow, 11-18 strong, 19 strong universal,
// 20 destroying, 21-28 bomb, 31-38 landed destroying bug. The colour class is code mod 10.
namespace code {
inline constexpr int universal = 9;
inline constexpr int rainbow = 10;
inline constexpr int strong_universal = 19;
inline constexpr int destroying = 20;
inline constexpr bool plain_or_universal(int c) { return c >= 1 && c <= 9; }
inline constexpr bool strong(int c) { return c >= 11 && c <= 19; }
inline constexpr bool bomb(int c) { return c > 20 && c < 30; }
}  // namespace code

// A web (the movie's `cage`) forms in this many frames; the bug is webbed from the first.
inline constexpr int kWebFormFrames = 9;

enum class Web : uint8_t { none, forming, full };

struct Bug {
  int code = 0;  // 0: the cell is empty
  bool bomb = false;
  Web web = Web::none;
  int web_frame = 0;  // 1 to 9 while the web forms
  int rotation = 0;   // 0, 90, 180 or 270 degrees: the picture's turn and the fly-off direction

  bool empty() const { return code == 0; }
  bool webbed() const { return web != Web::none; }
  int color() const { return code % 10; }
  bool operator==(const Bug&) const = default;
};

class Board {
 public:
  static constexpr int kMax = 6;

  explicit Board(int n = kMax) : n_(n) {}

  int size() const { return n_; }
  bool on_board(int i, int j) const { return i >= 0 && j >= 0 && i < n_ && j < n_; }

  Bug& at(int i, int j) { return balls_[i][j]; }
  const Bug& at(int i, int j) const { return balls_[i][j]; }
  Bug& at(Cell c) { return balls_[c.col][c.row]; }
  const Bug& at(Cell c) const { return balls_[c.col][c.row]; }

  // The k-th bug of a line counted from its entry (k = 0: the entry cell).
  Bug& in_line(Aim a, int k) { return at(board::cell_of(a, k, n_)); }
  const Bug& in_line(Aim a, int k) const { return at(board::cell_of(a, k, n_)); }

  // A line is locked while any of its bugs is webbed.
  bool locked(Aim a) const;
  int webbed_count() const;
  int bomb_count() const;  // bugs with a code above 20
  bool full() const;
  void clear();
  bool operator==(const Board&) const = default;

 private:
  int n_;
  std::array<std::array<Bug, kMax>, kMax> balls_{};
};

}  // namespace quelt::game
