#include "art/text.h"

#include <algorithm>
#include <cmath>

namespace quelt::art {

namespace {

// Unhinted metrics keep a layout the same at every scale; grey antialiasing keeps text clean
// when the texture is blended over any background.
void set_font_options(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

PangoAlignment pango_alignment(movie::Align a) {
  switch (a) {
    case movie::Align::center: return PANGO_ALIGN_CENTER;
    case movie::Align::right: return PANGO_ALIGN_RIGHT;
    case movie::Align::left: break;
  }
  return PANGO_ALIGN_LEFT;
}

}  // namespace

Layout make_layout(cairo_t* cr, std::string_view text, const TextStyle& style) {
  Layout layout(pango_cairo_create_layout(cr));
  set_font_options(pango_layout_get_context(layout.get()));
  pango_cairo_update_layout(cr, layout.get());
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  if (style.wrap_width >= 0) {
    // Far wider than any stage; keeps the width a pango unit count.
    const double width = std::min(style.wrap_width, 1e5);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (style.max_lines > 0) {
      pango_layout_set_height(layout.get(), -style.max_lines);
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
  }
  pango_layout_set_alignment(layout.get(), pango_alignment(style.align));
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

Extent extent(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double k = 1.0 / PANGO_SCALE;
  return {logical.x * k, logical.y * k, logical.width * k, logical.height * k};
}

double fitting_size(cairo_t* cr, std::string_view text, const TextStyle& style, double width) {
  TextStyle s = style;
  s.wrap_width = -1;
  const double natural = extent(make_layout(cr, text, s).get()).w;
  if (natural <= width || natural <= 0) return style.size;
  return style.size * width / natural;
}

TextStyle fit_in_box(cairo_t* cr, std::string_view text, const TextStyle& style, double min_size, double w, double h) {
  TextStyle s = style;
  s.wrap_width = -1;
  // A hair inside the width: a glyph's ink may reach a little past its advance.
  s.size = fitting_size(cr, text, s, w * 0.98);
  if (s.size >= min_size) return s;
  s.size = min_size;
  s.wrap_width = w;
  const double line = extent(make_layout(cr, "Ag", s).get()).h;
  s.max_lines = line > 0 ? static_cast<int>(std::clamp(h / line, 1.0, 1000.0)) : 1;
  return s;
}

namespace {

// A scene's text laid out as the renderer sets it, at `scale` output pixels a stage unit.
class ShownText {
 public:
  ShownText(const movie::Text& t, double scale)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cr_(cairo_create(surface_)) {
    cairo_scale(cr_, scale, scale);
    const double w = std::isfinite(t.box.w) ? std::max(0.0, t.box.w) : 0.0;
    const double h = std::isfinite(t.box.h) ? std::max(0.0, t.box.h) : 0.0;
    style = {t.size, t.bold, t.align, t.wrap ? w : -1.0};
    if (t.min_size > 0 && !t.wrap) style = fit_in_box(cr_, t.text, style, std::min(t.min_size, t.size), w, h);
    layout = make_layout(cr_, t.text, style);
  }
  ~ShownText() {
    layout.reset();
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  ShownText(const ShownText&) = delete;
  ShownText& operator=(const ShownText&) = delete;

  TextStyle style;
  Layout layout;

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace

bool cut_short(const movie::Text& t, double scale) {
  const ShownText shown(t, scale);
  return pango_layout_is_ellipsized(shown.layout.get()) != 0;
}

movie::Rect text_area(const movie::Text& t, double scale) {
  const ShownText shown(t, scale);
  const TextStyle& style = shown.style;
  const Extent e = extent(shown.layout.get());
  // Wrapped lines are aligned within the box by pango; a single line by its box.
  double x = t.box.x;
  if (style.wrap_width >= 0) x += e.x;
  else if (t.align == movie::Align::center) x = t.box.cx() - e.w / 2;
  else if (t.align == movie::Align::right) x = t.box.x + t.box.w - e.w;
  return {x, t.box.y + std::max(0.0, (t.box.h - e.h) / 2), e.w, e.h};
}

}  // namespace quelt::art

// Fontconfig keeps its font caches for the life of the process and never frees them, which
// LeakSanitizer reports at exit in every program that sets text. Those reports say nothing about
// our code, so they are silenced here, for fontconfig's own allocations only.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks for
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks for
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}
