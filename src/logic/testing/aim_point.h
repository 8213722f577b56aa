#pragma once
// Where on the stage a test points to aim the logic game's gun at a line: 1.5 cells outside the
// board, where the shot bug enters. Shared by the in-process tests and the scenario scripts.

#include "board/hands.h"
#include "logic/layout.h"
#include "logic/levels.h"

namespace quelt::logic::testing {

inline board::Point aim_point(board::Side side, int line) {
  const board::Point p = board::aim_point({side, line}, kSize, layout::kCell);
  return {layout::stage_x(p.x), layout::stage_y(p.y)};
}

}  // namespace quelt::logic::testing
