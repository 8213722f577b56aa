#include "art/paint.h"
#include "art/palette.h"
#include "art/pieces.h"

namespace quelt::art {

// Muted so that a bug standing on the tile stays the brightest thing in its cell; the colour's
// marking sits in two corners, where the bug does not cover it.
void draw_tile(cairo_t* cr, int colour) {
  const Hue& h = hue(colour);
  // Darker and greyer than any bug, so a bug of the tile's own colour still stands out on it.
  const Rgb base = mix(h.base, rgb(0x3e423b), 0.58);
  Saved keep(cr);
  rounded_rect(cr, 3, 3, 94, 94, 12);
  Pattern p = linear(0, 3, 0, 97);
  p.stop(0, lighten(base, 0.22)).stop(1, darken(base, 0.12));
  p.use(cr);
  cairo_fill_preserve(cr);
  set_colour(cr, darken(base, 0.45), 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  rounded_rect(cr, 9, 9, 82, 82, 8);
  set_colour(cr, {1, 1, 1}, 0.18);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Rgb ink = lighten(base, 0.55);
  for (double corner : {0.0, 1.0}) {
    Saved mark(cr);
    const double c = corner == 0 ? 16 : 84;
    cairo_translate(cr, c, c);
    cairo_scale(cr, 0.3, 0.3);
    cairo_translate(cr, -50, -61);
    draw_marking(cr, colour, ink, 0.8);
  }
}

}  // namespace quelt::art
