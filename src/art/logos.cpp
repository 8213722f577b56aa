#include <algorithm>
#include <cmath>

#include "art/backgrounds.h"
#include "art/bug.h"
#include "art/nature.h"
#include "art/text.h"

namespace quelt::art {

namespace {

// Logos are designed in a 400 x 300 frame, fitted into their box with the aspect kept.
constexpr double kLogoW = 400, kLogoH = 300;

void spaced_title(cairo_t* cr, const char* text, double cy, double size, Rgb fill, Rgb edge, double spacing) {
  TextStyle style{size, true, movie::Align::center, -1};
  Layout layout = make_layout(cr, text, style);
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(spacing * PANGO_SCALE)));
  pango_layout_set_attributes(layout.get(), attrs);
  pango_attr_list_unref(attrs);
  const Extent e = extent(layout.get());
  cairo_move_to(cr, kLogoW / 2 - e.w / 2 - e.x, cy - e.h / 2 - e.y);
  pango_cairo_layout_path(cr, layout.get());
  set_colour(cr, edge);
  cairo_set_line_width(cr, size * 0.16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  Pattern p = linear(0, cy - e.h / 2, 0, cy + e.h / 2);
  p.stop(0, lighten(fill, 0.45)).stop(0.55, fill).stop(1, darken(fill, 0.2));
  p.use(cr);
  cairo_fill(cr);
}

// The studio: a firefly glowing over the reeds of a fen.
void studio(cairo_t* cr) {
  cairo_arc(cr, 200, 118, 92, 0, 2 * M_PI);
  Pattern disc = radial(200, 100, 10, 200, 118, 92);
  disc.stop(0, rgb(0x2d6d66)).stop(1, rgb(0x0b2a2c));
  disc.use(cr);
  cairo_fill_preserve(cr);
  set_colour(cr, rgb(0xe9d38a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  {
    Saved clip(cr);
    cairo_arc(cr, 200, 118, 90, 0, 2 * M_PI);
    cairo_clip(cr);
    Scatter s(201);
    for (int i = 0; i < 16; ++i) {
      const double x = 110 + i * 12 + s.between(-4, 4), tall = s.between(40, 90), bend = s.between(-14, 14);
      cairo_move_to(cr, x - 3, 212);
      cairo_curve_to(cr, x - 2, 212 - tall * 0.5, x + bend * 0.5, 212 - tall * 0.8, x + bend, 212 - tall);
      cairo_curve_to(cr, x + bend * 0.5 + 1, 212 - tall * 0.8, x + 2, 212 - tall * 0.5, x + 3, 212);
      set_colour(cr, rgb(0x06160f));
      cairo_fill(cr);
    }
    ellipse(cr, 200, 200, 120, 22);
    set_colour(cr, rgb(0x3c8a8a), 0.35);
    cairo_fill(cr);
  }
  cairo_arc(cr, 214, 88, 58, 0, 2 * M_PI);
  glow(cr, 214, 88, 58, rgb(0xf2ff8a), 0.85);
  // The firefly itself: wings, body and its lit tail.
  for (double s : {-1.0, 1.0}) {
    ellipse(cr, 214 + s * 9, 80, 9, 5);
    set_colour(cr, {1, 1, 1}, 0.65);
    cairo_fill(cr);
  }
  ellipse(cr, 214, 86, 5, 11);
  set_colour(cr, rgb(0x2a1c18));
  cairo_fill(cr);
  cairo_arc(cr, 214, 97, 6, 0, 2 * M_PI);
  set_colour(cr, rgb(0xfcffc0));
  cairo_fill(cr);
  spaced_title(cr, "GLIMMERFEN", 254, 40, rgb(0xf3d77a), rgb(0x0c2228), 4);
}

// A seal of leaves around a ladybug: made with love for bugs.
void seal(cairo_t* cr) {
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2 * M_PI / 14;
    leaf(cr, 200 + 70 * std::cos(a), 120 + 70 * std::sin(a), 52, 15, a + 1.9, i % 2 ? rgb(0x4f9e36) : rgb(0x6cb844));
  }
  cairo_arc(cr, 200, 120, 64, 0, 2 * M_PI);
  Pattern p = radial(190, 105, 5, 200, 120, 64);
  p.stop(0, rgb(0xfffbe8)).stop(1, rgb(0xf0e0b0));
  p.use(cr);
  cairo_fill_preserve(cr);
  set_colour(cr, rgb(0x3f7d2a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  {
    Saved bug(cr);
    cairo_translate(cr, 158, 78);
    cairo_scale(cr, 0.84, 0.84);
    draw_bug(cr, 7, false);
  }
  spaced_title(cr, "СДЕЛАНО С ЛЮБОВЬЮ", 230, 22, rgb(0xfff2c8), rgb(0x2f5a1c), 2);
  spaced_title(cr, "К ЖУКАМ", 264, 22, rgb(0xfff2c8), rgb(0x2f5a1c), 2);
}

// The game's own title with a few of its bugs.
void title(cairo_t* cr) {
  cairo_arc(cr, 200, 150, 150, 0, 2 * M_PI);
  glow(cr, 200, 150, 150, rgb(0xfff2b0), 0.35);
  spaced_title(cr, "QUELT", 160, 104, rgb(0x7cc242), rgb(0x163d14), 6);
  const int codes[] = {1, 3, 4, 6, 7};
  for (int i = 0; i < 5; ++i) {
    Saved bug(cr);
    cairo_translate(cr, 80 + i * 60, 238 + (i % 2) * 10);
    cairo_rotate(cr, (i - 2) * 0.25);
    cairo_translate(cr, -22, -22);
    cairo_scale(cr, 0.44, 0.44);
    draw_bug(cr, codes[i], false);
  }
  Saved bug(cr);
  cairo_translate(cr, 312, 52);
  cairo_rotate(cr, 0.6);
  cairo_translate(cr, -24, -24);
  cairo_scale(cr, 0.48, 0.48);
  draw_bug(cr, 10, false);
}

}  // namespace

bool draw_logo(cairo_t* cr, int code, double w, double h) {
  if (code < 1 || code > 3) return false;
  Saved keep(cr);
  const double k = std::min(w / kLogoW, h / kLogoH);
  cairo_translate(cr, (w - kLogoW * k) / 2, (h - kLogoH * k) / 2);
  cairo_scale(cr, k, k);
  if (code == 1) studio(cr);
  else if (code == 2) seal(cr);
  else title(cr);
  return true;
}

}  // namespace quelt::art
