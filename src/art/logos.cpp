/*
 * Draws three logos, the studio's, a seal and the game's title, each composed in one fixed square.
 * draw_logo fits that square into the caller's box and hands over to the function for the code.
 * They share two helpers: spaced_title turns text into an outlined, shaded path through Pango, and
 * placed_bug sets a bug from draw_bug at a given centre, size and turn. Within each logo later
 * shapes cover earlier ones, so the order of drawing is part of the design.
 */
#include <algorithm>
#include <cmath>

#include "art/backgrounds.h"
#include "art/bug.h"
#include "art/nature.h"
#include "art/text.h"

namespace quelt::art {

namespace {

// Logos are designed in a 400 x 400 square, fitted into their box with the aspect kept.
constexpr double kLogo = 400;

void spaced_title(cairo_t* cr, const char* text, double cy, double size, Rgb fill, Rgb edge, double spacing) {
  TextStyle style{size, true, movie::Align::center, -1};
  Layout layout = make_layout(cr, text, style);
  PangoAttrList* attrs = pango_attr_list_new();
  // Pango counts in units of 1/PANGO_SCALE, hence the factor. The list takes over the attribute,
  // and the layout holds its own reference to the list, so ours is dropped below. The spacing must
  // be set before the extent is measured, or the title would sit off centre.
  pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(spacing * PANGO_SCALE)));
  pango_layout_set_attributes(layout.get(), attrs);
  pango_attr_list_unref(attrs);
  const Extent e = extent(layout.get());
  // The extent need not start at the origin, so its offset is taken off too: with a width of 300
  // and e.x of 4 the move goes to 46, and the text covers 50 to 350.
  cairo_move_to(cr, kLogo / 2 - e.w / 2 - e.x, cy - e.h / 2 - e.y);
  pango_cairo_layout_path(cr, layout.get());
  set_colour(cr, edge);
  cairo_set_line_width(cr, size * 0.16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline is centred on the letters' edge, and the fill then covers its inner half. At size
  // 96 it is about 15 wide, so nearly 8 units show. The path must be preserved for that fill.
  cairo_stroke_preserve(cr);
  Pattern p = linear(0, cy - e.h / 2, 0, cy + e.h / 2);
  p.stop(0, lighten(fill, 0.45)).stop(0.55, fill).stop(1, darken(fill, 0.2));
  p.use(cr);
  cairo_fill(cr);
}

void placed_bug(cairo_t* cr, int code, double cx, double cy, double size, double turn) {
  Saved bug(cr);
  // cairo applies these to the drawing from the last to the first: scale, centre on the origin,
  // turn, move. For size 120 the bug's middle (50, 50) becomes (60, 60), then (0, 0), so it turns
  // about its own centre and lands on (cx, cy).
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_translate(cr, -size / 2, -size / 2);
  cairo_scale(cr, size / 100, size / 100);
  draw_bug(cr, code, false);
}

// The studio: a firefly glowing over the reeds of a fen.
void studio(cairo_t* cr) {
  const double cx = 200, cy = 165, r = 128;
  cairo_arc(cr, cx, cy, r + 40, 0, 2 * M_PI);
  glow(cr, cx, cy, r + 40, rgb(0x7fe0c0), 0.35);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Pattern disc = radial(cx, cy - 30, 10, cx, cy, r);
  disc.stop(0, rgb(0x2f7a70)).stop(1, rgb(0x0a2629));
  disc.use(cr);
  fill_and_stroke(cr, {rgb(0xe9d38a), 5});
  {
    // The clip keeps the water and reeds inside the rim. It must end with this block, or the title
    // below the disc would be cut away.
    Saved clip(cr);
    cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI);
    cairo_clip(cr);
    ellipse(cr, cx, cy + 100, 170, 34);
    set_colour(cr, rgb(0x3c8a8a), 0.35);
    cairo_fill(cr);
    Scatter s(201);
    for (int i = 0; i < 22; ++i) {
      // Reeds stand from about 60 to 333 while the disc spans 72 to 328, so the outer ones are
      // trimmed by the clip and no gap is left at the sides.
      const double x = 60 + i * 13 + s.between(-4, 4), tall = s.between(50, 130), bend = s.between(-20, 20);
      const double base = cy + r;
      cairo_move_to(cr, x - 4, base);
      cairo_curve_to(cr, x - 3, base - tall * 0.5, x + bend * 0.5, base - tall * 0.8, x + bend, base - tall);
      cairo_curve_to(cr, x + bend * 0.5 + 1, base - tall * 0.8, x + 3, base - tall * 0.5, x + 4, base);
      set_colour(cr, rgb(0x05140e));
      cairo_fill(cr);
    }
  }
  const double fx = 222, fy = 120;
  cairo_arc(cr, fx, fy + 14, 80, 0, 2 * M_PI);
  glow(cr, fx, fy + 14, 80, rgb(0xf2ff8a), 0.9);
  // The firefly itself: wings, body and its lit tail.
  for (double side : {-1.0, 1.0}) {
    Saved wing(cr);
    cairo_translate(cr, fx + side * 12, fy - 2);
    // The opposite signs mirror the wings, raising both outer tips.
    cairo_rotate(cr, side * -0.5);
    ellipse(cr, 0, 0, 15, 7);
    set_colour(cr, {1, 1, 1}, 0.7);
    fill_and_stroke(cr, {rgb(0x1a2a28), 1.2, 0.6});
  }
  ellipse(cr, fx, fy + 4, 7, 16);
  set_colour(cr, rgb(0x2a1c18));
  cairo_fill(cr);
  // The head takes the body's colour, which is still the current source.
  cairo_arc(cr, fx, fy - 14, 6, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, fx, fy + 20, 9, 0, 2 * M_PI);
  set_colour(cr, rgb(0xfcffc0));
  cairo_fill(cr);
  spaced_title(cr, "GLIMMERFEN", 345, 46, rgb(0xf3d77a), rgb(0x0c2228), 5);
}

// A seal of leaves around a ladybug: made with love for bugs, as the intro writes under it.
void seal(cairo_t* cr) {
  const double cx = 200, cy = 160;
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * M_PI / 16;
    // Sixteen is even, so the two greens still alternate where the ring closes. The disc drawn
    // next covers the leaves' inner parts.
    leaf(cr, cx + 100 * std::cos(a), cy + 100 * std::sin(a), 70, 20, a + 1.9, i % 2 ? rgb(0x4f9e36) : rgb(0x6cb844));
  }
  cairo_arc(cr, cx, cy, 94, 0, 2 * M_PI);
  Pattern p = radial(cx - 15, cy - 20, 5, cx, cy, 94);
  p.stop(0, rgb(0xfffbe8)).stop(1, rgb(0xf0e0b0));
  p.use(cr);
  fill_and_stroke(cr, {rgb(0x3f7d2a), 4});
  for (int i = 0; i < 5; ++i) {
    // i = 2 puts the middle star at the top, with two more on each side 0.42 radians apart.
    const double a = -M_PI / 2 + (i - 2) * 0.42;
    star(cr, cx + 74 * std::cos(a), cy + 74 * std::sin(a), 6, 2.4, 5);
    set_colour(cr, rgb(0xe8b23a));
    cairo_fill(cr);
  }
  placed_bug(cr, 7, cx, cy + 6, 120, 0);
}

// The game's own title with a few of its bugs.
void title(cairo_t* cr) {
  cairo_arc(cr, 200, 200, 200, 0, 2 * M_PI);
  glow(cr, 200, 200, 200, rgb(0xfff2b0), 0.3);
  spaced_title(cr, "QUELT", 195, 96, rgb(0x7cc242), rgb(0x163d14), 5);
  const int codes[] = {1, 3, 4, 6, 7};
  // The bugs stand 60 apart from x = 80 to 320, every second one 14 lower, and fan out from -0.5
  // to 0.5 radians with the middle one upright.
  for (int i = 0; i < 5; ++i) placed_bug(cr, codes[i], 80 + i * 60, 300 + (i % 2) * 14, 58, (i - 2) * 0.25);
  placed_bug(cr, 10, 330, 90, 62, 0.6);
  placed_bug(cr, 9, 70, 100, 50, -0.5);
}

}  // namespace

bool draw_logo(cairo_t* cr, int code, double w, double h) {
  if (code < 1 || code > 3) return false;
  Saved keep(cr);
  // The shorter side sets the scale and the rest is split evenly: an 800 x 600 box gives k = 1.5
  // and a shift of 100 across and 0 down. Both sides must be above zero, as cairo rejects a scale
  // of zero.
  const double k = std::min(w, h) / kLogo;
  cairo_translate(cr, (w - kLogo * k) / 2, (h - kLogo * k) / 2);
  cairo_scale(cr, k, k);
  if (code == 1) studio(cr);
  else if (code == 2) seal(cr);
  else title(cr);
  return true;
}

}  // namespace quelt::art
