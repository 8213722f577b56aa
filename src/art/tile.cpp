#include "art/tile.h"

#include "art/paint.h"
#include "art/palette.h"
#include "art/pieces.h"

namespace quelt::art {

namespace {

// The tile shades, apart in lightness as well as in hue wherever a logic level pairs them, so
// the two colours of a level stay apart for eyes that do not tell red from green or blue from
// yellow: red and blue deep, green mid, yellow and white light.
constexpr Rgb kTileShades[] = {
    rgb(0x8a8a86),  // unknown
    rgb(0xa3211a),  // 1 red
    rgb(0xe07a12),  // 2 orange
    rgb(0xf2d13a),  // 3 yellow
    rgb(0x6ccb55),  // 4 green
    rgb(0x26b3c6),  // 5 cyan
    rgb(0x2351b8),  // 6 blue
    rgb(0xb8268c),  // 7 magenta
    rgb(0xf4f1e6),  // 8 white
};

// The marking's ink: dark on the light shades, light on the deep ones.
Rgb marking_ink(int colour) {
  const Rgb c = tile_shade(colour);
  const double luma = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
  return luma > 0.45 ? darken(c, 0.62) : lighten(c, 0.7);
}

}  // namespace

Rgb tile_shade(int colour) {
  if (colour < 1 || colour > 8) return kTileShades[0];
  return kTileShades[colour];
}

// The tile shows its colour over the whole cell, and its colour's marking in all four corners,
// where a bug standing on it leaves the tile bare; fainter than on the bugs, so a tile never
// reads as a bug. A tile whose bug is of its own colour lights its rim: that bug is home.
void draw_tile(cairo_t* cr, int colour, bool home) {
  const Rgb base = tile_shade(colour);
  Saved keep(cr);
  rounded_rect(cr, 2, 2, 96, 96, 10);
  Pattern p = linear(0, 2, 0, 98);
  p.stop(0, lighten(base, 0.12)).stop(1, darken(base, 0.1));
  p.use(cr);
  fill_and_stroke(cr, {darken(base, 0.55), 2.5, 0.9});
  const Rgb ink = marking_ink(colour);
  for (double cx : {17.0, 83.0})
    for (double cy : {17.0, 83.0}) {
      Saved mark(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 0.36, 0.36);
      cairo_translate(cr, -50, -61);
      draw_marking(cr, colour, ink, 0.6);
    }
  if (home) {
    rounded_rect(cr, 6, 6, 88, 88, 8);
    stroke_twice(cr, {{1, 1, 1}, 6, 0.95}, {rgb(0xffd23a), 3});
  }
}

}  // namespace quelt::art
