#pragma once
// Turning a picture about its centre, as SDL turns a copy: the box it then takes, and painting it
// there with cairo (a picture that also grows is resampled and turned in one go).

#include <cairo.h>

#include "render/texture_cache.h"

namespace quelt::render {

struct TurnedBox {
  double radians;
  int w, h;
};

// The bounding box of a w x h box turned clockwise by `degrees`.
TurnedBox turned_box(int w, int h, double degrees);

// Paints the kept `source` picture resampled to w x h and turned within `box`, over every pixel
// of the box.
void paint_turned(cairo_t* cr, const CachedTexture& source, const TurnedBox& box, int w, int h);

}  // namespace quelt::render
