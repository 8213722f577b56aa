#pragma once
// One of a lesson's small boards: bug codes over optional tiles, drawn at a place and scale of
// the stage, with the push of a line and bursting bugs as its animations.

#include <vector>

#include "platform/movie/scene.h"
#include "board/gun_ring.h"

namespace quelt::lesson {

using board::Aim;
using board::Gun;
using board::Side;
using board::aim_at;

constexpr double kLessonCell = 60;  // board units of a lesson cell

// Codes row by row from the top, each row from the left; 0 is an empty cell.
using Layout = std::vector<int>;

class LessonBoard {
 public:
  LessonBoard(int n, double origin_x, double origin_y, double scale)
      : n_(n), ox_(origin_x), oy_(origin_y), scale_(scale), gun_(n, 10, kLessonCell) {}

  int n() const { return n_; }
  void set(const Layout& cells) { cells_ = cells; }
  void set_tiles(const Layout& tiles) { tiles_ = tiles; }
  const Layout& cells() const { return cells_; }

  // The bug enters the line from `side`; every bug moves one cell on and the far one leaves.
  // The move is shown over the next 5 frames.
  void push(Side side, int line, int code);
  // The cells fade out over the next frames and are then empty.
  void burst(const std::vector<int>& cells);
  bool animating() const { return glide_ < 1 || fade_ < 1; }
  void step();  // one frame of animation

  // Stage and board units.
  double board_x(double stage_x) const { return (stage_x - ox_) / scale_; }
  double board_y(double stage_y) const { return (stage_y - oy_) / scale_; }
  double stage_x(double board_x) const { return ox_ + board_x * scale_; }
  double stage_y(double board_y) const { return oy_ + board_y * scale_; }

  Gun& gun() { return gun_; }
  void draw(movie::Scene& scene) const;
  void draw_gun(movie::Scene& scene, int code, double bug_scale = 1) const;
  void draw_outline(movie::Scene& scene, Aim aim, movie::Color color) const;

 private:
  movie::Rect cell_box(double bx, double by, double size_cells = 1) const;

  int n_;
  double ox_, oy_, scale_;
  Gun gun_;
  Layout cells_, tiles_;
  // The last push, for its glide.
  Side side_ = Side::left;
  int line_ = 0;
  int left_code_ = 0;
  double glide_ = 1;
  int glide_frames_ = 0;
  std::vector<int> fading_;
  double fade_ = 1;
};

}  // namespace quelt::lesson
