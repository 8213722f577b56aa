#include "art/backgrounds.h"

#include <cmath>

#include "art/bug.h"
#include "art/nature.h"

namespace quelt::art {

namespace {

constexpr double kW = 800, kH = 600;

// Items keep mostly to the edges, so the board in the middle stays calm and readable.
struct Spot {
  double x, y;
};
Spot edge_spot(Scatter& s) {
  Spot p{};
  for (int tries = 0; tries < 4; ++tries) {
    p = {s.between(-20, kW + 20), s.between(-20, kH + 20)};
    const double dx = (p.x - kW / 2) / 250, dy = (p.y - kH / 2) / 240;
    if (dx * dx + dy * dy > 1) break;
  }
  return p;
}

void short_grass(cairo_t* cr, int count, Rgb dark, Rgb light, uint32_t seed) {
  Scatter s(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double x = s.between(0, kW), y = s.between(0, kH), a = s.between(-2.2, -0.9), l = s.between(5, 13);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
    set_colour(cr, mix(dark, light, s.next()), 0.7);
    cairo_set_line_width(cr, s.between(1.2, 2.4));
    cairo_stroke(cr);
  }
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
  set_colour(cr, rgb(0xc8f08e), 0.5);
  cairo_set_line_width(cr, 1.2);
  for (int i = 1; i < 8; ++i) {
    const double a = 0.25 + i * (2 * M_PI - 0.5) / 8;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.9 * std::cos(a), r * 0.9 * std::sin(a));
  }
  cairo_stroke(cr);
}

void ripples(cairo_t* cr, int count, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const double x = s.between(0, kW), y = s.between(0, kH), r = s.between(10, 40);
    ellipse(cr, x, y, r, r * 0.35);
    set_colour(cr, rgb(0xd8fbff), s.between(0.08, 0.22));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void fallen_leaves(cairo_t* cr, int count, const Rgb* colours, int ncolours, double size, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const Spot p = edge_spot(s);
    const double l = size * s.between(0.6, 1.2);
    const Rgb c = colours[static_cast<int>(s.next() * ncolours) % ncolours];
    const double a = s.between(0, 6.28);
    leaf_shadow(cr, p.x, p.y, l, l * 0.32, a, 0.3);
    leaf(cr, p.x, p.y, l, l * 0.32, a, c);
  }
}

// A small scallop shell half sunk in the sand.
void shell(cairo_t* cr, double x, double y, double r, double turn) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, 0, r * 0.5);
  cairo_arc(cr, 0, r * 0.5, r, M_PI * 1.1, M_PI * 1.9);
  cairo_close_path(cr);
  Pattern p = radial(0, r * 0.5, 0, 0, r * 0.5, r);
  p.stop(0, rgb(0xfff0e0)).stop(1, rgb(0xf2b89a));
  p.use(cr);
  cairo_fill_preserve(cr);
  set_colour(cr, rgb(0xb0705a), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 1; i < 6; ++i) {
    const double a = M_PI * (1.1 + 0.8 * i / 6);
    cairo_move_to(cr, 0, r * 0.5);
    cairo_line_to(cr, r * 0.95 * std::cos(a), r * 0.5 + r * 0.95 * std::sin(a));
  }
  cairo_stroke(cr);
}

void dapples(cairo_t* cr, uint32_t seed, double alpha) {
  mottle(cr, kW, kH, 18, rgb(0xfff3c4), 40, 120, alpha, seed);
}

// --- the pictures ---------------------------------------------------------------------------

// A twig reaching in from the stage's top edge with leaves along it.
void branch(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int leaves, uint32_t seed) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + sag, x0 + (x1 - x0) * 0.7, y1 + sag, x1, y1);
  set_colour(cr, rgb(0x5a3a1e));
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Scatter s(seed);
  for (int i = 0; i < leaves; ++i) {
    const double t = (i + 0.5) / leaves, u = 1 - t;
    // Points along the same curve, near enough for leaf stalks.
    const double x = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) * 0.3) + 3 * u * t * t * (x0 + (x1 - x0) * 0.7) +
                     t * t * t * x1;
    const double y = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) + t * t * t * y1;
    const double side = i % 2 ? 1 : -1;
    const double angle = std::atan2(y1 - y0, x1 - x0) + side * s.between(0.6, 1.1) + 0.5;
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
  cairo_scale(cr, size / 100, size / 100);
  for (double side : {-1.0, 1.0}) {
    for (int lower = 0; lower < 2; ++lower) {
      Saved wing(cr);
      cairo_scale(cr, side, 1);
      if (lower) ellipse(cr, 20, 18, 20, 15);
      else ellipse(cr, 26, -12, 28, 24);
      Pattern p = radial(8, 0, 2, 8, 0, 55);
      p.stop(0, lighten(c, 0.55)).stop(0.6, c).stop(1, darken(c, 0.35));
      p.use(cr);
      cairo_fill_preserve(cr);
      set_colour(cr, darken(c, 0.6), 0.8);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_arc(cr, lower ? 24 : 32, lower ? 20 : -14, lower ? 5 : 7, 0, 2 * M_PI);
      set_colour(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
  }
  ellipse(cr, 0, 4, 5, 26);
  set_colour(cr, rgb(0x2a1c18));
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 2, -20);
    cairo_curve_to(cr, side * 6, -34, side * 12, -40, side * 18, -42);
  }
  cairo_stroke(cr);
}

void menu(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0xfff1c8), rgb(0xcfe8a4));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kW, kH);
    glow(c, 650, 60, 380, rgb(0xfff8d2), 0.95);
    light_rays(c, 660, 30, 950, 9, 0.22, 3);
    bokeh(c, kW, 330, 36, {1, 1, 1}, 0.22, 34, 5);
  });
  motes(cr, 300, 40, 420, 300, 40, 6);
  hill(cr, kW, kH, 318, 22, rgb(0xa4d06c), rgb(0xcbe6a2), 11);
  hill(cr, kW, kH, 372, 26, rgb(0x6fae45), rgb(0x93c95e), 12);
  grass_blades(cr, kW, 610, 250, 230, rgb(0x3d7a2a), rgb(0xa6d862), 13);
  Scatter s(17);
  for (int i = 0; i < 9; ++i) {
    const double x = 60 + i * 85 + s.between(-25, 25), y = s.between(470, 560);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 4, y + 30, x + 4, y + 60, x, kH + 10);
    set_colour(cr, rgb(0x3f7d2a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const Rgb petals = i % 3 == 1 ? rgb(0xffb3d9) : (i % 3 == 2 ? rgb(0xfff08a) : rgb(0xfffdf6));
    daisy(cr, x, y, s.between(13, 19), petals, rgb(0xffc52e), s.between(0, 1));
  }
  leaf(cr, -40, 640, 380, 95, -0.95, rgb(0x3f8f2e));
  leaf(cr, -70, 470, 300, 70, -0.35, rgb(0x4f9e36));
  leaf(cr, 850, 650, 360, 90, M_PI + 0.85, rgb(0x3a852a));
  leaf(cr, 860, 420, 250, 60, M_PI + 0.3, rgb(0x58a83c));
  grass_blades(cr, kW, 625, 130, 140, rgb(0x2f6a22), rgb(0x7dbf45), 19);
  butterfly(cr, 668, 250, 46, 0.35, rgb(0x5aa7ff));
  butterfly(cr, 150, 292, 34, -0.4, rgb(0xff9a3c));
  branch(cr, -20, 30, 250, -10, 40, 7, 20);
  branch(cr, 830, 60, 660, -10, 30, 5, 21);
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    vignette(c, kW, kH, rgb(0x1d3a12), 0.28);
  });
}

void meadow(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x6aa843), rgb(0x4f8f34));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 60, rgb(0x8ccc5a), 30, 90, 0.35, 21);
    mottle(c, kW, kH, 40, rgb(0x2d6a22), 30, 90, 0.3, 22);
  });
  short_grass(cr, 1800, rgb(0x2f6d22), rgb(0xa5dc68), 23);
  Scatter s(24);
  for (int i = 0; i < 22; ++i) {
    const Spot p = edge_spot(s);
    clover(cr, p.x, p.y, s.between(8, 13), s.between(0, 6), rgb(0x4c9a34));
  }
  for (int i = 0; i < 14; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, s.between(9, 14), rgb(0xfffef8), rgb(0xffc52e), s.next());
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    dapples(c, 25, 0.18);
    vignette(c, kW, kH, rgb(0x0f2a0c), 0.45);
  });
}

void pond(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x3d93a3), rgb(0x22697a));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 50, rgb(0x6fc3cf), 40, 110, 0.3, 31);
    mottle(c, kW, kH, 30, rgb(0x103e4c), 40, 110, 0.35, 32);
  });
  ripples(cr, 70, 33);
  Scatter s(34);
  for (int i = 0; i < 13; ++i) {
    const Spot p = edge_spot(s);
    lily_pad(cr, p.x, p.y, s.between(24, 42), s.between(0, 6.28));
  }
  for (int i = 0; i < 4; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, 14, rgb(0xffd3ea), rgb(0xffe14d), s.next());
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    dapples(c, 35, 0.14);
    vignette(c, kW, kH, rgb(0x062029), 0.5);
  });
}

void forest(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x4d3c26), rgb(0x3b2d1c));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 50, rgb(0x5f8a2e), 40, 110, 0.45, 41);
    mottle(c, kW, kH, 40, rgb(0x20160c), 30, 90, 0.4, 42);
  });
  short_grass(cr, 700, rgb(0x3c6a22), rgb(0x8cbf4a), 43);
  Scatter s(44);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 12; ++i) {
    const Spot p = edge_spot(s);
    const double a = s.between(0, 6.28), l = s.between(40, 90);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, p.x + l * std::cos(a), p.y + l * std::sin(a));
    set_colour(cr, rgb(0x6b4a2a));
    cairo_set_line_width(cr, s.between(3, 6));
    cairo_stroke(cr);
  }
  const Rgb greens[] = {rgb(0x4f8f2e), rgb(0x6aa33a), rgb(0x3a6f25)};
  fallen_leaves(cr, 16, greens, 3, 70, 45);
  for (int i = 0; i < 7; ++i) {
    const Spot p = edge_spot(s);
    mushroom(cr, p.x, p.y, s.between(12, 22), rgb(0xd8392b), false);
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    dapples(c, 46, 0.2);
    vignette(c, kW, kH, rgb(0x0c0804), 0.55);
  });
}

void autumn(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x8a6a38), rgb(0x6c4f28));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 50, rgb(0xb08a4a), 40, 110, 0.35, 51);
  });
  const Rgb colours[] = {rgb(0xe8772e), rgb(0xd9452b), rgb(0xf2b838), rgb(0xb5652a), rgb(0xc98d2a)};
  fallen_leaves(cr, 55, colours, 5, 64, 52);
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    dapples(c, 53, 0.18);
    vignette(c, kW, kH, rgb(0x1e1004), 0.5);
  });
}

void sand(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0xecd39c), rgb(0xd9b87a));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 50, rgb(0xfff0c8), 40, 110, 0.35, 61);
    mottle(c, kW, kH, 40, rgb(0xb08a52), 30, 90, 0.25, 62);
  });
  Scatter s(63);
  // Wind ripples: a soft shadow line with a lit crest just above it.
  for (int i = 0; i < 18; ++i) {
    const double y0 = i * 36 + s.between(-8, 8), phase = s.between(0, 6.28), amp = s.between(6, 14);
    for (int pass = 0; pass < 2; ++pass) {
      const double dy = pass ? -3 : 0;
      cairo_move_to(cr, -10, y0 + dy + amp * std::sin(phase));
      for (int k = 1; k <= 41; ++k) {
        const double x = k * 20 - 10;
        cairo_line_to(cr, x, y0 + dy + amp * std::sin(phase + x / 90) + 3 * std::sin(phase * 3 + x / 23));
      }
      set_colour(cr, pass ? rgb(0xfff4d6) : rgb(0xa88248), pass ? 0.35 : 0.3);
      cairo_set_line_width(cr, pass ? 2 : 3);
      cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 9; ++i) {
    const Spot p = edge_spot(s);
    shell(cr, p.x, p.y, s.between(9, 15), s.between(0, 6.28));
  }
  const Rgb stones[] = {rgb(0x9a948a), rgb(0xc2b49a), rgb(0x7c7770), rgb(0xd8cdb8)};
  for (int i = 0; i < 34; ++i) {
    const Spot p = edge_spot(s);
    const double r = s.between(5, 16);
    pebble(cr, p.x, p.y, r, r * s.between(0.6, 0.9), s.between(0, 3), stones[i % 4]);
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    vignette(c, kW, kH, rgb(0x4a3010), 0.4);
  });
}

void night(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x1b2c3f), rgb(0x111d2a));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 40, rgb(0x25493a), 40, 120, 0.5, 71);
  });
  short_grass(cr, 900, rgb(0x143022), rgb(0x3c6e4e), 72);
  const Rgb leaves[] = {rgb(0x1f4a33), rgb(0x2a5a3c), rgb(0x163826)};
  fallen_leaves(cr, 14, leaves, 3, 80, 73);
  Scatter s(74);
  for (int i = 0; i < 8; ++i) {
    const Spot p = edge_spot(s);
    mushroom(cr, p.x, p.y, s.between(10, 18), rgb(0x3fd6e0), true);
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kW, kH);
    glow(c, 640, 90, 320, rgb(0x9fc4ff), 0.25);
  });
  fireflies(cr, kW, kH, 26, 75);
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    vignette(c, kW, kH, rgb(0x03060c), 0.55);
  });
}

void flower_bed(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x5f9a40), rgb(0x4a8234));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 40, rgb(0x86c05a), 30, 90, 0.3, 81);
  });
  short_grass(cr, 1200, rgb(0x2f6d22), rgb(0x9fd662), 82);
  Scatter s(83);
  const Rgb petals[] = {rgb(0xff8fc7), rgb(0xc58bff), rgb(0xfff27a), rgb(0xffffff), rgb(0xff9a6b)};
  for (int i = 0; i < 34; ++i) {
    const Spot p = edge_spot(s);
    daisy(cr, p.x, p.y, s.between(10, 20), petals[i % 5], rgb(0xffc52e), s.next());
  }
  for (int i = 0; i < 40; ++i) {
    const Spot p = edge_spot(s);
    ellipse(cr, p.x, p.y, 4, 2);
    set_colour(cr, petals[i % 5], 0.8);
    cairo_fill(cr);
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    dapples(c, 84, 0.18);
    vignette(c, kW, kH, rgb(0x10280a), 0.45);
  });
}

void intro(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0x0c2230), rgb(0x17352f));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kW, kH);
    glow(c, 400, 280, 420, rgb(0x2f6f66), 0.7);
    bokeh(c, kW, kH, 40, rgb(0x8fe3d0), 0.14, 40, 91);
  });
  grass_blades(cr, kW, 615, 190, 220, rgb(0x06140f), rgb(0x12302a), 92);
  fireflies(cr, kW, kH * 0.85, 22, 93);
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    vignette(c, kW, kH, rgb(0x02080a), 0.6);
  });
}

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
  cairo_fill_preserve(cr);
  set_colour(cr, rgb(0x6b4a2a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  star(cr, x, y, r * 0.9, r * 0.2, 4);
  set_colour(cr, rgb(0x8a5a2a));
  cairo_fill(cr);
  star(cr, x, y, r * 0.55, r * 0.15, 4, M_PI / 4);
  set_colour(cr, rgb(0xc9a060));
  cairo_fill(cr);
}

void map(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0xd6e6a6), rgb(0xbfd88e));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    mottle(c, kW, kH, 60, rgb(0xf2f0c0), 30, 90, 0.35, 101);
    mottle(c, kW, kH, 40, rgb(0x8fbf5e), 30, 90, 0.3, 102);
  });
  // A stream across the garden, with a pond it feeds.
  const auto stream = [cr] {
    cairo_move_to(cr, -20, 120);
    cairo_curve_to(cr, 180, 80, 260, 300, 420, 330);
    cairo_curve_to(cr, 580, 360, 650, 520, 820, 560);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double widths[] = {50, 42, 24};
  const Rgb waters[] = {rgb(0x6f9a5a), rgb(0x5aa8c0), rgb(0x8fd0e0)};
  for (int i = 0; i < 3; ++i) {
    stream();
    set_colour(cr, waters[i], i == 0 ? 0.5 : 0.75);
    cairo_set_line_width(cr, widths[i]);
    cairo_stroke(cr);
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
  rounded_rect(cr, 10, 10, kW - 20, kH - 20, 18);
  set_colour(cr, rgb(0x6b4a2a), 0.85);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  rounded_rect(cr, 20, 20, kW - 40, kH - 40, 12);
  set_colour(cr, rgb(0x6b4a2a), 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    vignette(c, kW, kH, rgb(0x3a2a10), 0.35);
  });
}

void table(cairo_t* cr) {
  Scatter s(121);
  const double plank = kW / 6;
  for (int i = 0; i < 6; ++i) {
    const Rgb tone = mix(rgb(0xa8743f), rgb(0x8a5a2e), s.next());
    cairo_rectangle(cr, i * plank, 0, plank, kH);
    Pattern p = linear(i * plank, 0, (i + 1) * plank, 0);
    p.stop(0, lighten(tone, 0.08)).stop(0.5, tone).stop(1, darken(tone, 0.1));
    p.use(cr);
    cairo_fill(cr);
    for (int g = 0; g < 9; ++g) {
      const double x = i * plank + s.between(8, plank - 8), phase = s.between(0, 6.28);
      cairo_move_to(cr, x, 0);
      for (int k = 1; k <= 20; ++k) cairo_line_to(cr, x + 4 * std::sin(phase + k * 0.6), k * 30);
      set_colour(cr, darken(tone, 0.35), s.between(0.15, 0.35));
      cairo_set_line_width(cr, s.between(1, 2.2));
      cairo_stroke(cr);
    }
    cairo_move_to(cr, i * plank, 0);
    cairo_line_to(cr, i * plank, kH);
    set_colour(cr, rgb(0x3a2412), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double y : {24.0, kH - 24}) {
      cairo_arc(cr, i * plank + plank / 2, y, 3.5, 0, 2 * M_PI);
      set_colour(cr, rgb(0x4a4038));
      cairo_fill(cr);
    }
  }
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kW, kH);
    glow(c, 260, 140, 620, rgb(0xffe6b0), 0.35);
    vignette(c, kW, kH, rgb(0x1a0c04), 0.55);
  });
}

void lesson(cairo_t* cr) {
  vertical_wash(cr, kW, kH, rgb(0xeaf4d2), rgb(0xcfe6b0));
  leaf(cr, -60, 640, 900, 330, -0.62, rgb(0xb9dc92));
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    bokeh(c, kW, kH, 30, {1, 1, 1}, 0.25, 40, 131);
  });
  grass_blades(cr, kW, 615, 110, 160, rgb(0x5f9a40), rgb(0xa8d878), 132);
  soft_layer(cr, kW, kH, [](cairo_t* c) {
    vignette(c, kW, kH, rgb(0x304a18), 0.25);
  });
}

}  // namespace

bool draw_background(cairo_t* cr, int code, double w, double h) {
  Saved keep(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_scale(cr, w / kW, h / kH);
  switch (code) {
    case 0: menu(cr); return true;
    case 1: meadow(cr); return true;
    case 2: pond(cr); return true;
    case 3: forest(cr); return true;
    case 4: autumn(cr); return true;
    case 5: sand(cr); return true;
    case 6: night(cr); return true;
    case 7: flower_bed(cr); return true;
    case 10: intro(cr); return true;
    case 11: map(cr); return true;
    case 12: table(cr); return true;
    case 13: lesson(cr); return true;
    default: return false;
  }
}

}  // namespace quelt::art
