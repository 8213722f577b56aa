#include "art/art.h"

#include "art/backgrounds.h"
#include "art/bug.h"
#include "art/paint.h"
#include "art/pieces.h"
#include "art/tile.h"

namespace quelt::art {

namespace {

// Small pictures are designed in a 100 x 100 square.
void to_square(cairo_t* cr, double w, double h) { cairo_scale(cr, w / 100, h / 100); }

}  // namespace

bool draw(cairo_t* cr, std::string_view art, int code, int state, double w, double h) {
  if (w <= 0 || h <= 0) return false;
  Saved keep(cr);
  if (art == "line") {
    draw_line_highlight(cr, code, w, h);
    return true;
  }
  if (art == "background") return draw_background(cr, code, state, w, h);
  if (art == "logo") return draw_logo(cr, code, w, h);
  if (art == "panel") return draw_panel(cr, code, w, h);
  to_square(cr, w, h);
  if (art == "bug") return draw_bug(cr, code, state == 1);
  if (art == "web") {
    draw_web(cr, state);
    return true;
  }
  if (art == "tile") {
    draw_tile(cr, code, state == 1);
    return true;
  }
  if (art == "gun") {
    draw_gun(cr, code);
    return true;
  }
  if (art == "pointer") {
    draw_pointer(cr, state == 1);
    return true;
  }
  if (art == "icon") return draw_icon(cr, code);
  return false;
}

}  // namespace quelt::art
