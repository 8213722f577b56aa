#pragma once
// The outline of the line the pointer aims at, as every board game draws it; when it is drawn
// stays the game's own (the logic game draws it also while the button is held).
//
// The line keeps the colour the rules fix for the gun's bug, and a halo runs along both sides of
// it, dark around a light colour and light around a dark one, so every colour shows on the dark
// board and on a light one alike.

#include "board/line.h"
#include "board/placement.h"
#include "platform/movie/scene.h"

namespace quelt::board {

// The outline of the line `aim` on a board of n by n cells, in the highlight colour of `code`,
// `width` stage units wide.
void draw_outline(movie::Scene& scene, const Placement& at, int n, Aim aim, int code, double width = 1);

// An outline of `box` in `colour`, with its halo; `radius` rounds its corners.
void outline_box(movie::Scene& scene, const movie::Rect& box, movie::Color colour, double width, double radius = 0);

// The halo's colour for a line of `colour`.
movie::Color halo_colour(movie::Color colour);

}  // namespace quelt::board
