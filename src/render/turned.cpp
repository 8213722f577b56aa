#include "render/turned.h"

#include <cmath>

namespace quelt::render {

TurnedBox turned_box(int w, int h, double degrees) {
  const double turn = degrees * M_PI / 180;
  // A quarter turn's cosine comes out a hair above 0, which would make the box a pixel larger.
  const auto exact = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : std::fabs(v); };
  const double c = exact(std::cos(turn)), n = exact(std::sin(turn));
  return {turn, static_cast<int>(std::ceil(w * c + h * n - 1e-9)), static_cast<int>(std::ceil(w * n + h * c - 1e-9))};
}

namespace {

// Turns cairo from a w x h box's corner to the corner of its turned bounding box, about the centre.
void turn_about_centre(cairo_t* cr, const TurnedBox& box, int w, int h) {
  cairo_translate(cr, box.w / 2.0, box.h / 2.0);
  cairo_rotate(cr, box.radians);  // clockwise on the screen, as SDL turns
  cairo_translate(cr, -w / 2.0, -h / 2.0);
}

}  // namespace

void paint_turned(cairo_t* cr, const CachedTexture& source, const TurnedBox& box, int w, int h) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  turn_about_centre(cr, box, w, h);
  cairo_scale(cr, static_cast<double>(w) / source.w, static_cast<double>(h) / source.h);
  cairo_set_source_surface(cr, source.picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
}

}  // namespace quelt::render
