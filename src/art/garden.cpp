/*
 * Paints the ground of a scene and the things lying on it, straight onto the caller's cairo
 * context. Order matters: bare_ground's wash spans the whole stage, so it goes down first and the
 * rest lies over it in call order. Scattered things take their numbers from a seeded Scatter, and
 * fallen_leaves asks edge_spot for each place. Mushrooms, lily pads and pebbles get their shadow
 * from a dark, slightly shifted copy of their outline drawn under the body.
 */
#include "art/garden.h"

#include <cmath>

#include "art/nature.h"
#include "art/stage_pictures.h"

namespace quelt::art {

void bare_ground(cairo_t* cr, Rgb top, Rgb bottom, std::initializer_list<Blotches> blotches) {
  vertical_wash(cr, kStageW, kStageH, top, bottom);
  soft_layer(cr, kStageW, kStageH, [&](cairo_t* c) {
    for (const Blotches& b : blotches) mottle(c, kStageW, kStageH, b.count, b.colour, b.rmin, b.rmax, b.alpha, b.seed);
  });
}

Spot edge_spot(Scatter& s) {
  Spot p{};
  // Takes the first of up to four places outside an ellipse reaching 250 units sideways and 240 up
  // and down from the middle. The fourth is kept wherever it falls, so a few spots may still land
  // in the middle.
  for (int tries = 0; tries < 4; ++tries) {
    p = {s.between(-20, kStageW + 20), s.between(-20, kStageH + 20)};
    const double dx = (p.x - kStageW / 2) / 250, dy = (p.y - kStageH / 2) / 240;
    if (dx * dx + dy * dy > 1) break;
  }
  return p;
}

void mushroom(cairo_t* cr, double x, double y, double r, Rgb cap, bool glowing) {
  if (glowing) {
    cairo_arc(cr, x, y, r * 2.6, 0, 2 * M_PI);
    glow(cr, x, y, r * 2.6, lighten(cap, 0.3), 0.45);
  }
  cairo_arc(cr, x + 2, y + 3, r, 0, 2 * M_PI);
  set_colour(cr, rgb(0x140c04), 0.3);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Pattern p = radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
  p.stop(0, lighten(cap, 0.4)).stop(0.7, cap).stop(1, darken(cap, 0.3));
  p.use(cr);
  cairo_fill(cr);
  Scatter s(static_cast<uint32_t>(x * 7 + y));
  // The spots stay on the cap: the farthest centre is 0.7 r out and the largest spot 0.18 r wide,
  // which reaches 0.88 r.
  for (int i = 0; i < 5; ++i) {
    const double a = s.between(0, 6.28), d = s.between(0.2, 0.7) * r;
    cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), r * s.between(0.1, 0.18), 0, 2 * M_PI);
    set_colour(cr, rgb(0xfff8ec), glowing ? 0.7 : 0.9);
    cairo_fill(cr);
  }
}

void lily_pad(cairo_t* cr, double x, double y, double r, double turn) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_arc(cr, 3, 4, r, 0.25, 2 * M_PI - 0.25);
  cairo_line_to(cr, 3, 4);
  set_colour(cr, rgb(0x0b2c30), 0.35);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r, 0.25, 2 * M_PI - 0.25);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  Pattern p = radial(-r * 0.3, -r * 0.3, 0, 0, 0, r);
  p.stop(0, rgb(0x9ad65f)).stop(1, rgb(0x3f8a32));
  p.use(cr);
  cairo_fill(cr);
  // Seven veins split the pad, less its 0.5 radian notch, into eight equal parts; i = 4 gives pi,
  // straight opposite the notch.
  for (int i = 1; i < 8; ++i) {
    const double a = 0.25 + i * (2 * M_PI - 0.5) / 8;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.9 * std::cos(a), r * 0.9 * std::sin(a));
  }
  stroke(cr, {rgb(0xc8f08e), 1.2, 0.5});
}

void pebble(cairo_t* cr, double x, double y, double rx, double ry, double turn, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  ellipse(cr, 1.5, 2.5, rx, ry);
  set_colour(cr, rgb(0x1a1208), 0.25);
  cairo_fill(cr);
  ellipse(cr, 0, 0, rx, ry);
  Pattern p = radial(-rx * 0.35, -ry * 0.4, 0, 0, 0, std::max(rx, ry));
  p.stop(0, lighten(c, 0.35)).stop(0.6, c).stop(1, darken(c, 0.25));
  p.use(cr);
  cairo_fill(cr);
}

void ripples(cairo_t* cr, int count, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const double x = s.between(0, kStageW), y = s.between(0, kStageH), r = s.between(10, 40);
    ellipse(cr, x, y, r, r * 0.35);
    stroke(cr, {rgb(0xd8fbff), 1.5, s.between(0.08, 0.22)});
  }
}

void fallen_leaves(cairo_t* cr, int count, const Rgb* colours, int ncolours, double size, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const Spot p = edge_spot(s);
    const double l = size * s.between(0.6, 1.2);
    // The remainder keeps the index inside the array even if next() gives exactly 1. ncolours must
    // be at least 1 and no more than the array holds.
    const Rgb c = colours[static_cast<int>(s.next() * ncolours) % ncolours];
    const double a = s.between(0, 6.28);
    leaf_shadow(cr, p.x, p.y, l, l * 0.32, a, 0.3);
    leaf(cr, p.x, p.y, l, l * 0.32, a, c);
  }
}

}  // namespace quelt::art
