/*
 * Turns a pointer into a line, a line into a numbered ring position, and a position into
 * coordinates and a facing. aim_at and position set the target, step moves the gun towards it, and
 * point says where to draw it. position and point must keep to one layout of 4n + 4 units, k_
 * positions each.
 */
#include "board/gun_ring.h"

#include <algorithm>
#include <cmath>

namespace quelt::board {

namespace {
// Clamping comes before rounding, so a pointer far outside still gets an edge line.
int line_of(double coord, double cell, int n) {
  return static_cast<int>(std::lround(std::clamp(coord / cell, 0.0, n - 1.0)));
}
}  // namespace

Aim aim_at(double x, double y, double cell, int n) {
  const double mid = cell * (n - 1) / 2;
  const double dx = x - mid, dy = y - mid;
  if (std::fabs(dx) > std::fabs(dy)) return {dx < 0 ? Side::left : Side::right, line_of(y, cell, n)};
  return {dy < 0 ? Side::top : Side::bottom, line_of(x, cell, n)};
}

int GunRing::position(Aim a) const {
  switch (a.side) {
    case Side::top: return 1 + k_ * a.line;
    case Side::right: return 1 + k_ * (n_ + 1) + k_ * a.line;
    case Side::bottom: return 1 + k_ * (3 * n_ + 1) - k_ * a.line;
    case Side::left: return 1 + k_ * (4 * n_ + 2) - k_ * a.line;
  }
  return 1;
}

bool GunRing::step(int& pos, int target) const {
  const int total = size();
  double d = target - pos;
  // Takes the shorter way round: from 221 to 1 on 221 positions, d = -220 becomes 1.
  if (d > total / 2.0) d -= total;
  if (d < -total / 2.0) d += total;
  if (d == 0) return true;
  // The + 1 after the modulo also applies going backwards, so -2 here leaves a net step of one.
  const double r = std::floor(pos + 0.4 * d + (d < 0 ? -2 : 0) + 0.5);
  const long rm = ((static_cast<long>(r) % total) + total) % total;
  pos = static_cast<int>(rm) + 1;
  return false;
}

GunRing::Point GunRing::point(int pos, double cell, double dist) const {
  constexpr double kPi = 3.14159265358979323846;
  // The last position shares the first one's place: for n = 10 and k_ = 5, 221 gives 44, which
  // wraps to 0.
  const double u = std::fmod(static_cast<double>(pos - 1) / k_, 4.0 * n_ + 4);
  const double far = cell * (n_ - 1);
  const double n = n_;
  // Sides are straight runs of n - 1 cells; each corner is a quarter circle spanning two units.
  auto corner = [&](double cx, double cy, double start_deg, double t, double facing0) {
    const double a = (start_deg + 90 * t) * kPi / 180;
    return Point{cx + dist * std::cos(a), cy + dist * std::sin(a), facing0 + 90 * t};
  };
  if (u <= n - 1) return {u * cell, -dist, 0};
  if (u <= n + 1) return corner(far, 0, -90, (u - (n - 1)) / 2, 0);
  if (u <= 2 * n) return {far + dist, (u - n - 1) * cell, 90};
  if (u <= 2 * n + 2) return corner(far, far, 0, (u - 2 * n) / 2, 90);
  if (u <= 3 * n + 1) return {(3 * n + 1 - u) * cell, far + dist, 180};
  if (u <= 3 * n + 3) return corner(0, far, 90, (u - (3 * n + 1)) / 2, 180);
  if (u <= 4 * n + 2) return {-dist, (4 * n + 2 - u) * cell, 270};
  return corner(0, 0, 180, (u - (4 * n + 2)) / 2, 270);
}

}  // namespace quelt::board
