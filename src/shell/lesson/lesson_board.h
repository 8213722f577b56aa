#pragma once
// One of a lesson's small boards: bug codes over optional tiles, drawn at a place and scale of
// the stage, with the push of a line and bursting bugs as its animations. The rule (the push),
// the stepper (glide, fade) and the drawing are each apart; this puts them together with the
// board's gun.

#include <vector>

#include "board/gun_ring.h"
#include "board/placement.h"
#include "platform/movie/scene.h"
#include "shell/lesson/board_motion.h"
#include "shell/lesson/lesson_push.h"

namespace quelt::lesson {

using board::Aim;
using board::aim_at;
using board::Gun;
using board::Side;

constexpr double kLessonCell = 60;  // board units of a lesson cell

class LessonBoard {
 public:
  LessonBoard(int n, double origin_x, double origin_y, double scale)
      : n_(n), at_{origin_x, origin_y, kLessonCell, scale}, gun_(n, 10, kLessonCell) {}

  int n() const { return n_; }
  void set(const Layout& cells) { cells_ = cells; }
  void set_tiles(const Layout& tiles) { tiles_ = tiles; }
  const Layout& cells() const { return cells_; }

  // The bug enters the line from `side`; every bug moves one cell on and the far one leaves.
  // The move is shown over the next 5 frames.
  void push(Side side, int line, int code) { motion_.glide({side, line}, push_line(cells_, n_, {side, line}, code)); }
  // The cells fade out over the next frames and are then empty.
  void burst(const std::vector<int>& cells) { motion_.fade(cells); }
  bool animating() const { return motion_.animating(); }
  void step() { motion_.step(cells_); }  // one frame of animation

  // Stage and board units.
  double board_x(double stage_x) const { return at_.board_x(stage_x); }
  double board_y(double stage_y) const { return at_.board_y(stage_y); }
  double stage_x(double board_x) const { return at_.stage_x(board_x); }
  double stage_y(double board_y) const { return at_.stage_y(board_y); }

  Gun& gun() { return gun_; }
  void draw(movie::Scene& scene) const;
  void draw_gun(movie::Scene& scene, int code, double bug_scale = 1) const;
  // The outline of the line `aim` in the highlight colour of the bug `code`.
  void draw_outline(movie::Scene& scene, Aim aim, int code) const;

 private:
  int n_;
  board::Placement at_;
  Gun gun_;
  Layout cells_, tiles_;
  BoardMotion motion_;
};

}  // namespace quelt::lesson
