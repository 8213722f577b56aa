/*
 * Keeps the colour grid, the queue of 0/1 values and the two counters in step. A shot shifts one
 * line by a cell and an undo shifts it back, both through the same entry-edge coordinates, so one
 * loop serves all four sides. Each shot takes one value from the queue's front and adds one at its
 * back, so the queue keeps the length start() gave it. start() must come first, as shoot() reads
 * the front unchecked.
 */
#include "logic/board.h"

#include <algorithm>

namespace quelt::logic {

void LogicBoard::start(int level, const Look& look) {
  level_ = std::clamp(level, 1, kLevels);
  const LevelDef& def = level_def(level_);
  colors_ = def.colors;
  moves_ = 0;
  clear_undo();
  nextbugs_.clear();
  bugs1_ = bugs2_ = 0;
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j) {
      matrix_[i][j] = target(def, i, j);
      if (matrix_[i][j] == 1) {
        ++bugs2_;
        nextbugs_.push_back(1);
      }
      balls_[i][j] = colors_[0];
      looks_[i][j] = look ? look() : 0;
    }
}

int& LogicBoard::at(int (&grid)[kSize][kSize], Side side, int line, int k) {
  const board::Cell c = board::cell_of({side, line}, k, kSize);
  return grid[c.col][c.row];
}

int LogicBoard::shoot(Side side, int line, int look) {
  line = std::clamp(line, 0, kSize - 1);
  const int shot = nextbugs_.front();
  // Read before the loop, which overwrites the far cell first. Copying from the far end down lets
  // each bug be read before its cell is replaced.
  const int pushed = back_colors(cell(side, line, kSize - 1));
  for (int k = kSize - 1; k > 0; --k) {
    cell(side, line, k) = cell(side, line, k - 1);
    look_at(side, line, k) = look_at(side, line, k - 1);
  }
  cell(side, line, 0) = colors_[shot];
  look_at(side, line, 0) = look;

  ++moves_;
  count(shot, -1);
  undo_dir_.push_back(side);
  const bool row = side == Side::left || side == Side::right;
  undo_x_.push_back(row ? 0 : line);
  undo_y_.push_back(row ? line : 0);
  undo_bug_.push_back(pushed);
  nextbugs_.erase(nextbugs_.begin());
  nextbugs_.push_back(pushed);
  count(pushed, +1);
  return pushed;
}

bool LogicBoard::undo(int look) {
  if (undo_dir_.empty()) return false;
  const Side side = undo_dir_.back();
  const bool row = side == Side::left || side == Side::right;
  // Only one of the two stacks holds the line; the other got a 0 to keep all four stacks equally
  // long.
  const int line = row ? undo_y_.back() : undo_x_.back();
  const int pushed = undo_bug_.back();
  undo_dir_.pop_back();
  undo_x_.pop_back();
  undo_y_.pop_back();
  undo_bug_.pop_back();

  const int taken = back_colors(cell(side, line, 0));
  for (int k = 0; k < kSize - 1; ++k) {
    cell(side, line, k) = cell(side, line, k + 1);
    look_at(side, line, k) = look_at(side, line, k + 1);
  }
  cell(side, line, kSize - 1) = colors_[pushed];
  look_at(side, line, kSize - 1) = look;

  // The pushed-off bug leaves the back of the queue and the taken-out one goes into the gun.
  count(nextbugs_.back(), -1);
  nextbugs_.back() = taken;
  // Moves the last value to the front: with the back already replaced, [x, y, taken] becomes
  // [taken, x, y].
  std::rotate(nextbugs_.rbegin(), nextbugs_.rbegin() + 1, nextbugs_.rend());
  count(taken, +1);
  return true;
}

void LogicBoard::rotate() {
  // A shorter queue stays as it is, since begin() + 6 would pass its end.
  if (nextbugs_.size() < 6) return;
  std::rotate(nextbugs_.begin(), nextbugs_.begin() + 1, nextbugs_.begin() + 6);
}

bool LogicBoard::check_matrix() const {
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j)
      if (balls_[i][j] != colors_[matrix_[i][j]]) return false;
  return true;
}

void LogicBoard::clear_undo() {
  undo_dir_.clear();
  undo_x_.clear();
  undo_y_.clear();
  undo_bug_.clear();
}

}  // namespace quelt::logic
