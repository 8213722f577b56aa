#pragma once
// Drawing the logic board: tiles, bugs with the gliding line, the queue and the legend. The gun,
// the line outline and the fallers are the board games' own (board/).

#include "board/glide.h"
#include "logic/board.h"
#include "platform/movie/scene.h"

namespace quelt::logic {

// `peek`: the bugs all but vanish, and the target picture shows whole.
void draw_board(movie::Scene& scene, const LogicBoard& board, const board::Glide& glide, bool peek);
void draw_queue(movie::Scene& scene, const LogicBoard& board);

}  // namespace quelt::logic
