#include <algorithm>

#include "art/paint.h"
#include "art/palette.h"
#include "art/pieces.h"

namespace quelt::art {

// A glowing outline in the colour's signal colour with a faint wash inside.
void draw_line_highlight(cairo_t* cr, int colour, double w, double h) {
  const Rgb c = hue(colour).signal;
  const double r = std::min(w, h) * 0.22;
  Saved keep(cr);
  rounded_rect(cr, 2, 2, w - 4, h - 4, r);
  set_colour(cr, c, 0.16);
  cairo_fill_preserve(cr);
  stroke_twice(cr, {c, 5, 0.35}, {lighten(c, 0.35), 2});
}

}  // namespace quelt::art
