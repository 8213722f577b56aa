/*
 * Paints the grounds of the seven levels, one function for each, chosen by number in
 * draw_level_ground. Each builds its picture from the bottom up: bare_ground, then grass or
 * ripples where it has them, then the scattered things, and last the light and the darkened edge,
 * which must come after everything they are to tint. Seeds run in tens by level, from the twenties
 * for level 1 to the eighties for level 7, and no two uses share one.
 */
#include <cmath>

#include "art/garden.h"
#include "art/nature.h"
#include "art/stage_pictures.h"

namespace quelt::art {

namespace {

void short_grass(cairo_t* cr, int count, Rgb dark, Rgb light, uint32_t seed) {
  Scatter s(seed);
  // The round cap stays set on cr after the grass is done.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // y grows downwards, so these angles point up: straight up is about -1.57, and a blade leans
    // at most some 0.65 radians to either side.
    const double x = s.between(0, kStageW), y = s.between(0, kStageH), a = s.between(-2.2, -0.9), l = s.between(5, 13);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
    stroke(cr, {mix(dark, light, s.next()), s.between(1.2, 2.4), 0.7});
  }
}

// A small scallop shell half sunk in the sand.
void seashell(cairo_t* cr, double x, double y, double r, double turn) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // Starting at the hinge makes cairo_arc join it to the rim with a straight line, and closing the
  // path brings the other side back. The fan opens upwards and spans 0.8 pi, or 144 degrees.
  cairo_move_to(cr, 0, r * 0.5);
  cairo_arc(cr, 0, r * 0.5, r, M_PI * 1.1, M_PI * 1.9);
  cairo_close_path(cr);
  Pattern p = radial(0, r * 0.5, 0, 0, r * 0.5, r);
  p.stop(0, rgb(0xfff0e0)).stop(1, rgb(0xf2b89a));
  p.use(cr);
  const Pen ridge{rgb(0xb0705a), 1, 0.8};
  fill_and_stroke(cr, ridge);
  // Five ridges split the fan into six equal parts; i = 3 gives 1.5 pi, straight up.
  for (int i = 1; i < 6; ++i) {
    const double a = M_PI * (1.1 + 0.8 * i / 6);
    cairo_move_to(cr, 0, r * 0.5);
    cairo_line_to(cr, r * 0.95 * std::cos(a), r * 0.5 + r * 0.95 * std::sin(a));
  }
  stroke(cr, ridge);
}

// Sunlight dappled through the leaves above, and the shade at the stage's edge, over a finished
// ground.
void dappled_shade(cairo_t* cr, uint32_t seed, double light, Rgb shade, double depth) {
  soft_layer(cr, kStageW, kStageH, [=](cairo_t* c) {
    mottle(c, kStageW, kStageH, 18, rgb(0xfff3c4), 40, 120, light, seed);
    vignette(c, kStageW, kStageH, shade, depth);
  });
}

void meadow(cairo_t* cr) {
  bare_ground(cr, rgb(0x6aa843), rgb(0x4f8f34),
              {{60, rgb(0x8ccc5a), 30, 90, 0.35, 21}, {40, rgb(0x2d6a22), 30, 90, 0.3, 22}});
  short_grass(cr, 1800, rgb(0x2f6d22), rgb(0xa5dc68), 23);
  // Clovers and daisies draw from this one sequence, so changing the number of clovers also moves
  // the daisies.
  Scatter s(24);
  for (int i = 0; i < 22; ++i) {
    const Spot p = edge_spot(s);
    clover(cr, p.x, p.y, s.between(8, 13), s.between(0, 6), rgb(0x4c9a34));
  }
  for (int i = 0; i < 14; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, s.between(9, 14), rgb(0xfffef8), rgb(0xffc52e), s.next());
  }
  dappled_shade(cr, 25, 0.18, rgb(0x0f2a0c), 0.45);
}

void pond(cairo_t* cr) {
  bare_ground(cr, rgb(0x3d93a3), rgb(0x22697a),
              {{50, rgb(0x6fc3cf), 40, 110, 0.3, 31}, {30, rgb(0x103e4c), 40, 110, 0.35, 32}});
  ripples(cr, 70, 33);
  Scatter s(34);
  for (int i = 0; i < 13; ++i) {
    const Spot p = edge_spot(s);
    lily_pad(cr, p.x, p.y, s.between(24, 42), s.between(0, 6.28));
  }
  // The flowers get places of their own, not tied to the pads, and are drawn later so that they
  // lie on top where the two meet.
  for (int i = 0; i < 4; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, 14, rgb(0xffd3ea), rgb(0xffe14d), s.next());
  }
  dappled_shade(cr, 35, 0.14, rgb(0x062029), 0.5);
}

void forest(cairo_t* cr) {
  bare_ground(cr, rgb(0x4d3c26), rgb(0x3b2d1c),
              {{50, rgb(0x5f8a2e), 40, 110, 0.45, 41}, {40, rgb(0x20160c), 30, 90, 0.4, 42}});
  short_grass(cr, 700, rgb(0x3c6a22), rgb(0x8cbf4a), 43);
  Scatter s(44);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 12; ++i) {
    const Spot p = edge_spot(s);
    // Only the start of a twig keeps to the edge; it may run up to 90 units from there in any
    // direction, even towards the middle.
    const double a = s.between(0, 6.28), l = s.between(40, 90);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, p.x + l * std::cos(a), p.y + l * std::sin(a));
    stroke(cr, {rgb(0x6b4a2a), s.between(3, 6)});
  }
  const Rgb greens[] = {rgb(0x4f8f2e), rgb(0x6aa33a), rgb(0x3a6f25)};
  // The leaves have their own seed, so changing them leaves the mushrooms below in place; changing
  // the twigs does not, as those share `s`.
  fallen_leaves(cr, 16, greens, 3, 70, 45);
  for (int i = 0; i < 7; ++i) {
    const Spot p = edge_spot(s);
    mushroom(cr, p.x, p.y, s.between(12, 22), rgb(0xd8392b), false);
  }
  dappled_shade(cr, 46, 0.2, rgb(0x0c0804), 0.55);
}

void autumn(cairo_t* cr) {
  bare_ground(cr, rgb(0x8a6a38), rgb(0x6c4f28), {{50, rgb(0xb08a4a), 40, 110, 0.35, 51}});
  const Rgb colours[] = {rgb(0xe8772e), rgb(0xd9452b), rgb(0xf2b838), rgb(0xb5652a), rgb(0xc98d2a)};
  // The count of 5 must match the array. A size of 64 gives leaves from about 38 to 77 units long.
  fallen_leaves(cr, 55, colours, 5, 64, 52);
  dappled_shade(cr, 53, 0.18, rgb(0x1e1004), 0.5);
}

void sand(cairo_t* cr) {
  bare_ground(cr, rgb(0xecd39c), rgb(0xd9b87a),
              {{50, rgb(0xfff0c8), 40, 110, 0.35, 61}, {40, rgb(0xb08a52), 30, 90, 0.25, 62}});
  Scatter s(63);
  // Wind ripples: a soft shadow line with a lit crest just above it.
  const Pen shadow{rgb(0xa88248), 3, 0.3}, crest{rgb(0xfff4d6), 2, 0.35};
  for (int i = 0; i < 18; ++i) {
    // Rows lie 36 units apart, each shifted by up to 8, with a phase and height of its own so that
    // neighbours do not run parallel.
    const double y0 = i * 36 + s.between(-8, 8), phase = s.between(0, 6.28), amp = s.between(6, 14);
    for (int pass = 0; pass < 2; ++pass) {
      // The crest is the same curve moved 3 units up and drawn second, so that it lies over the
      // shadow.
      const double dy = pass ? -3 : 0;
      cairo_move_to(cr, -10, y0 + dy + amp * std::sin(phase));
      for (int k = 1; k <= 41; ++k) {
        const double x = k * 20 - 10;
        // A long wave, repeating about every 565 units, carries a small one of height 3 repeating
        // about every 145, which keeps the line from looking like a plain sine.
        cairo_line_to(cr, x, y0 + dy + amp * std::sin(phase + x / 90) + 3 * std::sin(phase * 3 + x / 23));
      }
      stroke(cr, pass ? crest : shadow);
    }
  }
  for (int i = 0; i < 9; ++i) {
    const Spot p = edge_spot(s);
    seashell(cr, p.x, p.y, s.between(9, 15), s.between(0, 6.28));
  }
  const Rgb stones[] = {rgb(0x9a948a), rgb(0xc2b49a), rgb(0x7c7770), rgb(0xd8cdb8)};
  for (int i = 0; i < 34; ++i) {
    const Spot p = edge_spot(s);
    const double r = s.between(5, 16);
    // The height is at most 0.9 of the width, so stones are never round. Turns up to 3 give nearly
    // all slants, since an ellipse's outline repeats after pi.
    pebble(cr, p.x, p.y, r, r * s.between(0.6, 0.9), s.between(0, 3), stones[i % 4]);
  }
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x4a3010), 0.4); });
}

void night(cairo_t* cr) {
  bare_ground(cr, rgb(0x1b2c3f), rgb(0x111d2a), {{40, rgb(0x25493a), 40, 120, 0.5, 71}});
  short_grass(cr, 900, rgb(0x143022), rgb(0x3c6e4e), 72);
  const Rgb leaves[] = {rgb(0x1f4a33), rgb(0x2a5a3c), rgb(0x163826)};
  fallen_leaves(cr, 14, leaves, 3, 80, 73);
  Scatter s(74);
  for (int i = 0; i < 8; ++i) {
    const Spot p = edge_spot(s);
    mushroom(cr, p.x, p.y, s.between(10, 18), rgb(0x3fd6e0), true);
  }
  // A pale blue light falls from the upper part of the stage over the finished ground. The
  // fireflies come after it so that it does not tint them, and the vignette comes last to darken
  // the edges over everything.
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kStageW, kStageH);
    glow(c, 640, 90, 320, rgb(0x9fc4ff), 0.25);
  });
  fireflies(cr, kStageW, kStageH, 26, 75);
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x03060c), 0.55); });
}

void flower_bed(cairo_t* cr) {
  bare_ground(cr, rgb(0x5f9a40), rgb(0x4a8234), {{40, rgb(0x86c05a), 30, 90, 0.3, 81}});
  short_grass(cr, 1200, rgb(0x2f6d22), rgb(0x9fd662), 82);
  Scatter s(83);
  const Rgb petals[] = {rgb(0xff8fc7), rgb(0xc58bff), rgb(0xfff27a), rgb(0xffffff), rgb(0xff9a6b)};
  for (int i = 0; i < 34; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, s.between(10, 20), petals[i % 5], rgb(0xffc52e), s.next());
  }
  // Loose petals in the flowers' own colours, drawn after the daisies so that some can lie on
  // them.
  for (int i = 0; i < 40; ++i) {
    const Spot p = edge_spot(s);
    ellipse(cr, p.x, p.y, 4, 2);
    set_colour(cr, petals[i % 5], 0.8);
    cairo_fill(cr);
  }
  dappled_shade(cr, 84, 0.18, rgb(0x10280a), 0.45);
}

}  // namespace

// Draws in stage units, so any scaling must already be set on cr. A number outside 1 to 7 returns
// false and leaves cr untouched.
bool draw_level_ground(cairo_t* cr, int level) {
  switch (level) {
    case 1: meadow(cr); return true;
    case 2: pond(cr); return true;
    case 3: forest(cr); return true;
    case 4: autumn(cr); return true;
    case 5: sand(cr); return true;
    case 6: night(cr); return true;
    case 7: flower_bed(cr); return true;
    default: return false;
  }
}

}  // namespace quelt::art
