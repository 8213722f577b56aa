#include <algorithm>
#include <cmath>
#include <vector>

#include "art/paint.h"
#include "art/pieces.h"

namespace quelt::art {

// A web spun over the bug's box: more spokes and more turns of the spiral at every stage.
void draw_web(cairo_t* cr, int stage) {
  if (stage <= 0) return;
  stage = std::min(stage, 3);
  Saved keep(cr);
  const int spokes = 4 + 3 * stage;         // 7, 10, 13
  const int turns = 1 + stage + stage / 3;  // 2, 3, 5
  const double cx = 50 + (stage == 1 ? 6 : 0), cy = 50 - (stage == 1 ? 6 : 0);
  const double reach = stage == 1 ? 46 : 58;
  std::vector<double> angle;
  angle.reserve(spokes);
  Scatter jitter(7u + static_cast<uint32_t>(stage));
  for (int i = 0; i < spokes; ++i) angle.push_back(i * 2 * M_PI / spokes + jitter.between(-0.12, 0.12));

  cairo_rectangle(cr, 0, 0, 100, 100);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A faint dark pass first, so the silk reads over light bugs too.
  for (const Pen& silk : {Pen{rgb(0x202830), 2.6, 0.35}, Pen{rgb(0xf8fbff), 1.3, 0.92}}) {
    for (double a : angle) {
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a));
    }
    stroke(cr, silk);
    for (int t = 1; t <= turns; ++t) {
      const double r = reach * t / (turns + 0.6);
      for (size_t i = 0; i < angle.size(); ++i) {
        const double a0 = angle[i], a1 = angle[(i + 1) % angle.size()] + (i + 1 == angle.size() ? 2 * M_PI : 0);
        const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
        const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
        // Threads sag a little towards the centre between spokes.
        const double am = (a0 + a1) / 2, rm = r * 0.86;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, cx + rm * std::cos(am - 0.1), cy + rm * std::sin(am - 0.1), cx + rm * std::cos(am + 0.1),
                       cy + rm * std::sin(am + 0.1), x1, y1);
      }
      stroke(cr, silk);
    }
  }
  // Dew drops on the fuller webs.
  Scatter dew(31u * static_cast<uint32_t>(stage));
  for (int i = 0; i < stage * 2; ++i) {
    const double a = dew.between(0, 2 * M_PI), r = dew.between(12, reach * 0.8);
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.8, 0, 2 * M_PI);
    set_colour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace quelt::art
