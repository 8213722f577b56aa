/*
 * Gives a colour code its set of shades and draws the mark that goes with it, so that colours can
 * be told apart by shape as well. Drawing sets the ink once and then hands over to one small
 * painter, which uses whatever source is set; only the universal star makes its own. The marks
 * share one fixed frame, centred near (50, 60), and the caller scales the context to fit.
 */
#include "art/palette.h"

#include <array>
#include <cmath>

namespace quelt::art {

namespace {

constexpr Rgb kDarkInk = rgb(0x1d1420);
constexpr Rgb kLightInk = rgb(0xfff6fb);

// The colour code is the index, so the order of the rows matters, and the table must reach as far
// as kUniversal.
const std::array<Hue, 10> kHues = {{
    {rgb(0x9a9aa0), rgb(0xd0d0d6), rgb(0x55555c), kDarkInk, rgb(0x7f7f7f)},       // unknown
    {rgb(0xe53935), rgb(0xff8a80), rgb(0x8e1b1b), kDarkInk, rgb(0xff0000)},       // 1 red
    {rgb(0xfb8c00), rgb(0xffcc80), rgb(0xa34e00), kDarkInk, rgb(0xff7f00)},       // 2 orange
    {rgb(0xfdd835), rgb(0xfff7a8), rgb(0xb08a00), kDarkInk, rgb(0xffff00)},       // 3 yellow
    {rgb(0x43a047), rgb(0xa5e6a0), rgb(0x1b5e20), kDarkInk, rgb(0x00ff00)},       // 4 green
    {rgb(0x22c3d8), rgb(0xb8f1f8), rgb(0x00707d), kDarkInk, rgb(0x00ffff)},       // 5 cyan
    {rgb(0x2f6be0), rgb(0x9cc0ff), rgb(0x0d2a7a), kLightInk, rgb(0x0000ff)},      // 6 blue
    {rgb(0xd62aa0), rgb(0xf9a8e0), rgb(0x760c56), kLightInk, rgb(0xff00ff)},      // 7 magenta
    {rgb(0xf1f0ec), rgb(0xffffff), rgb(0x9b9aa8), kDarkInk, rgb(0xffffff)},       // 8 white
    {rgb(0xd5dbe5), rgb(0xffffff), rgb(0x7d889b), rgb(0xe8a90c), rgb(0x7f7f7f)},  // 9 universal
}};

void dots(cairo_t* cr) {
  const double spots[][2] = {{38, 45}, {62, 45}, {33, 61}, {67, 61}, {40, 77}, {60, 77}};
  for (const auto& s : spots) {
    // Without a new sub-path a line would join one dot to the next and the fill would take in the
    // area between.
    cairo_new_sub_path(cr);
    cairo_arc(cr, s[0], s[1], 5.8, 0, 2 * M_PI);
  }
  cairo_fill(cr);
}

void stripes(cairo_t* cr) {
  for (double y : {43.0, 58.0, 73.0}) cairo_rectangle(cr, 14, y, 72, 6.5);
  cairo_fill(cr);
}

void saltire(cairo_t* cr) {
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 36, 45);
  cairo_line_to(cr, 64, 76);
  cairo_move_to(cr, 64, 45);
  cairo_line_to(cr, 36, 76);
  // Both bars go into one stroke, so a translucent ink does not darken where they cross.
  cairo_stroke(cr);
}

void ring(cairo_t* cr) {
  cairo_set_line_width(cr, 6);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 50, 60, 13, 0, 2 * M_PI);
  cairo_stroke(cr);
}

void chevrons(cairo_t* cr) {
  cairo_set_line_width(cr, 6.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (double y : {52.0, 70.0}) {
    cairo_move_to(cr, 34, y + 8);
    cairo_line_to(cr, 50, y - 6);
    cairo_line_to(cr, 66, y + 8);
  }
  cairo_stroke(cr);
}

void diamond(cairo_t* cr) {
  cairo_move_to(cr, 50, 43);
  cairo_line_to(cr, 64, 61);
  cairo_line_to(cr, 50, 79);
  cairo_line_to(cr, 36, 61);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void heart(cairo_t* cr) {
  cairo_move_to(cr, 50, 78);
  cairo_curve_to(cr, 30, 64, 32, 46, 42, 46);
  cairo_curve_to(cr, 46, 46, 49, 49, 50, 53);
  cairo_curve_to(cr, 51, 49, 54, 46, 58, 46);
  cairo_curve_to(cr, 68, 46, 70, 64, 50, 78);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void crescent(cairo_t* cr) {
  // The bite is cleared inside a group, so it shows what lies behind the mark instead of erasing
  // the picture. The clearing circle reaches past the disc at the upper right, which opens the
  // crescent there.
  cairo_push_group(cr);
  cairo_arc(cr, 48, 61, 15, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, 56, 56, 12, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// The gradient and rim set their own opacity, so the alpha given to draw_marking has no effect on
// this mark.
void universal_star(cairo_t* cr, Rgb ink) {
  star(cr, 50, 61, 17, 7.5, 5);
  Pattern p = radial(46, 55, 1, 50, 61, 18);
  p.stop(0, rgb(0xfff3b0)).stop(0.6, ink).stop(1, darken(ink, 0.25));
  p.use(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_stroke(cr, {darken(ink, 0.45), 1.6, 0.9});
}

}  // namespace

// Codes outside the range share the grey first row. The reference points into a static table and
// stays valid.
const Hue& hue(int colour) {
  if (colour < 1 || colour > kUniversal) return kHues[0];
  return kHues[static_cast<size_t>(colour)];
}

void draw_marking(cairo_t* cr, int colour, Rgb ink, double alpha) {
  // Also undoes the line widths, caps and sources that the marks leave set. An unknown code draws
  // nothing.
  Saved keep(cr);
  set_colour(cr, ink, alpha);
  switch (colour) {
    case 1: dots(cr); break;
    case 2: stripes(cr); break;
    case 3: saltire(cr); break;
    case 4: ring(cr); break;
    case 5: chevrons(cr); break;
    case 6: diamond(cr); break;
    case 7: heart(cr); break;
    case 8: crescent(cr); break;
    case kUniversal: universal_star(cr, ink); break;
    default: break;
  }
}

}  // namespace quelt::art
