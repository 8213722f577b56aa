#include "art/writing_area.h"

namespace quelt::art {

namespace {
movie::Rect at(const movie::Rect& r, const movie::Rect& box) { return {box.x + r.x, box.y + r.y, r.w, r.h}; }
}  // namespace

// Within the light line inside the panels' rim.
movie::Rect panel_glass(double w, double h) { return {9, 9, w - 18, h - 21}; }

// The ribbon's body: its tails fold back behind it from 24 units in on either side.
movie::Rect banner_ribbon(double w, double h) { return {24, 0, w - 48, h * 0.8}; }

std::optional<movie::Rect> writing_area(const movie::Sprite& s) {
  const movie::Rect& b = s.box;
  if (s.art == "panel" && (s.code == 0 || s.code == 1)) return at(panel_glass(b.w, b.h), b);
  if (s.art == "banner") return at(banner_ribbon(b.w, b.h), b);
  if (s.art == "hud") return movie::Rect{b.x + 6, b.y + 6, b.w - 12, b.h - 12};
  return std::nullopt;
}

}  // namespace quelt::art
