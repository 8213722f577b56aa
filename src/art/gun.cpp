#include <cmath>

#include "art/bug.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/pieces.h"

namespace quelt::art {

Rgb held_colour(int code) {
  const BugKind k = bug_kind(code);
  switch (k.type) {
    case BugType::plain:
    case BugType::strong:
    case BugType::bomb: return hue(k.colour).signal;
    case BugType::destroying: return rgb(0xff4a1c);
    default: return rgb(0xffd54a);
  }
}

// A round brass cradle with four clamps; the bug sits in its open middle. A small sight on top
// points where the held bug's head points, the way it shoots.
void draw_gun(cairo_t* cr, int held_code) {
  Saved keep(cr);
  const Rgb c = held_colour(held_code);
  {
    // The held colour shining inside the ring.
    cairo_arc(cr, 50, 50, 42, 0, 2 * M_PI);
    cairo_arc_negative(cr, 50, 50, 30, 2 * M_PI, 0);
    Pattern p = radial(50, 50, 30, 50, 50, 42);
    p.stop(0, c, 0).stop(0.7, c, 0.55).stop(1, c, 0.9);
    p.use(cr);
    cairo_fill(cr);
  }
  cairo_arc(cr, 50, 50, 47, 0, 2 * M_PI);
  cairo_arc_negative(cr, 50, 50, 41, 2 * M_PI, 0);
  Pattern brass = linear(10, 10, 90, 90);
  brass.stop(0, rgb(0xfff0b8)).stop(0.35, rgb(0xd9a441)).stop(0.7, rgb(0x9a6a1c)).stop(1, rgb(0xe8bf5e));
  brass.use(cr);
  fill_and_stroke(cr, {rgb(0x4d3208), 1.4, 0.9});
  cairo_move_to(cr, 41, 6);
  cairo_line_to(cr, 50, 0.5);
  cairo_line_to(cr, 59, 6);
  cairo_close_path(cr);
  set_colour(cr, c);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_stroke(cr, {rgb(0x4d3208), 1.2, 0.9});
  for (int i = 0; i < 4; ++i) {
    Saved clamp(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4 + i * M_PI / 2);
    rounded_rect(cr, 37, -6, 13, 12, 3);
    Pattern p = linear(37, -6, 37, 6);
    p.stop(0, rgb(0xeef2f6)).stop(0.5, rgb(0x9aa3ae)).stop(1, rgb(0x5a626c));
    p.use(cr);
    fill_and_stroke(cr, {rgb(0x2c3036), 1.2});
    cairo_arc(cr, 44, 0, 2, 0, 2 * M_PI);
    set_colour(cr, rgb(0x3a3f46));
    cairo_fill(cr);
  }
}

}  // namespace quelt::art
