#pragma once
// The pictures of a gun game's board that every such game draws alike: the gun with its bug, and
// the outline of the line the pointer aims at. When each is shown stays the game's own.

#include "board/gun_ring.h"
#include "board/placement.h"
#include "platform/movie/scene.h"

namespace quelt::board {

// The gun at its place on the ring, `dist` board units outside the edge's cell centres, 1.2 cells
// wide, holding the bug `code` drawn `bug_scale` cells wide, both turned the way it faces.
void draw_gun(movie::Scene& scene, const Placement& at, const Gun& gun, double dist, int code, double bug_scale);

// The outline of the line `aim` on a board of n by n cells, in the highlight colour of `code`.
void draw_outline(movie::Scene& scene, const Placement& at, int n, Aim aim, int code);

}  // namespace quelt::board
