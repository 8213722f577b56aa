#include <cmath>

#include "art/paint.h"
#include "art/pieces.h"

namespace quelt::art {

namespace {

// Finger, the fist with its three folded fingers, and the thumb.
void hand(cairo_t* cr) {
  rounded_rect(cr, 15, 12, 15, 44, 7.5);
  rounded_rect(cr, 12, 44, 52, 38, 16);
  for (int i = 0; i < 3; ++i) rounded_rect(cr, 30 + i * 11, 40, 12, 22, 6);
  rounded_rect(cr, 5, 54, 20, 14, 7);
}

}  // namespace

// A friendly gloved hand pointing up; its fingertip is near the box's top-left corner, where
// the lesson points. Pressing squashes it a little and rings the fingertip.
void draw_pointer(cairo_t* cr, bool pressing) {
  Saved keep(cr);
  constexpr Rgb kEdge = rgb(0x2b2f3a);
  if (pressing) {
    cairo_arc(cr, 12, 12, 11, 0, 2 * M_PI);
    glow(cr, 12, 12, 11, rgb(0xfff3a0), 0.9);
    cairo_arc(cr, 12, 12, 9, 0, 2 * M_PI);
    stroke(cr, {rgb(0xffd23a), 2.5});
  }
  cairo_translate(cr, 12, 12);
  if (pressing) cairo_scale(cr, 0.94, 0.9);
  cairo_rotate(cr, -0.45);
  cairo_translate(cr, -22, -14);
  {
    Saved shadow(cr);
    cairo_translate(cr, 3, 4);
    hand(cr);
    set_colour(cr, rgb(0x102010), 0.3);
    cairo_fill(cr);
  }
  // The edge is stroked under the fill, so only the glove's outline shows, not its parts.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  hand(cr);
  stroke(cr, {kEdge, 5});
  hand(cr);
  Pattern p = linear(10, 10, 60, 80);
  p.stop(0, rgb(0xffffff)).stop(1, rgb(0xdfe4ea));
  p.use(cr);
  cairo_fill(cr);
  // The folds between the fingers and the thumb's crease.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 30 + i * 11 + 0.5, 46);
    cairo_line_to(cr, 30 + i * 11 + 0.5, 58);
  }
  cairo_move_to(cr, 14, 58);
  cairo_curve_to(cr, 20, 60, 24, 62, 26, 67);
  stroke(cr, {kEdge, 1.6, 0.55});
  // Cuff.
  rounded_rect(cr, 16, 80, 46, 12, 5);
  set_colour(cr, rgb(0xe53935));
  fill_and_stroke(cr, {kEdge, 2.4});
}

}  // namespace quelt::art
