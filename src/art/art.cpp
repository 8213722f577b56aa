/*
 * Finds the routine for a picture by its name and calls it in the coordinates that routine
 * expects. Names are compared in turn: first the pictures that take the box's own width and
 * height, then, after one change of scale, those designed in a fixed square. The helpers report
 * whether they knew the name, so control passes from one group to the next until something matches
 * or the search ends in false.
 */
#include "art/art.h"

#include "art/backgrounds.h"
#include "art/bug.h"
#include "art/paint.h"
#include "art/pieces.h"
#include "art/play_pieces.h"
#include "art/tile.h"

namespace quelt::art {

namespace {

// Small pictures are designed in a 100 x 100 square.
void to_square(cairo_t* cr, double w, double h) { cairo_scale(cr, w / 100, h / 100); }

// The pictures of the two board games that follow their box's shape.
bool draw_stretched(cairo_t* cr, std::string_view art, int code, int state, double w, double h) {
  // Each matching branch draws and drops to the final true; the last else leaves with false before
  // anything is drawn, so draw can go on to other names.
  if (art == "track") draw_track(cr, w, h);
  else if (art == "hud") draw_side_panel(cr, code, w, h);
  else if (art == "bar_frame") draw_bar_frame(cr, w, h);
  else if (art == "bar") draw_bar(cr, code, state == 1, w, h);
  else if (art == "banner") draw_banner(cr, code, w, h);
  else if (art == "map_sign") draw_map_sign(cr, code, w, h);
  else if (art == "victory") draw_victory(cr, w, h);
  else if (art == "controls") draw_controls(cr, code == 1, w, h);
  else return false;
  return true;
}

// ... and those drawn in the 100 x 100 square.
bool draw_play_piece(cairo_t* cr, std::string_view art, int code, int state) {
  if (art == "slot") draw_slot(cr);
  else if (art == "launcher") draw_launcher(cr, code, state == 1);
  else if (art == "gauge") draw_gauge(cr, code, state);
  else if (art == "arrow") draw_arrow(cr);
  else if (art == "blast") draw_blast(cr, code, state);
  else if (art == "marker") draw_marker(cr, code, state);
  else if (art == "spark") draw_spark(cr, code, state);
  else if (art == "flash") draw_flash(cr, code);
  else return false;
  return true;
}

}  // namespace

std::optional<Flat> flat_colour(std::string_view art, int code) {
  if (art == "panel") return flat_panel(code);
  return std::nullopt;
}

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
  if (draw_stretched(cr, art, code, state, w, h)) return true;
  // From here on the context is scaled, so a picture that needs w and h must be matched above.
  // With a 50 x 25 box the scales are 0.5 and 0.25, and the square's corner (100, 100) lands on
  // (50, 25).
  to_square(cr, w, h);
  if (draw_play_piece(cr, art, code, state)) return true;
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
