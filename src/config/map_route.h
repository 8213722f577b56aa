#pragma once
// The adventure's map: a road winding through the garden in six rows, left to right and back,
// with the 64 levels along it stage by stage and a sign where each stage begins. It crosses the
// stream once, on a bridge where the third row turns into the fourth. The map's picture draws the land round
// the road; the map screen puts the levels' markers on it. In stage units.

#include <vector>

#include "platform/movie/scene.h"

namespace quelt::config::adventure {

struct MapPoint {
  double x = 0, y = 0;
};

// The road from its start before 1-1 to its end after 10-7, as points a few units apart.
const std::vector<MapPoint>& map_road();
// The point `along` units from the road's start (clamped to the road).
MapPoint road_at(double along);
// The road's points from `from` to `to` units along it, both ends included.
std::vector<MapPoint> road_between(double from, double to);
double road_length();

// How far along the road a level's marker and a stage's sign stand.
double marker_along(int level);
double sign_along(int stage);
MapPoint marker_point(int level);
MapPoint sign_point(int stage);

// The stream flows across the map between the third and the fourth row: its middle line at
// stage x, and how far its banks lie from that line.
double stream_y(double x);
inline constexpr double kStreamHalfWidth = 10;
// The bridge that carries the road over it.
MapPoint bridge_point();

// The compass rose in the map's corner, and the inside of the map's frame.
inline constexpr movie::Rect kMapCompass{694, 494, 72, 72};
inline constexpr movie::Rect kMapInside{20, 20, 760, 560};

}  // namespace quelt::config::adventure
