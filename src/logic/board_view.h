#pragma once
// Drawing the logic board: tiles, bugs, the gun on its ring, the line highlight, the queue and
// the legend, and the bugs that fall away after being pushed off.

#include <vector>

#include "logic/board.h"
#include "platform/movie/scene.h"
#include "board/gun_ring.h"

namespace quelt::logic {

// A shot in flight: the line moves one cell on from its entry edge as `progress` goes 0 to 1.
struct Glide {
  bool active = false;
  Side side = Side::left;
  int line = 0;
  double progress = 1;
};

// A pushed-off bug on its way down and out of the stage.
struct Faller {
  int color = 0;
  double x = 0, y = 0, vx = 0, vy = 0, rotation = 0, spin = 0;
  int age = 0;
};

void draw_board(movie::Scene& scene, const LogicBoard& board, const Glide& glide);
void draw_gun(movie::Scene& scene, const board::Gun& gun, int color, double scale);
void draw_line_highlight(movie::Scene& scene, board::Aim aim, int color);
void draw_queue(movie::Scene& scene, const LogicBoard& board);
void step_fallers(std::vector<Faller>& fallers);  // one frame of their fall
void draw_fallers(movie::Scene& scene, const std::vector<Faller>& fallers);

}  // namespace quelt::logic
