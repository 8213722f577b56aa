// Pictures and widgets keep to the room they are drawn in: the renderer draws each into a texture
// of its box (a widget's with kWidgetMargin around it), and whatever strays beyond is cut off.

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/art.h"
#include "art/widget.h"
#include "platform/movie/ui.h"

namespace quelt::art {
namespace {

// The pixels inked outside `room` when `paint` draws at stage scale `scale` with the room's
// corner at (0, 0) (the drawing may start left of and above it).
int ink_outside(const movie::Rect& room, double scale, const std::function<void(cairo_t*)>& paint) {
  constexpr int kPad = 40;
  const int w = static_cast<int>(room.w * scale) + 2 * kPad, h = static_cast<int>(room.h * scale) + 2 * kPad;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_translate(cr, kPad - room.x * scale, kPad - room.y * scale);
  cairo_scale(cr, scale, scale);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int outside = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool in = x >= kPad && x < w - kPad && y >= kPad && y < h - kPad;
      if (!in && data[y * stride + x * 4 + 3] > 8) ++outside;  // alpha of ARGB32 in memory order
    }
  cairo_surface_destroy(s);
  return outside;
}

TEST(Room, SliderThumbsAndHoverGlowsStayWithinTheWidgetsMargin) {
  const double m = kWidgetMargin;
  for (const movie::WidgetKind kind : {movie::WidgetKind::slider, movie::WidgetKind::check_box,
                                       movie::WidgetKind::button, movie::WidgetKind::text_field})
    for (const double value : {0.0, 1.0})
      for (const int state : {0, 1, 2}) {  // still, hovered, pressed
        movie::Widget wd;
        wd.kind = kind;
        wd.label = kind == movie::WidgetKind::slider ? "Звук" : "Полный экран";
        wd.box = {0, 0, kind == movie::WidgetKind::slider ? 135.0 : 300.0,
                  kind == movie::WidgetKind::slider ? 24.0 : 28.0};
        wd.value = value;
        wd.hover = state == 1;
        wd.pressed = state == 2;
        wd.checked = true;
        for (const double scale : {1.0, 1.8})
          EXPECT_EQ(ink_outside({-m, -m, wd.box.w + 2 * m, wd.box.h + 2 * m}, scale,
                                [&](cairo_t* cr) { draw_widget(cr, wd); }),
                    0)
              << "widget kind " << static_cast<int>(kind) << " at value " << value << ", state " << state << ", scale "
              << scale;
      }
}

TEST(Room, TheIntroLogosFitTheirBoxes) {
  for (const int code : {1, 2, 3})
    for (const double scale : {1.0, 1.8})
      EXPECT_EQ(ink_outside({0, 0, 340, 340}, scale, [&](cairo_t* cr) { draw(cr, "logo", code, 0, 340, 340); }), 0)
          << "logo " << code << " at scale " << scale;
}

}  // namespace
}  // namespace quelt::art
