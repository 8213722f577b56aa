#include <cmath>

#include "art/garden.h"
#include "art/nature.h"
#include "art/stage_pictures.h"

namespace quelt::art {

namespace {

void bush(cairo_t* cr, double x, double y, double r, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < 7; ++i) {
    const double a = s.between(0, 6.28), d = s.between(0, r * 0.6), rr = r * s.between(0.45, 0.7);
    const double bx = x + d * std::cos(a), by = y + d * std::sin(a);
    cairo_arc(cr, bx + 3, by + 4, rr, 0, 2 * M_PI);
    set_colour(cr, rgb(0x1a3a12), 0.25);
    cairo_fill(cr);
    cairo_arc(cr, bx, by, rr, 0, 2 * M_PI);
    Pattern p = radial(bx - rr * 0.3, by - rr * 0.35, 0, bx, by, rr);
    p.stop(0, rgb(0x9fd45e)).stop(1, rgb(0x3c7f2b));
    p.use(cr);
    cairo_fill(cr);
  }
}

void compass(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set_colour(cr, rgb(0xf6ecc8), 0.85);
  fill_and_stroke(cr, {rgb(0x6b4a2a), 2});
  star(cr, x, y, r * 0.9, r * 0.2, 4);
  set_colour(cr, rgb(0x8a5a2a));
  cairo_fill(cr);
  star(cr, x, y, r * 0.55, r * 0.15, 4, M_PI / 4);
  set_colour(cr, rgb(0xc9a060));
  cairo_fill(cr);
}

}  // namespace

void draw_map(cairo_t* cr) {
  bare_ground(cr, rgb(0xd6e6a6), rgb(0xbfd88e),
              {{60, rgb(0xf2f0c0), 30, 90, 0.35, 101}, {40, rgb(0x8fbf5e), 30, 90, 0.3, 102}});
  // A stream across the garden, with a pond it feeds.
  const auto stream = [cr] {
    cairo_move_to(cr, -20, 120);
    cairo_curve_to(cr, 180, 80, 260, 300, 420, 330);
    cairo_curve_to(cr, 580, 360, 650, 520, 820, 560);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Pen waters[] = {{rgb(0x6f9a5a), 50, 0.5}, {rgb(0x5aa8c0), 42, 0.75}, {rgb(0x8fd0e0), 24, 0.75}};
  for (const Pen& water : waters) {
    stream();
    stroke(cr, water);
  }
  ellipse(cr, 610, 150, 92, 58);
  set_colour(cr, rgb(0x6f9a5a), 0.5);
  cairo_fill(cr);
  ellipse(cr, 610, 150, 86, 52);
  {
    Pattern p = radial(590, 135, 5, 610, 150, 90);
    p.stop(0, rgb(0xa6e0ec)).stop(1, rgb(0x4f9db8));
    p.use(cr);
    cairo_fill(cr);
  }
  Scatter s(103);
  for (int i = 0; i < 5; ++i)
    lily_pad(cr, 560 + i * 24 + s.between(-6, 6), 130 + (i % 2) * 34 + s.between(-6, 6), s.between(9, 14),
             s.between(0, 6.28));
  daisy(cr, 622, 145, 7, rgb(0xffd3ea), rgb(0xffe14d), 0.3);
  // Stepping stones where the stream is narrow.
  for (int i = 0; i < 4; ++i) pebble(cr, 426 - i * 3, 308 + i * 12, 7, 5, 0.4 * i, rgb(0xb9b2a6));
  for (int i = 0; i < 16; ++i) {
    const Spot p = edge_spot(s);
    bush(cr, p.x, p.y, s.between(24, 40), 104u + static_cast<uint32_t>(i));
  }
  const Rgb petals[] = {rgb(0xfffdf6), rgb(0xffb3d9), rgb(0xfff08a), rgb(0xc9a6ff)};
  for (int i = 0; i < 26; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, s.between(6, 9), petals[i % 4], rgb(0xffc52e), s.next());
  }
  for (int i = 0; i < 5; ++i) {
    const Spot p = edge_spot(s);
    mushroom(cr, p.x, p.y, s.between(6, 9), rgb(0xd8392b), false);
  }
  compass(cr, 730, 520, 38);
  rounded_rect(cr, 10, 10, kStageW - 20, kStageH - 20, 18);
  stroke(cr, {rgb(0x6b4a2a), 6, 0.85});
  rounded_rect(cr, 20, 20, kStageW - 40, kStageH - 40, 12);
  stroke(cr, {rgb(0x6b4a2a), 2, 0.5});
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x3a2a10), 0.35); });
}

}  // namespace quelt::art
