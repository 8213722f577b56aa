#pragma once
// The gun with its bug, as every board game draws it; when it is shown stays the game's own.

#include "board/gun_ring.h"
#include "board/placement.h"
#include "platform/movie/scene.h"

namespace quelt::board {

// The gun at its place on the ring, `dist` board units outside the edge's cell centres, 1.2 cells
// wide, holding the bug `code` drawn `bug_scale` cells wide, both turned the way it faces.
void draw_gun(movie::Scene& scene, const Placement& at, const Gun& gun, double dist, int code, double bug_scale);

}  // namespace quelt::board
