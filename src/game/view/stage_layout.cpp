#include "game/view/stage_layout.h"

#include <cmath>

namespace quelt::game::layout {

namespace {

constexpr double kStep = kCell / 10;  // the track's units between two positions along a side
constexpr double kLeft = kBoardX - kGunDistance, kRight = kBoardX + 5 * kCell + kGunDistance;
constexpr double kTop = kBoardY - kGunDistance, kBottom = kBoardY + 5 * kCell + kGunDistance;

// A corner stretch: `t` 0 to 1 of the quarter circle about the corner cell's centre (cx, cy),
// starting at `from_deg` (0: to the right of it, clockwise), the gun turning with it.
TrackPoint corner(double cx, double cy, double from_deg, double t) {
  const double a = (from_deg + 90 * t) * M_PI / 180;
  return {cx + kGunDistance * std::cos(a), cy + kGunDistance * std::sin(a), from_deg + 90 + 90 * t};
}

}  // namespace

TrackPoint track_point(int pos) {
  const double x0 = kBoardX, x5 = kBoardX + 5 * kCell, y0 = kBoardY, y5 = kBoardY + 5 * kCell;
  if (pos < 1 || pos > kTrackPositions) pos = 1;
  if (pos <= 51) return {x0 + kStep * (pos - 1), kTop, 0};
  if (pos < 71) return corner(x5, y0, -90, (pos - 51) / 20.0);
  if (pos <= 121) return {kRight, y0 + kStep * (pos - 71), 90};
  if (pos < 141) return corner(x5, y5, 0, (pos - 121) / 20.0);
  if (pos <= 191) return {x5 - kStep * (pos - 141), kBottom, 180};
  if (pos < 211) return corner(x0, y5, 90, (pos - 191) / 20.0);
  if (pos <= 261) return {kLeft, y5 - kStep * (pos - 211), 270};
  return corner(x0, y0, 180, (pos - 261) / 21.0);
}

}  // namespace quelt::game::layout
