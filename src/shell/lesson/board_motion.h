#pragma once
// The animations of a lesson board, frame by frame: the glide of a pushed line, then the fade of
// bursting bugs.

#include <vector>

#include "board/glide.h"

namespace quelt::lesson {

class BoardMotion {
 public:
  // The line `aim` glides over the next 5 frames; `pushed_off` (0: none) slides out past its far
  // end.
  void glide(board::Aim aim, int pushed_off);
  // The cells (row * n + column) fade out over 12 frames, once the glide has arrived.
  void fade(const std::vector<int>& cells);

  // One frame; the fade's cells of `cells` are emptied as it ends.
  void step(std::vector<int>& cells);
  bool animating() const { return glide_.active || fade_ < 1; }

  const board::Glide& gliding() const { return glide_; }
  int pushed_off() const { return pushed_off_; }
  const std::vector<int>& fading() const { return fading_; }
  double fade_progress() const { return fade_; }

 private:
  board::Glide glide_;
  int glide_frames_ = 0;
  int pushed_off_ = 0;
  std::vector<int> fading_;
  double fade_ = 1;
};

}  // namespace quelt::lesson
