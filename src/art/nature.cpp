/*
 * Paints the scenery of the pictures straight onto the caller's cairo context: washes, light,
 * hills, grass, leaves, flowers and blotches. The painters keep no state between calls; those that
 * scatter things take a seed, and the order in which they draw numbers from it decides the
 * picture, so an added or moved draw changes what follows. Shapes that need their own frame move
 * the context inside a Saved scope, which puts it back.
 */
#include "art/nature.h"

#include <algorithm>
#include <cmath>

namespace quelt::art {

void soft_layer(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& paint) {
  double dw = w, dh = h;
  // The size is turned into device pixels first, so the layer follows the output's zoom: 800 by
  // 600 at double zoom is 1600 by 1200 pixels and gets a 400 by 300 surface. A mirrored context
  // gives negative distances, hence fabs, and a tiny one still gets one pixel.
  cairo_user_to_device_distance(cr, &dw, &dh);
  const int sw = std::max(1, static_cast<int>(std::ceil(std::fabs(dw) / 4)));
  const int sh = std::max(1, static_cast<int>(std::ceil(std::fabs(dh) / 4)));
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* sc = cairo_create(small);
  // Scaling by the rounded-up size, not by a plain quarter, makes the w by h area fill the surface
  // exactly, and the enlargement below undoes it.
  cairo_scale(sc, sw / w, sh / h);
  paint(sc);
  cairo_destroy(sc);
  {
    Saved keep(cr);
    cairo_scale(cr, w / sw, h / sh);
    cairo_set_source_surface(cr, small, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Repeating the border pixels keeps the smoothing from mixing in transparency at the edges.
    // The paint below is bounded by the clip, not by w and h, so those pixels also carry on
    // outside the area.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
  }
  cairo_surface_destroy(small);
}

void vertical_wash(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, 0, 0, w, h);
  Pattern p = linear(0, 0, 0, h);
  p.stop(0, top).stop(1, bottom);
  p.use(cr);
  cairo_fill(cr);
}

void vignette(cairo_t* cr, double w, double h, Rgb c, double alpha) {
  Saved keep(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  // The rectangle is already laid, so moving and stretching the context here shapes only the
  // gradient, turning its circles into ellipses in the picture's proportions. A corner lies 0.71 h
  // from the centre in this frame, between the radii 0.35 and 0.78, and so gets about 83% of
  // alpha.
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / h, 1);
  Pattern p = radial(0, 0, h * 0.35, 0, 0, h * 0.78);
  p.stop(0, c, 0).stop(1, c, alpha);
  p.use(cr);
  cairo_fill(cr);
}

void light_rays(cairo_t* cr, double x, double y, double length, int count, double alpha, uint32_t seed) {
  Scatter s(seed);
  Saved keep(cr);
  for (int i = 0; i < count; ++i) {
    // With y running down, the first ray points almost straight down and the others follow
    // clockwise, about 0.22 radians apart. The small random shift keeps the fan from looking
    // regular.
    const double a = 1.75 + i * 0.22 + s.between(-0.05, 0.05);
    const double spread = s.between(0.03, 0.07);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length * std::cos(a - spread), y + length * std::sin(a - spread));
    cairo_line_to(cr, x + length * std::cos(a + spread), y + length * std::sin(a + spread));
    cairo_close_path(cr);
    Pattern p = radial(x, y, 0, x, y, length);
    p.stop(0, rgb(0xfffbe0), alpha * s.between(0.6, 1)).stop(1, rgb(0xfffbe0), 0);
    p.use(cr);
    cairo_fill(cr);
  }
}

void bokeh(cairo_t* cr, double w, double h, int count, Rgb c, double alpha, double rmax, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const double x = s.between(0, w), y = s.between(0, h), r = s.between(rmax * 0.3, rmax);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    Pattern p = radial(x, y, 0, x, y, r);
    const double a = alpha * s.between(0.4, 1);
    // Brightest at 0.8 of the radius and dimmer in the middle, which gives the look of a lens
    // disc: with a at 0.4 the centre has 0.24.
    p.stop(0, c, a * 0.6).stop(0.8, c, a).stop(1, c, 0);
    p.use(cr);
    cairo_fill(cr);
  }
}

void hill(cairo_t* cr, double w, double h, double top, double swell, Rgb near, Rgb far, uint32_t seed) {
  Scatter s(seed);
  const double phase = s.between(0, 6.28), k = s.between(1.4, 2.4);
  cairo_move_to(cr, 0, h);
  for (int i = 0; i <= 40; ++i) {
    const double x = w * i / 40.0;
    // Two waves of different length keep the ridge from repeating. Together they swing at most 1.4
    // swell either way: top 430 and swell 40 stay between 374 and 486.
    const double y = top + swell * std::sin(phase + k * x / w * 3.14) + swell * 0.4 * std::sin(phase * 2 + x / w * 9);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  Pattern p = linear(0, top - swell, 0, h);
  p.stop(0, far).stop(1, near);
  p.use(cr);
  cairo_fill(cr);
}

void grass_blades(cairo_t* cr, double w, double baseline, double height, int count, Rgb dark, Rgb light,
                  uint32_t seed) {
  Scatter s(seed);
  // Blades are filled flat, then shaded towards their roots in one pass: one gradient for the
  // whole tuft costs far less than one a blade.
  Saved keep(cr);
  cairo_rectangle(cr, -20, baseline - height - 20, w + 40, height + 60);
  // Clipping before the group is pushed also limits the size of the group's temporary surface.
  cairo_clip(cr);
  cairo_push_group(cr);
  for (int i = 0; i < count; ++i) {
    const double x = s.between(-10, w + 10);
    const double tall = height * s.between(0.45, 1.0);
    const double bend = s.between(-0.45, 0.45) * tall;
    const double base = s.between(2.5, 6);
    const double y = baseline + s.between(0, 12);
    cairo_move_to(cr, x - base, y);
    cairo_curve_to(cr, x - base * 0.5, y - tall * 0.5, x + bend * 0.5, y - tall * 0.8, x + bend, y - tall);
    cairo_curve_to(cr, x + bend * 0.5 + 1, y - tall * 0.8, x + base * 0.5, y - tall * 0.5, x + base, y);
    cairo_close_path(cr);
    set_colour(cr, mix(dark, light, s.between(0.5, 1)));
    cairo_fill(cr);
  }
  // ATOP colours only where blades already are, and inside the group that leaves the picture
  // behind untouched. Without the group the shading would darken the whole rectangle. Popping the
  // group brings the former operator back.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_rectangle(cr, -20, baseline - height - 20, w + 40, height + 60);
  Pattern p = linear(0, baseline - height, 0, baseline);
  p.stop(0, darken(dark, 0.2), 0).stop(0.55, darken(dark, 0.2), 0.35).stop(1, darken(dark, 0.2), 0.95);
  p.use(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

namespace {

// The stalk is at the origin and the tip at (length, 0). The control points lie off the curve, so
// the blade reaches only about 0.71 of width to either side.
void leaf_path(cairo_t* cr, double length, double width) {
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.25, -width, length * 0.7, -width * 0.9, length, 0);
  cairo_curve_to(cr, length * 0.7, width * 0.9, length * 0.25, width, 0, 0);
  cairo_close_path(cr);
}

}  // namespace

void leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  leaf_path(cr, length, width);
  {
    Pattern p = linear(0, -width, 0, width);
    p.stop(0, lighten(c, 0.25)).stop(0.5, c).stop(1, darken(c, 0.3));
    p.use(cr);
    fill_and_stroke(cr, {darken(c, 0.45), std::clamp(width * 0.06, 1.0, 4.0), 0.6});
  }
  leaf_path(cr, length, width);
  // The veins run out to the full width, past the blade's edge, and the clip trims them to it. It
  // must come after the rim's stroke, whose outer half it would cut off.
  cairo_clip(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.4, -width * 0.05, length * 0.7, 0, length * 0.96, 0);
  stroke(cr, {lighten(c, 0.45), std::clamp(width * 0.08, 1.0, 7.0), 0.7});
  for (int i = 1; i < 7; ++i) {
    // The last vein starts at 6 / 7.5 = 0.8 of the length and ends at 0.96, just short of the tip.
    const double t = i / 7.5;
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, length * t, 0);
      cairo_curve_to(cr, length * (t + 0.06), side * width * 0.3, length * (t + 0.12), side * width * 0.6,
                     length * (t + 0.16), side * width);
    }
  }
  stroke(cr, {lighten(c, 0.35), std::clamp(width * 0.04, 0.6, 3.5), 0.4});
}

void leaf_shadow(cairo_t* cr, double x, double y, double length, double width, double angle, double alpha) {
  Saved keep(cr);
  // The offset is applied before the turn, so shadows fall right and down whatever the leaf's
  // angle.
  cairo_translate(cr, x + length * 0.03, y + length * 0.05);
  cairo_rotate(cr, angle);
  leaf_path(cr, length, width);
  set_colour(cr, rgb(0x140c04), alpha);
  cairo_fill(cr);
}

void daisy(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre, double turn) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int i = 0; i < 12; ++i) {
    // Restoring after a petal keeps the turns from adding up. Neighbours overlap, and their
    // alternating shades tell them apart.
    Saved petal(cr);
    cairo_rotate(cr, i * M_PI / 6);
    ellipse(cr, r * 0.55, 0, r * 0.48, r * 0.17);
    set_colour(cr, i % 2 ? petals : darken(petals, 0.06));
    fill_and_stroke(cr, {darken(petals, 0.3), std::max(0.5, r * 0.03), 0.5});
  }
  cairo_arc(cr, 0, 0, r * 0.3, 0, 2 * M_PI);
  Pattern p = radial(-r * 0.1, -r * 0.1, 0, 0, 0, r * 0.3);
  p.stop(0, lighten(centre, 0.4)).stop(1, darken(centre, 0.2));
  p.use(cr);
  cairo_fill(cr);
}

void clover(cairo_t* cr, double x, double y, double r, double turn, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int i = 0; i < 3; ++i) {
    Saved part(cr);
    cairo_rotate(cr, i * 2 * M_PI / 3);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -r * 1.1, -r * 0.4, -r * 0.6, -r * 1.25, 0, -r * 0.8);
    cairo_curve_to(cr, r * 0.6, -r * 1.25, r * 1.1, -r * 0.4, 0, 0);
    Pattern p = radial(0, -r * 0.5, 0, 0, -r * 0.5, r);
    p.stop(0, lighten(c, 0.25)).stop(1, darken(c, 0.1));
    p.use(cr);
    fill_and_stroke(cr, {darken(c, 0.4), std::max(0.5, r * 0.06), 0.5});
  }
}

void fireflies(cairo_t* cr, double w, double h, int count, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const double x = s.between(0, w), y = s.between(0, h), r = s.between(8, 18);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    glow(cr, x, y, r, rgb(0xf5ff8a), s.between(0.35, 0.8));
    cairo_arc(cr, x, y, r * 0.16, 0, 2 * M_PI);
    set_colour(cr, rgb(0xfdffe0), 0.95);
    cairo_fill(cr);
  }
}

void mottle(cairo_t* cr, double w, double h, int count, Rgb c, double rmin, double rmax, double alpha, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    // Centres may lie up to rmax outside the area, so the borders are not left barer than the
    // middle.
    const double x = s.between(-rmax, w + rmax), y = s.between(-rmax, h + rmax);
    const double r = s.between(rmin, rmax);
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, s.between(0.5, 1));
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    Pattern p = radial(0, 0, 0, 0, 0, r);
    p.stop(0, c, alpha).stop(1, c, 0);
    p.use(cr);
    cairo_fill(cr);
  }
}

}  // namespace quelt::art
