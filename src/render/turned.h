#pragma once
// Turning a picture about its centre, as SDL turns a copy: the box it then takes, and painting it
// there with cairo (a picture that also grows is resampled and turned in one go).

#include <SDL.h>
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

// Whether a turn is a quarter turn's multiple, which SDL makes quickly and exactly as it copies.
bool quarter_turn(double degrees);

// A picture in memory (the software renderer's) turned about its centre into a texture of its
// own, its straight-alpha pixels resampled by cairo's bilinear filter: SDL's own turning of a copy
// takes several times as long. The texture holds the turned box and a pixel more each way, centred
// where the picture's centre was: put it (w - its w) / 2, (h - its h) / 2 from the picture's corner.
// A null texture when it cannot be made.
CachedTexture turned_copy(SDL_Renderer* renderer, const CachedTexture& picture, double degrees);

}  // namespace quelt::render
