/*
 * Advances a board's glide and fade by one frame per step. Both may be started at once, as
 * play_step does, because step leaves the fade at 0 until the glide has ended.
 */
#include "shell/lesson/board_motion.h"

#include <algorithm>

#include "platform/movie/tween.h"

namespace quelt::lesson {

namespace {
constexpr int kFadeFrames = 12;
}  // namespace

void BoardMotion::glide(board::Aim aim, int pushed_off) {
  glide_ = {true, aim, 0};
  glide_frames_ = 0;
  pushed_off_ = pushed_off;
}

void BoardMotion::fade(const std::vector<int>& cells) {
  fading_ = cells;
  fade_ = 0;
}

void BoardMotion::step(std::vector<int>& cells) {
  if (glide_.active) {
    ++glide_frames_;
    // The last frame sets exactly 1, so the end of the glide does not depend on the easing's
    // rounding.
    glide_.progress = glide_frames_ >= board::kGlideFrames
                          ? 1
                          : movie::ease_out_quad(static_cast<double>(glide_frames_) / board::kGlideFrames);
    glide_.active = glide_.progress < 1;
    return;  // a burst waits for the push to arrive
  }
  if (fade_ >= 1) return;
  fade_ = std::min(1.0, fade_ + 1.0 / kFadeFrames);
  if (fade_ < 1) return;
  // Until this point the burst bugs remain in the cells, which is what lets them be drawn while
  // they fade.
  for (int c : fading_) cells[static_cast<size_t>(c)] = 0;
  fading_.clear();
}

}  // namespace quelt::lesson
