// A widget's label stands out from the widget it is written on, in every state a player sees it.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/widget.h"

namespace quelt::art {
namespace {

double luminance(const unsigned char* bgra) {
  const auto lin = [](unsigned char c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(bgra[2]) + 0.7152 * lin(bgra[1]) + 0.0722 * lin(bgra[0]);
}

// The widget drawn at twice the stage's size over the dialogs' green, with its label or without.
std::vector<unsigned char> picture(const movie::Widget& w, int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0x1c / 255.0, 0x4a / 255.0, 0x22 / 255.0);
  cairo_paint(cr);
  cairo_scale(cr, 2, 2);
  draw_widget(cr, w);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const auto bytes = static_cast<size_t>(cairo_image_surface_get_stride(s)) * static_cast<size_t>(height);
  std::vector<unsigned char> pixels(data, data + bytes);
  cairo_surface_destroy(s);
  return pixels;
}

// The contrast of the label's ink against the widget under it: the ink is where the label
// changes the picture most, the ground what lies there without the label.
double label_contrast(movie::Widget w) {
  const int width = static_cast<int>((w.box.x + w.box.w) * 2) + 8,
            height = static_cast<int>((w.box.y + w.box.h) * 2) + 8;
  const std::vector<unsigned char> with = picture(w, width, height);
  w.label.clear();
  const std::vector<unsigned char> without = picture(w, width, height);
  std::vector<std::pair<double, size_t>> changed;
  for (size_t i = 0; i < with.size(); i += 4) {
    const double d = std::fabs(luminance(&with[i]) - luminance(&without[i]));
    if (d > 0.02) changed.push_back({d, i});
  }
  if (changed.empty()) return 0;
  std::sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  double ink = 0, ground = 0;
  const size_t core = std::max<size_t>(1, changed.size() / 4);  // the glyphs' solid middles
  for (size_t k = 0; k < core; ++k) ink += luminance(&with[changed[k].second]);
  for (const auto& [d, i] : changed) ground += luminance(&without[i]);
  ink /= static_cast<double>(core);
  ground /= static_cast<double>(changed.size());
  return (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05);
}

TEST(WidgetLabels, StandOutFromTheirButtonsAndRows) {
  struct Case {
    const char* name;
    movie::WidgetKind kind;
    bool enabled, hover, pressed, checked;
    double least;  // a greyed label need only be seen, at 3:1
  };
  const Case cases[] = {{"button", movie::WidgetKind::button, true, false, false, false, 4.5},
                        {"hovered button", movie::WidgetKind::button, true, true, false, false, 4.5},
                        {"pressed button", movie::WidgetKind::button, true, true, true, false, 4.5},
                        {"greyed button", movie::WidgetKind::button, false, false, false, false, 3},
                        {"list row", movie::WidgetKind::list_row, true, false, false, false, 4.5},
                        {"hovered list row", movie::WidgetKind::list_row, true, true, false, false, 4.5},
                        {"selected list row", movie::WidgetKind::list_row, true, false, false, true, 4.5}};
  for (const Case& c : cases) {
    movie::Widget w;
    w.kind = c.kind;
    w.label = "Продолжить";
    w.box = {20, 20, 220, c.kind == movie::WidgetKind::button ? 46.0 : 20.0};
    w.enabled = c.enabled;
    w.hover = c.hover;
    w.pressed = c.pressed;
    w.checked = c.checked;
    EXPECT_GE(label_contrast(w), c.least) << c.name;
  }
}

}  // namespace
}  // namespace quelt::art
