#pragma once
// Text set in DejaVu Sans with pango, measured in the cairo context's user units (stage units),
// so a paragraph wraps at the same words at every output scale.

#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

#include "platform/movie/scene.h"

namespace quelt::art {

struct TextStyle {
  double size = 16;  // em size in user units
  bool bold = false;
  movie::Align align = movie::Align::left;
  double wrap_width = -1;  // wrap words at this width; negative: one line per paragraph
  int max_lines = 0;       // with wrap_width: lines beyond this many end in an ellipsis; 0: all
};

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

Layout make_layout(cairo_t* cr, std::string_view text, const TextStyle& style);

struct Extent {
  double x = 0, y = 0, w = 0, h = 0;  // the layout's logical rectangle in user units
};
Extent extent(PangoLayout* layout);

// The largest size up to `size` at which `text` fits on one line in `width`.
double fitting_size(cairo_t* cr, std::string_view text, const TextStyle& style, double width);

// The style that shows `text` whole in a box of w x h: `style` while it fits on one line, else
// the size that fits, down to `min_size`; else wrapped at `min_size` to the box's width, with no
// more lines than the box holds (at least one).
TextStyle fit_in_box(cairo_t* cr, std::string_view text, const TextStyle& style, double min_size, double w, double h);

// Where a scene's text stands on the stage, drawn at `scale` output pixels a stage unit: its
// lines' logical rectangle, placed in its box as the renderer places it (aligned along the line,
// centred across it when it fits, else from the box's top).
movie::Rect text_area(const movie::Text& t, double scale = 1);

// A scene's text that does not show whole in its box: lines beyond it end in an ellipsis.
bool cut_short(const movie::Text& t, double scale = 1);

}  // namespace quelt::art
