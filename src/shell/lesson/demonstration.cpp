/*
 * Plays a lesson step by itself in a loop: the pointer travels to the line and clicks, the push
 * and burst run, the result stays a while, and the step starts over. Playing and settling a step
 * are free functions that work on whatever board they are given; a step is played once, then
 * settled once a frame until that returns true.
 */
#include "shell/lesson/demonstration.h"

#include <algorithm>
#include <string>

#include "platform/movie/tween.h"

namespace quelt::lesson {

namespace {
constexpr int kDwellFrames = 20;  // the result stays this long before the demonstration loops

// Just outside the step's line, in board units.
board::Point pointer_target(const LessonStep& s, int n) {
  return board::place_of({s.side, s.line}, -1.1, n, kLessonCell);
}

// `cells` are indices into the board as it stands, so this has to be asked after the push and
// before the burst empties them.
bool has_bomb(const LessonBoard& b, const std::vector<int>& cells) {
  return std::any_of(cells.begin(), cells.end(), [&](int c) {
    const int code = b.cells()[static_cast<size_t>(c)];
    return code >= 21 && code <= 28;
  });
}
}  // namespace

void play_step(shell::Shell& shell, LessonBoard& board, const LessonStep& s) {
  board.push(s.side, s.line, s.gun_bug);
  shell.snd("bugs_hit_" + std::to_string(1 + shell.rt().random(3)));
  if (s.burst.empty()) return;
  shell.snd(has_bomb(board, s.burst) ? "bomb_1" : "chainblow_" + std::to_string(1 + shell.rt().random(3)));
  board.burst(s.burst);
}

// Steps the animation first, then lays the step's final layout once, when nothing moves any more.
// Later calls keep returning true without laying it again.
bool settle(LessonBoard& board, const LessonStep& s, bool& after_done) {
  board.step();
  if (board.animating()) return false;
  if (!after_done && !s.after.empty()) board.set(s.after);
  after_done = true;
  return true;
}

// A restart passes this object's own start and step back in, so both may be assigned to themselves
// here.
void Demonstration::show(const Layout& start, const LessonStep& step) {
  start_ = start;
  step_ = step;
  board_.set(start_);
  t_ = 0;
  clicked_ = false;
  after_done_ = false;
  dwell_ = 0;
}

bool Demonstration::tick(shell::Shell& shell, bool frozen) {
  auto& scene = shell.rt().scene();
  bool click = false;
  if (!frozen) {
    if (!clicked_) {
      // From below the board to the line, then a short wait before the click.
      const double mid = kLessonCell * (board_.n() - 1) / 2;
      const auto [tx, ty] = pointer_target(step_, board_.n());
      // The pointer arrives at frame 45 and rests until the click at 59. With three cells a side
      // it sets out from (90, 240) in board units.
      const double e = movie::ease_out_quad(std::min(1.0, t_ / 45.0));
      const double sx = mid + kLessonCell * 0.5, sy = mid + kLessonCell * 3;
      x_ = sx + (tx - sx) * e;
      y_ = sy + (ty - sy) * e;
      board_.gun().frame(x_, y_, false);
      if (t_ == kClickFrame) {
        clicked_ = click = true;
        play_step(shell, board_, step_);
      }
    } else if (settle(board_, step_, after_done_) && ++dwell_ >= kDwellFrames) {
      restart();
    }
    ++t_;
  }
  board_.draw(scene);
  // The gun disappears on the very frame of the click, when its bug is already on the board.
  if (!clicked_) board_.draw_gun(scene, step_.gun_bug);
  const bool pressed = clicked_ && t_ < kClickFrame + 8;
  scene.add(movie::sprite("pointer", 0, {board_.stage_x(x_) - 4, board_.stage_y(y_) - 4, 32, 32}, pressed ? 1 : 0));
  return click;
}

}  // namespace quelt::lesson
