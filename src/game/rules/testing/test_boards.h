#pragma once
// Boards for tests: a group-free 6 x 6 board (the first starting pattern, untouched) and a way to
// write cells of it by rows.

#include <string_view>
#include <vector>

#include "game/rules/board.h"
#include "game/rules/generate.h"

namespace quelt::game {

// The first pattern as layout codes, row by row from the top (cell [i][j] at j * 6 + i).
inline std::vector<int> pattern_layout() {
  std::vector<int> cells(36);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) cells[j * 6 + i] = matrix[0][i][j];
  return cells;
}

inline Board board_of(const std::vector<int>& cells) {
  Board b;
  for (int k = 0; k < 36; ++k) {
    b.at(k % 6, k / 6).code = cells[k];
    b.at(k % 6, k / 6).bomb = code::bomb(cells[k]);
  }
  return b;
}

inline void put(std::vector<int>& cells, int i, int j, int code) { cells[j * 6 + i] = code; }

}  // namespace quelt::game
