#include "game/rules/group_search.h"

#include <algorithm>

namespace quelt::game {

// The caller has asked `joins`: looking before the call keeps the order of the visit (left,
// right, up, down) while most neighbours, which join nothing, cost no call.
void GroupSearch::visit(int i, int j, int c) {
  group_[size_++] = {i, j};
  taken_[i][j] |= static_cast<uint16_t>(1u << c);
  if (joins(i - 1, j, c)) visit(i - 1, j, c);
  if (joins(i + 1, j, c)) visit(i + 1, j, c);
  if (joins(i, j - 1, c)) visit(i, j - 1, c);
  if (joins(i, j + 1, c)) visit(i, j + 1, c);
}

void GroupSearch::load(const Board& board) {
  const int n = board.size();
  for (auto& column : class_) column.fill(-1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const Bug& b = board.at(i, j);
      if (!b.empty() && b.color() != 0) class_[i + 1][j + 1] = static_cast<int8_t>(b.color());
    }
  taken_ = {};
  r_ = {};
  morph_ = {};
  seed_ = {};
}

// The marks of the group just found, of colour `c`; the bugs it counts towards the result.
int GroupSearch::mark_group(int c) {
  int counted = 0;
  for (int k = 0; k < size_; ++k) {
    const Cell m = group_[k];
    uint8_t& r = r_[m.col][m.row];
    r = static_cast<uint8_t>(std::max<int>(r, size_));
    if (size_ > 2) ++counted;
    const bool universal = class_[m.col][m.row] == code::universal;
    if (k == 3) {
      seed_[m.col][m.row] = true;
      if (universal) morph_[m.col][m.row] = static_cast<uint8_t>(c);
    } else if (!universal) {
      seed_[m.col][m.row] = false;
    }
  }
  return counted;
}

int GroupSearch::check_balls(const Board& board) {
  load(board);
  const int n = board.size();
  int result = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const int c = static_cast<int>(class_[i][j]);  // NOLINT(bugprone-signed-char-misuse): -1 is "no class"
      // A universal bug never starts a group; a bug already taken by its colour's group starts
      // an empty one.
      if (c < 0 || c == code::universal || !joins(i, j, c)) continue;
      size_ = 0;
      visit(i, j, c);
      result += mark_group(c);
    }
  return result;
}

}  // namespace quelt::game
