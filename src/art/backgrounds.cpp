/*
 * Paints whole-stage scenes from back to front: a wash of colour, then distant shapes, then nearer
 * ones, with a vignette last in the scenes composed here. Control enters at draw_background, which
 * clips to the box and scales it to stage units, so the scene functions use fixed stage
 * coordinates and may run past the edges. Scattered details take their numbers from generators
 * with fixed seeds, so adding or moving a draw shifts the values that later details receive.
 */
#include "art/backgrounds.h"

#include <cmath>

#include "art/nature.h"
#include "art/stage_pictures.h"

namespace quelt::art {

namespace {

// A twig reaching in from the stage's top edge with leaves along it.
void branch(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int leaves, uint32_t seed) {
  cairo_move_to(cr, x0, y0);
  // The control points lie at 0.3 and 0.7 of the horizontal span, each hanging sag below the
  // height of its nearer end.
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + sag, x0 + (x1 - x0) * 0.7, y1 + sag, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, {rgb(0x5a3a1e), 7});
  Scatter s(seed);
  for (int i = 0; i < leaves; ++i) {
    // Leaves sit at the middle of equal parts of the curve's parameter: with 7 leaves, t runs
    // 1/14, 3/14 and so on to 13/14, so none grows at the very ends.
    const double t = (i + 0.5) / leaves, u = 1 - t;
    // Points along the same curve, near enough for leaf stalks.
    const double x = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) * 0.3) + 3 * u * t * t * (x0 + (x1 - x0) * 0.7) +
                     t * t * t * x1;
    // Both sums are the cubic Bezier formula with the control points given to cairo_curve_to
    // above. Change them together, or the leaves leave the twig.
    const double y = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) + t * t * t * y1;
    const double side = i % 2 ? 1 : -1;
    const double angle = std::atan2(y1 - y0, x1 - x0) + side * s.between(0.6, 1.1) + 0.5;
    // Leaves shorten towards the tip: at t = 13/14 the factor is 1 - 0.325 = 0.675.
    const double l = s.between(70, 110) * (1 - t * 0.35);
    leaf_shadow(cr, x, y, l, l * 0.3, angle, 0.18);
    leaf(cr, x, y, l, l * 0.3, angle, mix(rgb(0x3f8f2e), rgb(0x7cc24a), s.next()));
  }
}

void motes(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const double mx = x + s.between(0, w), my = y + s.between(0, h), r = s.between(1, 2.6);
    cairo_arc(cr, mx, my, r * 3, 0, 2 * M_PI);
    glow(cr, mx, my, r * 3, rgb(0xfffbe0), 0.6);
  }
}

void butterfly(cairo_t* cr, double x, double y, double size, double turn, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // Wings and body are laid out in units of a hundredth of size. At size 46 the upper wing's far
  // edge, 26 + 28 = 54 units out, lies about 25 stage units from the body.
  cairo_scale(cr, size / 100, size / 100);
  for (double side : {-1.0, 1.0}) {
    for (int lower = 0; lower < 2; ++lower) {
      // The mirroring must be undone after each wing: two scales by -1 in a row would cancel, and
      // the left lower wing would land on the right.
      Saved wing(cr);
      cairo_scale(cr, side, 1);
      if (lower) ellipse(cr, 20, 18, 20, 15);
      else ellipse(cr, 26, -12, 28, 24);
      Pattern p = radial(8, 0, 2, 8, 0, 55);
      p.stop(0, lighten(c, 0.55)).stop(0.6, c).stop(1, darken(c, 0.35));
      p.use(cr);
      fill_and_stroke(cr, {darken(c, 0.6), 2.5, 0.8});
      cairo_arc(cr, lower ? 24 : 32, lower ? 20 : -14, lower ? 5 : 7, 0, 2 * M_PI);
      set_colour(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
  }
  constexpr Rgb kBody = rgb(0x2a1c18);
  ellipse(cr, 0, 4, 5, 26);
  set_colour(cr, kBody);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 2, -20);
    cairo_curve_to(cr, side * 6, -34, side * 12, -40, side * 18, -42);
  }
  stroke(cr, {kBody, 2.2});
}

// Later calls cover earlier ones, so the order is the depth: sky, hills, meadow, flowers, framing
// leaves, then butterflies and twigs, with the vignette over all.
void menu(cairo_t* cr) {
  vertical_wash(cr, kStageW, kStageH, rgb(0xfff1c8), rgb(0xcfe8a4));
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kStageW, kStageH);
    glow(c, 650, 60, 380, rgb(0xfff8d2), 0.95);
    light_rays(c, 660, 30, 950, 9, 0.22, 3);
    bokeh(c, kStageW, 330, 36, {1, 1, 1}, 0.22, 34, 5);
  });
  motes(cr, 300, 40, 420, 300, 40, 6);
  hill(cr, kStageW, kStageH, 318, 22, rgb(0xa4d06c), rgb(0xcbe6a2), 11);
  hill(cr, kStageW, kStageH, 372, 26, rgb(0x6fae45), rgb(0x93c95e), 12);
  grass_blades(cr, kStageW, 610, 250, 230, rgb(0x3d7a2a), rgb(0xa6d862), 13);
  Scatter s(17);
  for (int i = 0; i < 9; ++i) {
    // Nine stems 85 apart start from 60, so with the jitter of 25 they stay between 35 and 765 on
    // the 800 wide stage.
    const double x = 60 + i * 85 + s.between(-25, 25), y = s.between(470, 560);
    cairo_move_to(cr, x, y);
    // The stem ends 10 below the stage, where the clip hides its cut end.
    cairo_curve_to(cr, x - 4, y + 30, x + 4, y + 60, x, kStageH + 10);
    stroke(cr, {rgb(0x3f7d2a), 2.5});
    const Rgb petals = i % 3 == 1 ? rgb(0xffb3d9) : (i % 3 == 2 ? rgb(0xfff08a) : rgb(0xfffdf6));
    daisy(cr, x, y, s.between(13, 19), petals, rgb(0xffc52e), s.between(0, 1));
  }
  leaf(cr, -40, 640, 380, 95, -0.95, rgb(0x3f8f2e));
  leaf(cr, -70, 470, 300, 70, -0.35, rgb(0x4f9e36));
  // Leaves on the right are rooted beyond the edge and turned by a further half circle, so that
  // they point back into the stage.
  leaf(cr, 850, 650, 360, 90, M_PI + 0.85, rgb(0x3a852a));
  leaf(cr, 860, 420, 250, 60, M_PI + 0.3, rgb(0x58a83c));
  grass_blades(cr, kStageW, 625, 130, 140, rgb(0x2f6a22), rgb(0x7dbf45), 19);
  butterfly(cr, 668, 250, 46, 0.35, rgb(0x5aa7ff));
  butterfly(cr, 150, 292, 34, -0.4, rgb(0xff9a3c));
  branch(cr, -20, 30, 250, -10, 40, 7, 20);
  branch(cr, 830, 60, 660, -10, 30, 5, 21);
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x1d3a12), 0.28); });
}

void intro(cairo_t* cr) {
  vertical_wash(cr, kStageW, kStageH, rgb(0x0c2230), rgb(0x17352f));
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kStageW, kStageH);
    glow(c, 400, 280, 420, rgb(0x2f6f66), 0.7);
    bokeh(c, kStageW, kStageH, 40, rgb(0x8fe3d0), 0.14, 40, 91);
  });
  grass_blades(cr, kStageW, 615, 190, 220, rgb(0x06140f), rgb(0x12302a), 92);
  fireflies(cr, kStageW, kStageH * 0.85, 22, 93);
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x02080a), 0.6); });
}

// The logic game's table; odd and even levels lie on two woods, light oak and dark walnut.
void table(cairo_t* cr, bool walnut) {
  // Each wood has its own seed, so the grain differs as well as the colour.
  Scatter s(walnut ? 122 : 121);
  const double plank = kStageW / 6;
  for (int i = 0; i < 6; ++i) {
    const Rgb tone = walnut ? mix(rgb(0x6e4526), rgb(0x5a3720), s.next()) : mix(rgb(0xa8743f), rgb(0x8a5a2e), s.next());
    cairo_rectangle(cr, i * plank, 0, plank, kStageH);
    Pattern p = linear(i * plank, 0, (i + 1) * plank, 0);
    p.stop(0, lighten(tone, 0.08)).stop(0.5, tone).stop(1, darken(tone, 0.1));
    p.use(cr);
    cairo_fill(cr);
    for (int g = 0; g < 9; ++g) {
      // The margin of 8 exceeds the sideways swing of 4, which keeps each grain line at least 4
      // units inside its plank.
      const double x = i * plank + s.between(8, plank - 8), phase = s.between(0, 6.28);
      cairo_move_to(cr, x, 0);
      // Twenty steps of 30 reach exactly 600, the stage's height; a taller stage would need more
      // steps.
      for (int k = 1; k <= 20; ++k) cairo_line_to(cr, x + 4 * std::sin(phase + k * 0.6), k * 30);
      const double alpha = s.between(0.15, 0.35), width = s.between(1, 2.2);
      stroke(cr, {darken(tone, 0.35), width, alpha});
    }
    // The gap straddles the plank's left edge. Its left half falls on the previous plank, which is
    // already painted, so planks must be painted from left to right.
    cairo_move_to(cr, i * plank, 0);
    cairo_line_to(cr, i * plank, kStageH);
    stroke(cr, {rgb(0x3a2412), 3, 0.8});
    for (double y : {24.0, kStageH - 24}) {
      cairo_arc(cr, i * plank + plank / 2, y, 3.5, 0, 2 * M_PI);
      set_colour(cr, rgb(0x4a4038));
      cairo_fill(cr);
    }
  }
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kStageW, kStageH);
    glow(c, 260, 140, 620, rgb(0xffe6b0), 0.35);
    vignette(c, kStageW, kStageH, rgb(0x1a0c04), 0.55);
  });
}

void lesson(cairo_t* cr) {
  vertical_wash(cr, kStageW, kStageH, rgb(0xeaf4d2), rgb(0xcfe6b0));
  leaf(cr, -60, 640, 900, 330, -0.62, rgb(0xb9dc92));
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { bokeh(c, kStageW, kStageH, 30, {1, 1, 1}, 0.25, 40, 131); });
  grass_blades(cr, kStageW, 615, 110, 160, rgb(0x5f9a40), rgb(0xa8d878), 132);
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x304a18), 0.25); });
}

}  // namespace

bool draw_background(cairo_t* cr, int code, int state, double w, double h) {
  Saved keep(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  // The clip is set in the box's own units, before the scale. Without it, the parts of a scene
  // that overshoot the stage would spill outside the box.
  cairo_clip(cr);
  // The two scales are independent, so a box of another shape stretches the picture: 1600 x 600
  // gives 2 across and 1 down.
  cairo_scale(cr, w / kStageW, h / kStageH);
  switch (code) {
    case 0: menu(cr); return true;
    case 10: intro(cr); return true;
    case 11: draw_map(cr, state); return true;
    case 12: table(cr, state == 1); return true;
    case 13: lesson(cr); return true;
    // Other codes go to draw_level_ground, and its answer becomes the result for codes that no
    // scene here claims.
    default: return draw_level_ground(cr, code);
  }
}

}  // namespace quelt::art
