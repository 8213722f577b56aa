#include <algorithm>
#include <cmath>

#include "art/palette.h"
#include "art/play_pieces.h"

namespace quelt::art {

namespace {

// A colour of the game's effects: a bug colour, or gold, or the earth a bomb throws up.
Rgb spark_colour(int code) {
  if (code == kGold) return rgb(0xffd23a);
  if (code == kEarth) return rgb(0x5a3a1a);
  return hue(std::clamp(code, 1, 8)).base;
}

}  // namespace

void draw_spark(cairo_t* cr, int code, int shape) {
  const Rgb c = spark_colour(code);
  switch (shape) {
    case kSparkle:
      // Four points and a bright heart: it reads as light, not as a thing.
      cairo_arc(cr, 50, 50, 46, 0, 2 * M_PI);
      glow(cr, 50, 50, 46, lighten(c, 0.4), 0.55);
      star(cr, 50, 50, 44, 9, 4);
      set_colour(cr, lighten(c, 0.55));
      cairo_fill(cr);
      cairo_arc(cr, 50, 50, 9, 0, 2 * M_PI);
      set_colour(cr, rgb(0xffffff));
      cairo_fill(cr);
      break;
    case kDroplet:
      cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI);
      set_colour(cr, c);
      fill_and_stroke(cr, {darken(c, 0.45), 6});
      cairo_arc(cr, 40, 38, 10, 0, 2 * M_PI);
      set_colour(cr, rgb(0xffffff), 0.7);
      cairo_fill(cr);
      break;
    case kChip:
      // A shard of shell or a clod of earth.
      cairo_move_to(cr, 18, 30);
      cairo_line_to(cr, 62, 12);
      cairo_line_to(cr, 88, 52);
      cairo_line_to(cr, 56, 90);
      cairo_line_to(cr, 14, 70);
      cairo_close_path(cr);
      set_colour(cr, c);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      fill_and_stroke(cr, {darken(c, 0.5), 6});
      break;
    default:
      // A strip of confetti.
      rounded_rect(cr, 8, 34, 84, 32, 6);
      set_colour(cr, c);
      fill_and_stroke(cr, {darken(c, 0.3), 4});
      break;
  }
}

void draw_flash(cairo_t* cr, int code) {
  // A bug's pop and a bomb's blast are alike but for their size; the renderer keeps one of each.
  const Rgb c = code == 1 ? rgb(0xff3a1a) : rgb(0xfff4c0);
  cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
  glow(cr, 50, 50, 50, c, code == 1 ? 0.8 : 0.95);
}

}  // namespace quelt::art
