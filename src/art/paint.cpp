/*
 * Wraps the cairo steps that the pictures repeat: setting a colour, filling, stroking and laying
 * common outlines. The outline helpers only add to the current path, and the stroke and glow
 * helpers use it up, so a shape is laid first and painted next.
 */
#include "art/paint.h"

#include <cmath>

namespace quelt::art {

void set_colour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void add_stop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void stroke(cairo_t* cr, const Pen& pen) {
  set_colour(cr, pen.colour, pen.alpha);
  cairo_set_line_width(cr, pen.width);
  cairo_stroke(cr);
}

void fill_and_stroke(cairo_t* cr, const Pen& rim) {
  cairo_fill_preserve(cr);
  stroke(cr, rim);
}

void stroke_twice(cairo_t* cr, const Pen& under, const Pen& over) {
  set_colour(cr, under.colour, under.alpha);
  cairo_set_line_width(cr, under.width);
  cairo_stroke_preserve(cr);
  stroke(cr, over);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side: 20 by 6 with r at 8 gets 3, so opposite corners
  // cannot overlap.
  r = std::fmax(0, std::fmin(r, std::fmin(w, h) / 2));
  if (r == 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The path outlives the restore but the scaling does not, so a later stroke keeps an even width.
  // Neither radius may be zero, as cairo rejects a scale that cannot be inverted.
  Saved keep(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between the two radii, starting at the top when turn is 0; five points
    // give steps of 36 degrees.
    const double a = -M_PI / 2 + turn + i * M_PI / points;
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  Pattern p = radial(cx, cy, 0, cx, cy, r);
  p.stop(0, c, alpha).stop(0.45, c, alpha * 0.45).stop(1, c, 0);
  p.use(cr);
  cairo_fill(cr);
}

}  // namespace quelt::art
