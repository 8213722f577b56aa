#pragma once
// The rules of one attempt at a logic level: the board of bugs over their tiles, the queue of bugs
// to shoot, the counters and the undo history. No pictures and no timing here.

#include <array>
#include <functional>
#include <vector>

#include "board/line.h"
#include "logic/levels.h"

namespace quelt::logic {

using board::Side;

class LogicBoard {
 public:
  // Each bug also carries a look (how it is turned, say) that travels with it and means nothing
  // to the rules; `look` gives one for every new bug on the board.
  using Look = std::function<int()>;

  // Starts `level` afresh: the board in the value-0 colour, one value-1 bug in the queue for
  // every target-1 cell, no moves, no history.
  void start(int level, const Look& look = {});

  int level() const { return level_; }
  const std::array<int, 2>& colors() const { return colors_; }
  int back_colors(int color) const { return color == colors_[1] ? 1 : 0; }
  int matrix(int i, int j) const { return matrix_[i][j]; }
  int ball(int i, int j) const { return balls_[i][j]; }  // a colour number
  int look(int i, int j) const { return looks_[i][j]; }
  const std::vector<int>& nextbugs() const { return nextbugs_; }
  int bugs1() const { return bugs1_; }
  int bugs2() const { return bugs2_; }
  int moves() const { return moves_; }

  // The gun bug goes into the line from `side`; returns the value of the bug pushed off the far
  // end, which has joined the back of the queue.
  int shoot(Side side, int line, int look = 0);

  // Takes the last shot back; `moves` keeps counting it. False when there is nothing to undo.
  bool undo(int look = 0);

  // The gun bug goes to the fifth place behind it; the next five move up.
  void rotate();

  // Every bug on a tile of its own colour.
  bool check_matrix() const;

  // The history is dropped once a level is solved.
  void clear_undo();

 private:
  // The k-th cell of the line counted from the entry edge; with its look.
  int& cell(Side side, int line, int k) { return at(balls_, side, line, k); }
  int& look_at(Side side, int line, int k) { return at(looks_, side, line, k); }
  static int& at(int (&grid)[kSize][kSize], Side side, int line, int k);
  void count(int value, int delta) { (value ? bugs2_ : bugs1_) += delta; }

  int level_ = 1;
  std::array<int, 2> colors_{};
  int matrix_[kSize][kSize]{};
  int balls_[kSize][kSize]{};
  int looks_[kSize][kSize]{};
  std::vector<int> nextbugs_;
  int bugs1_ = 0, bugs2_ = 0, moves_ = 0;
  std::vector<Side> undo_dir_;
  std::vector<int> undo_x_, undo_y_, undo_bug_;
};

}  // namespace quelt::logic
