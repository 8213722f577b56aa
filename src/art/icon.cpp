/*
 * Draws the button icons and the gold star in a 100 x 100 square, picked by number in draw_icon.
 * The line icons lay their strokes first and their arrow heads after, so that each head covers the
 * end of its line. The star has its own colours and does not use the shared ink and edge.
 */
#include <cmath>

#include "art/paint.h"
#include "art/pieces.h"

namespace quelt::art {

namespace {

constexpr Rgb kIconInk = rgb(0xfff6dc);
constexpr Rgb kIconEdge = rgb(0x183d1d);

// Strokes the current path twice: a dark edge, then the light ink, so icons read anywhere.
void ink_stroke(cairo_t* cr, double width) {
  // A width of 9 gives an edge of 14, so 2.5 units of dark show on either side of the ink.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  stroke_twice(cr, {kIconEdge, width + 5, 0.9}, {kIconInk, width});
}

void ink_fill(cairo_t* cr) {
  set_colour(cr, kIconInk);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_stroke(cr, {kIconEdge, 2.5, 0.9});
}

// The tip lies `size` ahead of (x, y) along `angle` and the base 0.6 of `size` behind it.
void arrow_head(cairo_t* cr, double x, double y, double angle, double size) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, size, 0);
  cairo_line_to(cr, -size * 0.6, -size * 0.8);
  cairo_line_to(cr, -size * 0.6, size * 0.8);
  cairo_close_path(cr);
  ink_fill(cr);
}

void undo(cairo_t* cr) {
  cairo_arc(cr, 54, 56, 24, -M_PI * 0.95, M_PI * 0.55);
  ink_stroke(cr, 9);
  arrow_head(cr, 28, 50, -M_PI * 0.42, 15);
}

void menu(cairo_t* cr) {
  for (double y : {30.0, 50.0, 70.0}) {
    cairo_move_to(cr, 26, y);
    cairo_line_to(cr, 74, y);
  }
  ink_stroke(cr, 9);
}

void next(cairo_t* cr) {
  cairo_move_to(cr, 20, 50);
  // The shaft stops at 62, inside the head, which runs from 58 to 90 and so hides the round end.
  cairo_line_to(cr, 62, 50);
  ink_stroke(cr, 10);
  arrow_head(cr, 70, 50, 0, 20);
}

void rotate(cairo_t* cr) {
  cairo_arc(cr, 50, 50, 25, -M_PI * 0.15, M_PI * 0.75);
  ink_stroke(cr, 8);
  arrow_head(cr, 31, 66, M_PI * 1.25, 12);
  // The second arrow is the first given half a turn about (50, 50): its head at (31, 66) becomes
  // (69, 34).
  cairo_arc(cr, 50, 50, 25, M_PI * 0.85, M_PI * 1.75);
  ink_stroke(cr, 8);
  arrow_head(cr, 69, 34, M_PI * 0.25, 12);
}

void gold_star(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 100, 100);
  glow(cr, 50, 52, 50, rgb(0xffe680), 0.6);
  star(cr, 50, 53, 40, 17, 5);
  Pattern p = radial(42, 40, 2, 50, 53, 42);
  p.stop(0, rgb(0xfff8c8)).stop(0.55, rgb(0xffc928)).stop(1, rgb(0xd98a00));
  p.use(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_stroke(cr, {rgb(0x8a5200), 2.5});
  star(cr, 44, 42, 8, 2.5, 4);
  set_colour(cr, {1, 1, 1}, 0.85);
  cairo_fill(cr);
}

}  // namespace

bool draw_icon(cairo_t* cr, int code) {
  Saved keep(cr);
  switch (code) {
    case 1: undo(cr); return true;
    case 2: menu(cr); return true;
    case 3: next(cr); return true;
    case 4: rotate(cr); return true;
    case 5: gold_star(cr); return true;
    default: return false;
  }
}

}  // namespace quelt::art
