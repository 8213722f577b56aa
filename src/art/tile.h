#pragma once
// The logic board's under-tiles: the target colour of a cell, in a 100 x 100 drawing that the
// caller scales to the sprite's box.

#include <cairo.h>

#include "art/paint.h"

namespace quelt::art {

// The tile's own shade of colour 1 to 8 (grey for anything else).
Rgb tile_shade(int colour);

// `home`: the bug standing on the tile is of the tile's colour.
void draw_tile(cairo_t* cr, int colour, bool home);

}  // namespace quelt::art
