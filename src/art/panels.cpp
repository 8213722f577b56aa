#include <algorithm>
#include <cmath>

#include "art/backgrounds.h"
#include "art/nature.h"
#include "art/writing_area.h"

namespace quelt::art {

namespace {

void framed(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, Rgb rim) {
  const double r = std::min(22.0, std::min(w, h) * 0.12);
  rounded_rect(cr, 4, 8, w - 8, h - 8, r);
  set_colour(cr, rgb(0x061208), 0.4);
  cairo_fill(cr);
  rounded_rect(cr, 3, 3, w - 6, h - 9, r);
  Pattern p = linear(0, 0, 0, h);
  p.stop(0, top).stop(1, bottom);  // opaque: nothing of the screen beneath shows through
  p.use(cr);
  fill_and_stroke(cr, {rim, 3});
  const movie::Rect glass = panel_glass(w, h);
  rounded_rect(cr, glass.x, glass.y, glass.w, glass.h, std::max(0.0, r - 6));
  stroke(cr, {lighten(rim, 0.4), 1.2, 0.35});
}

void corner_leaves(cairo_t* cr, double w) {
  leaf(cr, 8, 14, 46, 14, -0.5, rgb(0x6cb844));
  leaf(cr, 10, 16, 36, 11, 0.35, rgb(0x4f9e36));
  leaf(cr, w - 8, 14, 46, 14, M_PI + 0.5, rgb(0x6cb844));
  leaf(cr, w - 10, 16, 36, 11, M_PI - 0.35, rgb(0x4f9e36));
}

// The dialogs' green glass, lit softly from above, so a panel reads as glass over the garden, not
// a flat card.
void glass(cairo_t* cr, double w, double h) {
  framed(cr, w, h, rgb(0x225a2a), rgb(0x153a1c), rgb(0xe8c860));
  Saved keep(cr);
  rounded_rect(cr, 9, 9, w - 18, h - 21, 12);
  cairo_clip(cr);
  cairo_translate(cr, w / 2, 0);
  cairo_scale(cr, w / std::max(1.0, h), 1);
  cairo_arc(cr, 0, 0, h * 0.7, 0, 2 * M_PI);
  glow(cr, 0, 0, h * 0.7, rgb(0xb8f08a), 0.12);
}

void dialog(cairo_t* cr, double w, double h) {
  glass(cr, w, h);
  corner_leaves(cr, w);
}

// A dialog that ends a level or a game: gold stars in its top corners, where titles and buttons
// never go.
void result(cairo_t* cr, double w, double h) {
  glass(cr, w, h);
  for (double x : {22.0, w - 22}) {
    star(cr, x, 22, 13, 5.5, 5);
    set_colour(cr, rgb(0xffd23a));
    fill_and_stroke(cr, {rgb(0x7a4a00), 1.5});
  }
}

// The game behind darkened by a little more than half, a deep green over its own colours.
constexpr Flat kDim{6, 16, 10, 148};

void dim(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgba(cr, kDim.r / 255.0, kDim.g / 255.0, kDim.b / 255.0, kDim.a / 255.0);
  cairo_fill(cr);
}

}  // namespace

std::optional<Flat> flat_panel(int code) { return code == 2 ? std::optional(kDim) : std::nullopt; }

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
