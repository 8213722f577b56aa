/*
 * Draws the rows as a chart on a cairo image in memory and saves it as a PNG. Each row gets a slot
 * of equal width, and two scales share the height of the plot area: win rate on the left, median
 * seconds on the right. draw paints from back to front, background and grid first, then stage
 * marks, bars, the time line and the labels, so the order decides what covers what. can_write
 * tests the path before any game is played; write_plot does the drawing afterwards, and both
 * report a failure through `error` and a false result.
 */
#include "sim/plot.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/png_file.h"
#include "art/text.h"
#include "game/rules/levels.h"
#include "platform/files/whole_file.h"

namespace quelt::sim {

namespace {

constexpr int kWidth = 1280, kHeight = 640;
constexpr double kLeft = 70, kRight = 70, kTop = 60, kBottom = 60;

// The plot area inside the margins, 1140 by 520 pixels. Cairo's y grows downwards, so the value 0
// lies at y0 + h.
struct Area {
  double x0 = kLeft, y0 = kTop, w = kWidth - kLeft - kRight, h = kHeight - kTop - kBottom;
};

// Text set as the game sets it, its baseline at y; `align` 0 puts its left end at x, 1 its right.
void text_at(cairo_t* cr, double x, double y, const std::string& s, double align, double size = 12) {
  const art::Layout layout = art::make_layout(cr, s, {size});
  const art::Extent e = art::extent(layout.get());
  // Pango places a layout by its top left corner, so the baseline's depth, converted from Pango
  // units to pixels, is taken off y. An `align` of 0.5 centres the text on x.
  cairo_move_to(cr, x - e.w * align, y - pango_layout_get_baseline(layout.get()) / static_cast<double>(PANGO_SCALE));
  pango_cairo_show_layout(cr, layout.get());
}

// A round top for the time axis: 1, 2 or 5 times a power of ten.
double nice_top(double v) {
  // When no level was won the largest median is 0, which has no usable logarithm; a top of 10 also
  // keeps the divisions by it finite.
  if (v <= 0) return 10;
  // The largest power of ten not above v: 37 gives 10, then 10 and 20 are too small and 50 is the
  // top.
  const double p = std::pow(10, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= v) return m * p;
  // Reached only when rounding in the logarithm or the power leaves v just above the last
  // candidate.
  return 10 * p;
}

bool stage_start(game::Mode mode, int level) {
  // In the endless game levels 1, 11, 21 and so on are marked.
  return mode == game::Mode::adventure ? game::first_of_stage(level) : level % 10 == 1;
}

// Needs at least one row, since the slot width is divided by their number; write_plot checks this.
void draw(cairo_t* cr, const std::vector<LevelRow>& rows, game::Mode mode, const std::string& title) {
  const Area a;
  const double slot = a.w / static_cast<double>(rows.size());
  double top_s = 0;
  for (const LevelRow& r : rows) top_s = std::max(top_s, r.median_s.value_or(0));
  top_s = nice_top(top_s);

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  // Grid and the two scales.
  cairo_set_line_width(cr, 1);
  for (int k = 0; k <= 4; ++k) {
    const double y = a.y0 + a.h * (1 - k / 4.0);
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_move_to(cr, a.x0, y);
    cairo_line_to(cr, a.x0 + a.w, y);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.15, 0.35, 0.7);
    text_at(cr, a.x0 - 8, y + 4, std::to_string(25 * k) + "%", 1);
    cairo_set_source_rgb(cr, 0.8, 0.4, 0.05);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", top_s * k / 4);
    text_at(cr, a.x0 + a.w + 8, y + 4, buf, 0);
  }

  // Stages: a line before each stage's first level, its number above.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!stage_start(mode, rows[i].level)) continue;
    const double x = a.x0 + slot * static_cast<double>(i);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x, a.y0 - 6);
    cairo_line_to(cr, x, a.y0 + a.h);
    cairo_stroke(cr);
    // Back to solid lines, or the time line further down would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    const std::string mark = mode == game::Mode::adventure
                                 ? "stage " + std::to_string(game::stage_of(rows[i].level).stage)
                                 : std::to_string(rows[i].level);
    text_at(cr, x + 3, a.y0 - 10, mark, 0);
  }

  // Win rate bars.
  cairo_set_source_rgba(cr, 0.2, 0.45, 0.8, 0.75);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A win rate of 0.25 gives a bar 130 pixels high, standing on the bottom line.
    const double h = a.h * rows[i].win_rate();
    // The bar takes the middle 70% of its slot. The rectangles gather in one path, which a single
    // fill paints after the loop.
    cairo_rectangle(cr, a.x0 + slot * (static_cast<double>(i) + 0.15), a.y0 + a.h - h, slot * 0.7, h);
  }
  cairo_fill(cr);

  // Median time line, broken where a level was never won.
  cairo_set_source_rgb(cr, 0.85, 0.4, 0.05);
  cairo_set_line_width(cr, 2);
  // True while the previous level has a point on the line. A level without a median clears it, so
  // the next point starts a new piece instead of bridging the gap.
  bool drawing = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].median_s) {
      drawing = false;
      continue;
    }
    const double x = a.x0 + slot * (static_cast<double>(i) + 0.5), y = a.y0 + a.h * (1 - *rows[i].median_s / top_s);
    if (drawing) cairo_line_to(cr, x, y);
    else cairo_move_to(cr, x, y);
    drawing = true;
  }
  cairo_stroke(cr);
  // A dot on each won level. One with unwon neighbours on both sides has no line segment, so the
  // dot is all that shows its time.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].median_s) continue;
    cairo_arc(cr, a.x0 + slot * (static_cast<double>(i) + 0.5), a.y0 + a.h * (1 - *rows[i].median_s / top_s), 2.5, 0,
              2 * M_PI);
    cairo_fill(cr);
  }

  // Level labels along the bottom, as many as fit.
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  // Allows at least 36 pixels a label: 100 rows make slots of 11.4 pixels, so every fourth level
  // is named.
  const size_t every = std::max<size_t>(1, static_cast<size_t>(std::ceil(36 / slot)));
  for (size_t i = 0; i < rows.size(); i += every)
    text_at(cr, a.x0 + slot * (static_cast<double>(i) + 0.5), a.y0 + a.h + 18, rows[i].label, 0.5);

  text_at(cr, a.x0, 28, title, 0, 15);
  cairo_set_source_rgb(cr, 0.15, 0.35, 0.7);
  text_at(cr, a.x0 + a.w, 22, "bars: win rate", 1);
  cairo_set_source_rgb(cr, 0.85, 0.4, 0.05);
  text_at(cr, a.x0 + a.w, 40, "line: median seconds to win", 1);
}

}  // namespace

bool can_write(const std::string& path, std::string& error) {
  try {
    files::check_writable(path);
    return true;
  } catch (const files::FileError& e) {
    error = "--plot: " + std::string(e.what()) + "; nothing is run";
    return false;
  }
}

bool write_plot(const std::vector<LevelRow>& rows, game::Mode mode, const std::string& title, const std::string& path,
                std::string& error) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  // Without rows the image is still written, only with nothing drawn on it.
  if (!rows.empty()) draw(cr.get(), rows, mode, title);
  try {
    art::write_png(surface.get(), path);
    return true;
  } catch (const std::exception& e) {
    error = "--plot: " + std::string(e.what()) + "; the rows are printed without the chart";
    return false;
  }
}

}  // namespace quelt::sim
