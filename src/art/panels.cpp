#include <algorithm>
#include <cmath>

#include "art/backgrounds.h"
#include "art/nature.h"

namespace quelt::art {

namespace {

void framed(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, Rgb rim) {
  const double r = std::min(22.0, std::min(w, h) * 0.12);
  rounded_rect(cr, 4, 8, w - 8, h - 8, r);
  set_colour(cr, rgb(0x061208), 0.4);
  cairo_fill(cr);
  rounded_rect(cr, 3, 3, w - 6, h - 9, r);
  Pattern p = linear(0, 0, 0, h);
  p.stop(0, top, 0.95).stop(1, bottom, 0.97);
  p.use(cr);
  cairo_fill_preserve(cr);
  set_colour(cr, rim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  rounded_rect(cr, 9, 9, w - 18, h - 21, std::max(0.0, r - 6));
  set_colour(cr, lighten(rim, 0.4), 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void corner_leaves(cairo_t* cr, double w) {
  leaf(cr, 8, 14, 46, 14, -0.5, rgb(0x6cb844));
  leaf(cr, 10, 16, 36, 11, 0.35, rgb(0x4f9e36));
  leaf(cr, w - 8, 14, 46, 14, M_PI + 0.5, rgb(0x6cb844));
  leaf(cr, w - 10, 16, 36, 11, M_PI - 0.35, rgb(0x4f9e36));
}

void dialog(cairo_t* cr, double w, double h) {
  framed(cr, w, h, rgb(0x2b6a32), rgb(0x153a1c), rgb(0xe8c860));
  corner_leaves(cr, w);
}

void result(cairo_t* cr, double w, double h) {
  framed(cr, w, h, rgb(0x6a4520), rgb(0x3a240e), rgb(0xf7d46a));
  for (int i = 0; i < 3; ++i) {
    const double x = w / 2 + (i - 1) * 30, y = 4, r = i == 1 ? 13 : 9;
    star(cr, x, y + (i == 1 ? 0 : 4), r, r * 0.45, 5);
    set_colour(cr, rgb(0xffd23a));
    cairo_fill_preserve(cr);
    set_colour(cr, rgb(0x7a4a00));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  corner_leaves(cr, w);
}

void dim(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  set_colour(cr, rgb(0x06100a), 0.5);
  cairo_fill(cr);
  vignette(cr, w, h, rgb(0x000000), 0.35);
}

}  // namespace

bool draw_panel(cairo_t* cr, int code, double w, double h) {
  Saved keep(cr);
  switch (code) {
    case 0: dialog(cr, w, h); return true;
    case 1: result(cr, w, h); return true;
    case 2: dim(cr, w, h); return true;
    default: return false;
  }
}

}  // namespace quelt::art
