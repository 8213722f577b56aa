#pragma once
// Where a board sits on the stage: board units (cell (0, 0) centred at the origin, cells `cell`
// units apart) scaled by `scale` from the stage point `x`, `y`.

#include "platform/movie/scene.h"

namespace quelt::board {

// On a board of tiles the bugs stand smaller than their cell, so the tile's colour shows around
// and between them.
constexpr double kBugOnTile = 0.74;

struct Placement {
  double x = 0, y = 0;
  double cell = 1;
  double scale = 1;

  double stage_x(double board_x) const { return x + board_x * scale; }
  double stage_y(double board_y) const { return y + board_y * scale; }
  double board_x(double stage) const { return (stage - x) / scale; }
  double board_y(double stage) const { return (stage - y) / scale; }
  // The square `size_cells` cells wide centred on the board point (bx, by).
  movie::Rect cell_box(double bx, double by, double size_cells = 1) const {
    const double s = cell * scale * size_cells;
    return {stage_x(bx) - s / 2, stage_y(by) - s / 2, s, s};
  }
};

}  // namespace quelt::board
