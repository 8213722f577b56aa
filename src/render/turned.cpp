#include "render/turned.h"

#include <cmath>

namespace quelt::render {

TurnedBox turned_box(int w, int h, double degrees) {
  const double turn = degrees * M_PI / 180, c = std::fabs(std::cos(turn)), n = std::fabs(std::sin(turn));
  return {turn, static_cast<int>(std::ceil(w * c + h * n)), static_cast<int>(std::ceil(w * n + h * c))};
}

void turn_about_centre(cairo_t* cr, const TurnedBox& box, int w, int h) {
  cairo_translate(cr, box.w / 2.0, box.h / 2.0);
  cairo_rotate(cr, box.radians);  // clockwise on the screen, as SDL turns
  cairo_translate(cr, -w / 2.0, -h / 2.0);
}

void paint_turned(cairo_t* cr, const CachedTexture& source, const TurnedBox& box, int w, int h) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  turn_about_centre(cr, box, w, h);
  cairo_scale(cr, static_cast<double>(w) / source.w, static_cast<double>(h) / source.h);
  cairo_set_source_surface(cr, source.picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
}

}  // namespace quelt::render
