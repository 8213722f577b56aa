#pragma once
// Things lying about the garden of the level and map pictures, in stage units, and where to
// put them.

#include <cairo.h>

#include "art/paint.h"

namespace quelt::art {

struct Spot {
  double x, y;
};

// A place on the stage, mostly away from the middle, so the board there stays calm and readable.
Spot edge_spot(Scatter& s);

void mushroom(cairo_t* cr, double x, double y, double r, Rgb cap, bool glowing);
void lily_pad(cairo_t* cr, double x, double y, double r, double turn);
void pebble(cairo_t* cr, double x, double y, double rx, double ry, double turn, Rgb c);
// Rings on water over the whole stage.
void ripples(cairo_t* cr, int count, uint32_t seed);
// Leaves of the given colours strewn about the stage, each on its shadow.
void fallen_leaves(cairo_t* cr, int count, const Rgb* colours, int ncolours, double size, uint32_t seed);

}  // namespace quelt::art
