#pragma once
// Bugs that leave a board: each falls away under its own speed and spin, fading, until it is
// below the stage or has fallen for 30 frames.

#include <vector>

#include "platform/movie/scene.h"

namespace quelt::board {

// Stage units; `vx`, `vy` and `spin` are per frame.
struct Faller {
  int code = 0;
  double x = 0, y = 0, vx = 0, vy = 0, rotation = 0, spin = 0;
  int age = 0;
};

void step_fallers(std::vector<Faller>& fallers);  // one frame of their fall
// Each a bug `size` stage units wide, centred on where it is.
void draw_fallers(movie::Scene& scene, const std::vector<Faller>& fallers, double size);

}  // namespace quelt::board
