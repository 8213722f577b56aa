#pragma once
// Things lying about the garden of the level and map pictures, in stage units, and where to
// put them.

#include <cairo.h>

#include <initializer_list>

#include "art/paint.h"

namespace quelt::art {

// Soft blotches of one colour over the whole stage; see mottle.
struct Blotches {
  int count;
  Rgb colour;
  double rmin, rmax, alpha;
  uint32_t seed;
};

// The ground under everything else: a wash from `top` to `bottom` with soft blotches of lighter
// and darker ground on it.
void bare_ground(cairo_t* cr, Rgb top, Rgb bottom, std::initializer_list<Blotches> blotches);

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
