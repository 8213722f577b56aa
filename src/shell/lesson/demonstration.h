#pragma once
// The left board of a lesson: an animated pointer moves to the step's line, clicks, and the board
// plays the step's result; then it all starts again from the step's first layout.

#include "shell/lesson/lesson_board.h"
#include "shell/lesson/lesson_def.h"
#include "shell/shell.h"

namespace quelt::lesson {

class Demonstration {
 public:
  // The pointer clicks on this frame of its animation.
  static constexpr int kClickFrame = 59;

  explicit Demonstration(LessonBoard& board) : board_(board) {}

  // Shows `step` from the layout `start`, from the beginning.
  void show(const Layout& start, const LessonStep& step);
  void restart() { show(start_, step_); }
  // One frame; `frozen` only draws. True on the frame of the click.
  bool tick(shell::Shell& shell, bool frozen);

 private:
  LessonBoard& board_;
  Layout start_;
  LessonStep step_{Side::left, 0, 0, {}, {}};
  int t_ = 0;
  bool clicked_ = false;
  bool after_done_ = false;
  int dwell_ = 0;
  double x_ = 0, y_ = 0;
};

// Plays a step's result on a board: the push with its sound, then the burst.
void play_step(shell::Shell& shell, LessonBoard& board, const LessonStep& step);
// One frame of a step's result; true once it has played to its end (`after_done` remembers that
// the board after the burst has been laid).
bool settle(LessonBoard& board, const LessonStep& step, bool& after_done);

}  // namespace quelt::lesson
