#pragma once
// Turning a picture about its centre with cairo, as SDL would turn its copy: the box it then
// takes, and painting it there.

#include <cairo.h>

#include "render/texture_cache.h"

namespace quelt::render {

struct TurnedBox {
  double radians;
  int w, h;
};

// The bounding box of a w x h box turned clockwise by `degrees`.
TurnedBox turned_box(int w, int h, double degrees);

// Turns cairo from a w x h box's corner to the corner of its turned bounding box, about the centre.
void turn_about_centre(cairo_t* cr, const TurnedBox& box, int w, int h);

// Paints the kept `source` picture resampled to w x h and turned within `box`, over every pixel
// of the box.
void paint_turned(cairo_t* cr, const CachedTexture& source, const TurnedBox& box, int w, int h);

}  // namespace quelt::render
