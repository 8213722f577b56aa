/*
 * Paints the adventure map in layers from back to front: ground, stream, tinted bands under the
 * road, bushes, flowers and landmarks, then the road, the bridge, the compass, the frames and a
 * vignette over it all. Road, stream and signs take their places from the route configuration, and
 * the test for free ground reads the same geometry, so the planting follows the route. The
 * painters share one cairo context and the line caps and joins set on it, and fixed seeds place
 * the scattered details.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/garden.h"
#include "art/map_tints.h"
#include "art/nature.h"
#include "art/stage_pictures.h"
#include "art/text.h"
#include "config/map_route.h"
#include "config/stages.h"

namespace quelt::art {

namespace {

namespace route = config::adventure;
using route::MapPoint;

// Half the width of the road, and how far from it nothing tall may stand.
constexpr double kRoad = 7;
constexpr double kClear = 44;

// The list must hold at least one point, since front() is read unchecked. Stroking empties the
// path, so callers lay it again for a second pen.
void along(cairo_t* cr, const std::vector<MapPoint>& points) {
  cairo_move_to(cr, points.front().x, points.front().y);
  for (const MapPoint& p : points) cairo_line_to(cr, p.x, p.y);
}

// Measures to the road's listed points, not to the lines between them, so the result is never less
// than the true distance to the drawn road.
double to_road(double x, double y) {
  double best = 1e9;
  for (const MapPoint& p : route::map_road()) best = std::min(best, std::hypot(p.x - x, p.y - y));
  return best;
}

// Clear of the road, the stream and the map's corners where the compass and the panel stand.
bool free_ground(double x, double y, double r) {
  if (to_road(x, y) < kClear + r) return false;
  // The distance to the stream is taken straight up or down at this x. The extra 4 matches the
  // bank, which is stroked 8 wider than the water.
  if (std::fabs(y - route::stream_y(x)) < route::kStreamHalfWidth + r + 4) return false;
  const movie::Rect& c = route::kMapCompass;
  return std::hypot(x - c.cx(), y - c.cy()) > c.w / 2 + r + 6;
}

// Lobes are laid one by one, shadow first, so a later lobe shades the earlier ones. A lobe can
// reach 1.3 r from the centre: 0.6 out plus a radius of 0.7.
void bush(cairo_t* cr, double x, double y, double r, uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < 7; ++i) {
    const double a = s.between(0, 6.28), d = s.between(0, r * 0.6), rr = r * s.between(0.45, 0.7);
    const double bx = x + d * std::cos(a), by = y + d * std::sin(a);
    cairo_arc(cr, bx + 3, by + 4, rr, 0, 2 * M_PI);
    set_colour(cr, rgb(0x1a3a12), 0.25);
    cairo_fill(cr);
    cairo_arc(cr, bx, by, rr, 0, 2 * M_PI);
    Pattern p = radial(bx - rr * 0.3, by - rr * 0.35, 0, bx, by, rr);
    p.stop(0, rgb(0x9fd45e)).stop(1, rgb(0x3c7f2b));
    p.use(cr);
    cairo_fill(cr);
  }
}

void compass(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set_colour(cr, rgb(0xf6ecc8), 0.85);
  fill_and_stroke(cr, {rgb(0x6b4a2a), 2});
  star(cr, x, y, r * 0.9, r * 0.2, 4);
  set_colour(cr, rgb(0x8a5a2a));
  cairo_fill(cr);
  star(cr, x, y, r * 0.55, r * 0.15, 4, M_PI / 4);
  set_colour(cr, rgb(0xc9a060));
  cairo_fill(cr);
}

// The stream across the map, from beyond its left edge to beyond its right.
void stream(cairo_t* cr) {
  std::vector<MapPoint> bed;
  for (double x = -20; x <= kStageW + 20; x += 4) bed.push_back({x, route::stream_y(x)});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double w = 2 * route::kStreamHalfWidth;
  // Widest first: bank, water, then a light band along the middle. In another order the wide
  // strokes would cover the narrow ones.
  const Pen waters[] = {{rgb(0x6f9a5a), w + 8, 0.5}, {rgb(0x4f9dc0), w, 0.9}, {rgb(0x8fd0e8), w * 0.45, 0.7}};
  for (const Pen& water : waters) {
    along(cr, bed);
    stroke(cr, water);
  }
  Scatter s(103);
  for (int i = 0; i < 9; ++i) {
    const double x = s.between(40, 640);
    lily_pad(cr, x, route::stream_y(x) + s.between(-5, 5), s.between(5, 7), s.between(0, 6.28));
  }
}

// Planks over the stream where the road crosses it.
void bridge(cairo_t* cr) {
  const MapPoint b = route::bridge_point();
  const double half = route::kStreamHalfWidth + 9;
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, b.x + side * 11, b.y - half);
    cairo_line_to(cr, b.x + side * 11, b.y + half);
    stroke(cr, {rgb(0x5a3a1a), 3});
  }
  for (double y = b.y - half + 2; y < b.y + half; y += 5) {
    rounded_rect(cr, b.x - 10, y, 20, 3.6, 1);
    set_colour(cr, rgb(0xb07a40));
    fill_and_stroke(cr, {rgb(0x5a3a1a), 0.8});
  }
}

// Each stage's stretch of road lies on ground of its own colour.
void stage_grounds(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int stage = 1; stage <= route::kStages; ++stage) {
    // A stage's ground begins 14 before its sign and ends where the next one begins, so a sign
    // stands on its own colour and the bands meet.
    const double from = route::sign_along(stage) - 14;
    const double to = stage < route::kStages ? route::sign_along(stage + 1) - 14 : route::road_length();
    along(cr, route::road_between(from, to));
    stroke(cr, {stage_tint(stage), 40, 0.3});
  }
}

// The road: faint where the player has still to go, trodden up to the level `reached`.
void road(cairo_t* cr, int reached) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  along(cr, route::map_road());
  stroke(cr, {rgb(0xe8dcae), 2 * kRoad, 0.55});
  const std::vector<MapPoint> trodden = route::road_between(0, route::marker_along(reached));
  along(cr, trodden);
  stroke_twice(cr, {rgb(0x7a5a2a), 2 * kRoad + 3, 0.9}, {rgb(0xc8a062), 2 * kRoad - 3});
  // Footprints on the way travelled.
  Scatter s(77);
  const double end = route::marker_along(reached);
  for (double a = 8, k = 0; a < end; a += 11, ++k) {
    const MapPoint p = route::road_at(a), q = route::road_at(a + 1);
    // The heading comes from a point one unit further on. Shifting by (-sin, cos) times side moves
    // the print square to the road: heading right, turn is 0 and prints land 2.5 below and above
    // the middle by turns.
    const double turn = std::atan2(q.y - p.y, q.x - p.x), side = static_cast<int>(k) % 2 == 0 ? 2.5 : -2.5;
    Saved step(cr);
    cairo_translate(cr, p.x - std::sin(turn) * side, p.y + std::cos(turn) * side);
    cairo_rotate(cr, turn);
    ellipse(cr, 0, 0, 2.4, 1.4);
    set_colour(cr, rgb(0x6a4a22), 0.7);
    cairo_fill(cr);
  }
}

// A little landmark beside each stage's sign: a ring of mushrooms, a heap of stones, a bed of
// flowers, a stump... one for each stage.
void landmark(cairo_t* cr, int stage) {
  const MapPoint at = route::sign_point(stage);
  const double x = at.x, y = at.y + 30;
  const Rgb tint = stage_tint(stage);
  // The kinds repeat after four stages: 1 and 5 both get mushrooms, while 4 and 8 leave no
  // remainder and fall to the stump.
  switch (stage % 4) {
    case 1:
      for (int i = 0; i < 3; ++i) mushroom(cr, x - 10 + 10 * i, y + (i % 2) * 3, 4, rgb(0xd8392b), false);
      break;
    case 2:
      for (int i = 0; i < 4; ++i) pebble(cr, x - 9 + 6 * i, y + (i % 2) * 3, 5, 3.5, 0.5 * i, rgb(0xb9b2a6));
      break;
    case 3:
      for (int i = 0; i < 4; ++i) daisy(cr, x - 12 + 8 * i, y + (i % 2) * 4, 4.5, lighten(tint, 0.4), rgb(0xffc52e), i);
      break;
    default:
      ellipse(cr, x, y, 9, 5);
      set_colour(cr, rgb(0x8a5a2a));
      fill_and_stroke(cr, {rgb(0x4a2e12), 1.2});
      ellipse(cr, x, y - 1, 6, 3);
      stroke(cr, {rgb(0xc89a5a), 1});
      break;
  }
}

void decorations(cairo_t* cr) {
  Scatter s(104);
  // Tries are capped, so a crowded map ends with fewer bushes instead of looping on. The count
  // rises only when a spot is accepted.
  for (int placed = 0, tries = 0; placed < 14 && tries < 600; ++tries) {
    const double x = s.between(0, kStageW), y = s.between(0, kStageH), r = s.between(22, 36);
    if (!free_ground(x, y, r)) continue;
    bush(cr, x, y, r, 104u + static_cast<uint32_t>(placed++));
  }
  const Rgb petals[] = {rgb(0xfffdf6), rgb(0xffb3d9), rgb(0xfff08a), rgb(0xc9a6ff)};
  for (int placed = 0, tries = 0; placed < 40 && tries < 800; ++tries) {
    const double x = s.between(30, kStageW - 30), y = s.between(30, kStageH - 30);
    // A negative radius loosens the margins: the road's becomes 44 - 26 = 18, so flowers grow
    // nearer to it than bushes. They go on with the bushes' scatter, so changing the loop above
    // moves them too.
    if (!free_ground(x, y, -26)) continue;
    daisy(cr, x, y, s.between(4, 6), petals[placed++ % 4], rgb(0xffc52e), s.next());
  }
  for (int stage = 1; stage <= route::kStages; ++stage) landmark(cr, stage);
}

}  // namespace

void draw_map(cairo_t* cr, int reached) {
  bare_ground(cr, rgb(0xd6e6a6), rgb(0xbfd88e),
              {{60, rgb(0xf2f0c0), 30, 90, 0.35, 101}, {40, rgb(0x8fbf5e), 30, 90, 0.3, 102}});
  stream(cr);
  stage_grounds(cr);
  decorations(cr);
  // Levels outside the route are pulled to its first or last. The road must come before the
  // bridge, whose planks cover it.
  road(cr, std::clamp(reached, 1, route::kLastLevel));
  bridge(cr);
  const movie::Rect& rose = route::kMapCompass;
  compass(cr, rose.cx(), rose.cy(), rose.w / 2);
  rounded_rect(cr, 10, 10, kStageW - 20, kStageH - 20, 18);
  stroke(cr, {rgb(0x6b4a2a), 6, 0.85});
  const movie::Rect& inside = route::kMapInside;
  rounded_rect(cr, inside.x, inside.y, inside.w, inside.h, 12);
  stroke(cr, {rgb(0x6b4a2a), 2, 0.5});
  soft_layer(cr, kStageW, kStageH, [](cairo_t* c) { vignette(c, kStageW, kStageH, rgb(0x3a2a10), 0.35); });
}

}  // namespace quelt::art
