/*
 * Builds a starting board from a fixed pattern by renaming its colours and turning or mirroring
 * it, then adds bombs and webs on randomly drawn cells. The draws come in a set order: pattern,
 * colour swaps, symmetry, a rotation per cell, bombs, webs. Changing that order or the number of
 * draws gives a different board for the same seed.
 */
#include "game/rules/generate.h"

#include <algorithm>
#include <utility>

namespace quelt::game {

// clang-format off
const int matrix[4][6][6] = {
    {{5, 8, 3, 3, 1, 7}, {2, 3, 8, 2, 2, 8}, {5, 8, 2, 5, 6, 4}, {4, 6, 7, 3, 3, 6}, {5, 4, 8, 6, 5, 7}, {1, 8, 7, 6, 2, 3}},
    {{2, 8, 6, 6, 4, 7}, {3, 5, 8, 5, 1, 4}, {4, 1, 6, 8, 2, 6}, {6, 7, 2, 4, 3, 7}, {7, 4, 7, 3, 4, 2}, {2, 2, 4, 1, 5, 4}},
    {{5, 6, 4, 3, 6, 7}, {6, 8, 1, 5, 2, 6}, {4, 6, 6, 5, 6, 1}, {6, 5, 8, 2, 5, 3}, {4, 3, 3, 1, 2, 5}, {4, 8, 6, 8, 1, 2}},
    {{8, 5, 1, 2, 6, 8}, {5, 2, 5, 7, 4, 3}, {5, 7, 5, 3, 5, 6}, {3, 2, 4, 5, 4, 1}, {2, 7, 8, 6, 4, 1}, {1, 8, 6, 7, 1, 2}},
};
// clang-format on

std::array<int, 9> make_bswap(movie::RandomSource& random) {
  // Both positions start at 1, so entry 0 is never moved; drawing the same position twice is a
  // swap that changes nothing.
  std::array<int, 9> bswap{0, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int s = 0; s < 160; ++s) {
    const int p = 1 + random.draw(8);
    const int q = 1 + random.draw(8);
    std::swap(bswap[p], bswap[q]);
  }
  return bswap;
}

// With t = 5, cell [1][2] takes its colour from pattern cell [3][1].
Cell pattern_cell(int t, int i, int j) {
  switch (t) {
    case 1: return {5 - i, j};
    case 2: return {i, 5 - j};
    case 3: return {5 - i, 5 - j};
    case 4: return {j, i};
    case 5: return {5 - j, i};
    default: return {i, j};
  }
}

namespace {
Cell draw_cell(const Board& board, movie::RandomSource& random) {
  const int i = random.draw(board.size());
  const int j = random.draw(board.size());
  return {i, j};
}

void place_bombs(Board& board, movie::RandomSource& random, int bombs) {
  int room = 0;
  for (int i = 0; i < board.size(); ++i)
    for (int j = 0; j < board.size(); ++j) room += board.at(i, j).code <= 20;
  // Limiting the count to the bugs that can still become bombs guarantees that the redraw below
  // can find one.
  for (int b = std::min(bombs, room); b > 0; --b) {
    Cell c = draw_cell(board, random);
    while (board.at(c).code > 20) c = draw_cell(board, random);
    // The colour is kept in the code: 3 becomes 23. Being above 20 also keeps the cell from being
    // picked again.
    board.at(c).code += 20;
    board.at(c).bomb = true;
  }
}

void restore_webs(Board& board, movie::RandomSource& random, int webs) {
  // As with the bombs, asking for more webs than there are free cells would leave the redraw
  // looping forever.
  const int room = board.size() * board.size() - board.webbed_count();
  for (int w = std::min(webs, room); w > 0; --w) {
    Cell c = draw_cell(board, random);
    while (board.at(c).webbed()) c = draw_cell(board, random);
    board.at(c).web = Web::full;
  }
}
}  // namespace

void generate(Board& board, movie::RandomSource& random, int bombs, int webs) {
  board = Board(Board::kMax);
  const int m = random.draw(4);
  const std::array<int, 9> bswap = make_bswap(random);
  const int t = random.draw(6);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const Cell p = pattern_cell(t, i, j);
      Bug& b = board.at(i, j);
      b.code = bswap[matrix[m][p.col][p.row]];
      b.rotation = draw_rotation(random);
    }
  place_bombs(board, random, bombs);
  restore_webs(board, random, webs);
}

}  // namespace quelt::game
