#pragma once
// The outline of the line the pointer aims at, as every board game draws it; when it is drawn
// stays the game's own (the logic game draws it also while the button is held).

#include "board/line.h"
#include "board/placement.h"
#include "platform/movie/scene.h"

namespace quelt::board {

// The outline of the line `aim` on a board of n by n cells, in the highlight colour of `code`.
void draw_outline(movie::Scene& scene, const Placement& at, int n, Aim aim, int code);

}  // namespace quelt::board
