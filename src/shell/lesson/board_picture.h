#pragma once
// Drawing a lesson board: its frame, the tiles, the bugs where the board's motion has them.

#include <vector>

#include "board/placement.h"
#include "platform/movie/scene.h"
#include "shell/lesson/board_motion.h"

namespace quelt::lesson {

void draw_lesson_board(movie::Scene& scene, const board::Placement& at, int n, const std::vector<int>& cells,
                       const std::vector<int>& tiles, const BoardMotion& motion);

}  // namespace quelt::lesson
