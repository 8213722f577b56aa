#include <algorithm>
#include <cmath>
#include <string>

#include "art/bug.h"
#include "art/map_tints.h"
#include "art/nature.h"
#include "art/paint.h"
#include "art/play_pieces.h"
#include "art/stage_pictures.h"
#include "art/text.h"

namespace quelt::art {

void draw_marker(cairo_t* cr, int stage, int state) {
  // The stone fills the drawing; the level to come glows around a smaller one.
  const Rgb c = stage_tint(stage);
  const double r = state == 1 ? 38 : 46;
  if (state == 1) {
    cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
    glow(cr, 50, 50, 50, rgb(0xfff6a0), 0.9);
  }
  cairo_arc(cr, 51, 53, r, 0, 2 * M_PI);
  set_colour(cr, rgb(0x10200a), 0.4);
  cairo_fill(cr);
  cairo_arc(cr, 50, 49, r, 0, 2 * M_PI);
  Pattern p = radial(50 - r * 0.22, 49 - r * 0.3, 4, 50, 49, r);
  p.stop(0, lighten(c, 0.55)).stop(1, darken(c, 0.3));
  p.use(cr);
  fill_and_stroke(cr, state == 1 ? Pen{rgb(0xfff6d0), 5} : Pen{rgb(0x3a2a12), 3});
  Saved keep(cr);
  cairo_translate(cr, 50, 49);
  cairo_scale(cr, r / 36, r / 36);
  if (state == 0) {
    // A level already won carries a little star, on a dark stone as on a light one.
    star(cr, 0, 0, 18, 8, 5, -M_PI / 2);
    set_colour(cr, rgb(0xfff6c0));
    fill_and_stroke(cr, {rgb(0x3a2a12), 2});
  } else {
    // The level to come: a bug waiting on the stone.
    cairo_translate(cr, -26, -26);
    cairo_scale(cr, 0.52, 0.52);
    draw_bug(cr, 1 + (stage - 1) % 8, false);
  }
}

void draw_map_sign(cairo_t* cr, int stage, double w, double h) {
  Saved keep(cr);
  cairo_scale(cr, w / 40, h / 44);
  // A post with a board, a pennant in the stage's colour on top and the stage's number on it.
  rounded_rect(cr, 17.5, 18, 5, 25, 2);
  set_colour(cr, rgb(0x6a4420));
  fill_and_stroke(cr, {rgb(0x3a2410), 1});
  cairo_move_to(cr, 20, 1);
  cairo_line_to(cr, 20, 10);
  stroke(cr, {rgb(0x3a2410), 1.5});
  cairo_move_to(cr, 20.5, 1.5);
  cairo_line_to(cr, 33, 4.5);
  cairo_line_to(cr, 20.5, 8);
  cairo_close_path(cr);
  set_colour(cr, stage_tint(stage));
  fill_and_stroke(cr, {rgb(0x3a2410), 1});
  rounded_rect(cr, 3, 9, 34, 20, 4);
  Pattern wood = linear(0, 9, 0, 29);
  wood.stop(0, rgb(0x9a6a38)).stop(1, rgb(0x6a4420));
  wood.use(cr);
  fill_and_stroke(cr, {rgb(0x3a2410), 1.5});
  TextStyle style{15, true, movie::Align::center, -1};
  Layout layout = make_layout(cr, std::to_string(stage), style);
  const Extent e = extent(layout.get());
  cairo_move_to(cr, 20 - e.w / 2 - e.x, 19 - e.h / 2 - e.y);
  set_colour(cr, rgb(0xfff2c8));
  pango_cairo_show_layout(cr, layout.get());
}

void draw_victory(cairo_t* cr, double w, double h) {
  Saved keep(cr);
  cairo_scale(cr, w / kStageW, h / kStageH);
  vertical_wash(cr, kStageW, kStageH, rgb(0x2a6ab0), rgb(0x8ad0a0));
  light_rays(cr, 400, 200, 700, 18, 0.22, 77);
  hill(cr, kStageW, kStageH, 430, 40, rgb(0x3a8a2a), rgb(0x6ab84a), 5);
  // A mound of grass with flowers, and on it a stone plinth with gold trim: the cup's own ground.
  ellipse(cr, 400, 372, 118, 24);
  Pattern turf = radial(390, 360, 10, 400, 372, 118);
  turf.stop(0, rgb(0x7ccc52)).stop(1, rgb(0x3a8a2a));
  turf.use(cr);
  fill_and_stroke(cr, {rgb(0x2a6a1e), 2});
  const Rgb petals[] = {rgb(0xfffdf6), rgb(0xffb3d9), rgb(0xfff08a)};
  for (int k = 0; k < 6; ++k)
    daisy(cr, 312 + 35 * k + (k % 2) * 6, 376 + (k % 2) * 6, 6, petals[k % 3], rgb(0xffc52e), k);
  const auto stone = [cr](double x, double y, double sw, double sh) {
    rounded_rect(cr, x, y, sw, sh, 4);
    Pattern p = linear(x, 0, x + sw, 0);
    p.stop(0, rgb(0x9a968a)).stop(0.45, rgb(0xe6e2d4)).stop(1, rgb(0x86826f));
    p.use(cr);
    fill_and_stroke(cr, {rgb(0x4a463a), 2});
  };
  stone(338, 346, 124, 20);
  stone(360, 314, 80, 34);
  stone(346, 300, 108, 16);
  cairo_move_to(cr, 348, 308);
  cairo_line_to(cr, 452, 308);
  stroke(cr, {rgb(0xd8a830), 3});
  // The cup.
  cairo_move_to(cr, 330, 120);
  cairo_curve_to(cr, 330, 240, 370, 260, 390, 268);
  cairo_line_to(cr, 384, 300);
  cairo_line_to(cr, 416, 300);
  cairo_line_to(cr, 410, 268);
  cairo_curve_to(cr, 430, 260, 470, 240, 470, 120);
  cairo_close_path(cr);
  Pattern gold = linear(330, 0, 470, 0);
  gold.stop(0, rgb(0xb07a10)).stop(0.4, rgb(0xffe88a)).stop(1, rgb(0x9a6a08));
  gold.use(cr);
  fill_and_stroke(cr, {rgb(0x6a4a08), 3});
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, 400 + side * 78, 160, 26, 0, 2 * M_PI);
    stroke(cr, {rgb(0xd8a830), 9});
  }
  star(cr, 400, 190, 30, 13, 5, -M_PI / 2);
  set_colour(cr, rgb(0xfff6d0));
  cairo_fill(cr);
}

void draw_controls(cairo_t* cr, bool endless, double w, double h) {
  Saved keep(cr);
  cairo_scale(cr, w / 360, h / 170);
  // A mouse: the left button shoots, the right one swaps.
  const Pen ink{rgb(0x3a2a12), 3};
  rounded_rect(cr, 30, 20, 90, 140, 44);
  set_colour(cr, rgb(0xf2ecd8));
  fill_and_stroke(cr, ink);
  cairo_move_to(cr, 75, 20);
  cairo_line_to(cr, 75, 80);
  cairo_move_to(cr, 30, 80);
  cairo_line_to(cr, 120, 80);
  stroke(cr, ink);
  rounded_rect(cr, 33, 23, 40, 55, 20);
  set_colour(cr, rgb(0x5fd04a), 0.8);
  cairo_fill(cr);
  rounded_rect(cr, 77, 23, 40, 55, 20);
  set_colour(cr, rgb(0x46b4f0), 0.8);
  cairo_fill(cr);
  // Left: the bug goes into its line; right: the gun's bug and the next one change places.
  const auto bug_at = [cr](int code, double x, double y) {
    Saved b(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.42, 0.42);
    draw_bug(cr, code, false);
  };
  bug_at(2, 150, 24);
  cairo_move_to(cr, 200, 45);
  cairo_line_to(cr, 245, 45);
  cairo_move_to(cr, 235, 37);
  cairo_line_to(cr, 245, 45);
  cairo_line_to(cr, 235, 53);
  stroke(cr, {rgb(0x5fd04a), 5});
  for (int k = 0; k < 3; ++k) bug_at(2, 250 + 34 * k, 28);
  bug_at(4, 160, 100);
  bug_at(endless ? 10 : 6, 260, 100);
  cairo_move_to(cr, 215, 110);
  cairo_curve_to(cr, 230, 92, 240, 92, 255, 110);
  cairo_move_to(cr, 255, 140);
  cairo_curve_to(cr, 240, 158, 230, 158, 215, 140);
  stroke(cr, {rgb(0x46b4f0), 4});
}

}  // namespace quelt::art
