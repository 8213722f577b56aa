#include "config/map_route.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/stages.h"

namespace quelt::config::adventure {

namespace {

using std::numbers::pi;

// The rows run between these two x; the stream's gap lies between the third and fourth rows.
constexpr double kRowLeft = 92, kRowRight = 684;
constexpr double kRowY[] = {60, 132, 204, 296, 368, 440};
constexpr int kRows = 6;
// Each row bows gently up and down three times, so the way reads as a path, not a ruler; all
// rows alike, so the room between them stays the same.
constexpr double kBow = 6;
// Before the first sign and after the last marker the road runs on a little.
constexpr double kLeadIn = 26;
// Along the road, a sign stands this share of the markers' spacing from its neighbours.
constexpr double kSignGap = 0.8;
constexpr double kStep = 2;  // between two points of the road

double row_y(int row, double x) {
  const double t = (x - kRowLeft) / (kRowRight - kRowLeft);
  return kRowY[row] + kBow * std::sin(3 * pi * t);
}

// The road's points, and for each row the first and the last of them on it. Between two rows
// the road turns round on half a circle, where nothing stands: on a bend a level's name would
// lie on the road coming back under it.
struct Road {
  std::vector<MapPoint> points;
  std::vector<double> along;  // each point's distance from the start
  struct Row {
    double from, to;
  };
  std::vector<Row> rows;
};

Road build_road() {
  Road road;
  const double span = kRowRight - kRowLeft;
  const int steps = static_cast<int>(span / kStep);
  const auto add = [&road](MapPoint p) {
    if (!road.points.empty()) {
      const MapPoint& q = road.points.back();
      road.along.push_back(road.along.back() + std::hypot(p.x - q.x, p.y - q.y));
    } else {
      road.along.push_back(0);
    }
    road.points.push_back(p);
  };
  for (int row = 0; row < kRows; ++row) {
    const bool rightwards = row % 2 == 0;
    const double from = road.along.empty() ? 0 : road.along.back();
    for (int i = 0; i <= steps; ++i) {
      const double x = rightwards ? kRowLeft + span * i / steps : kRowRight - span * i / steps;
      add({x, row_y(row, x)});
    }
    road.rows.push_back({from, road.along.back()});
    if (row + 1 == kRows) break;
    // Half a circle down to the next row, on the side the row ends at.
    const double r = (kRowY[row + 1] - kRowY[row]) / 2, cy = kRowY[row] + r;
    const double cx = rightwards ? kRowRight : kRowLeft;
    const int arc = static_cast<int>(pi * r / kStep);
    for (int i = 1; i < arc; ++i) {
      const double a = -pi / 2 + pi * i / arc;  // from the top of the circle down to its bottom
      add({cx + (rightwards ? 1 : -1) * r * std::cos(a), cy + r * std::sin(a)});
    }
  }
  return road;
}

const Road& road() {
  static const Road r = build_road();
  return r;
}

// The markers' spacing: the rows hold 64 markers and 10 signs, a sign closer to its neighbours.
double spacing() {
  double straight = 0;
  for (const Road::Row& row : road().rows) straight += row.to - row.from;
  const int marker_gaps = kLastLevel - kStages;  // between two markers of one stage
  const int sign_gaps = 2 * kStages - 1;         // on either side of each sign, the first's after it only
  return (straight - 2 * kLeadIn) / (marker_gaps + kSignGap * sign_gaps);
}

// The place on the road of what stands `step` units along the rows, the bends left out.
double on_road(double step) {
  step += kLeadIn;
  for (const Road::Row& row : road().rows) {
    if (step <= row.to - row.from) return row.from + step;
    step -= row.to - row.from;
  }
  return road().rows.back().to;
}

// How far along the rows a stage's sign stands.
double sign_step(int stage) {
  stage = std::clamp(stage, 1, kStages);
  const double d = spacing();
  const int before = overall_level({stage, 1}) - 1;  // markers before the stage's sign
  const int boundaries = stage - 1;                  // signs before it, each with its two gaps
  return d * (before - boundaries) + 2 * kSignGap * d * boundaries;
}

}  // namespace

const std::vector<MapPoint>& map_road() { return road().points; }

double road_length() { return road().along.back(); }

MapPoint road_at(double along) {
  const std::vector<double>& at = road().along;
  const std::vector<MapPoint>& points = road().points;
  along = std::clamp(along, 0.0, at.back());
  const size_t i = static_cast<size_t>(std::upper_bound(at.begin(), at.end(), along) - at.begin());
  if (i >= points.size()) return points.back();
  const double t = (along - at[i - 1]) / std::max(1e-9, at[i] - at[i - 1]);
  return {points[i - 1].x + (points[i].x - points[i - 1].x) * t, points[i - 1].y + (points[i].y - points[i - 1].y) * t};
}

std::vector<MapPoint> road_between(double from, double to) {
  const std::vector<double>& at = road().along;
  std::vector<MapPoint> part{road_at(from)};
  for (size_t i = 0; i < at.size(); ++i)
    if (at[i] > from && at[i] < to) part.push_back(road().points[i]);
  part.push_back(road_at(to));
  return part;
}

double sign_along(int stage) { return on_road(sign_step(stage)); }

double marker_along(int level) {
  const StageLevel s = stage_of(level);
  return on_road(sign_step(s.stage) + spacing() * (kSignGap + s.level_in_stage - 1));
}

MapPoint marker_point(int level) { return road_at(marker_along(level)); }
MapPoint sign_point(int stage) { return road_at(sign_along(stage)); }

MapPoint bridge_point() { return {kRowRight + (kRowY[3] - kRowY[2]) / 2, (kRowY[2] + kRowY[3]) / 2}; }

// It meanders a little, and passes under the bridge square across the road.
double stream_y(double x) { return bridge_point().y + 3 * std::sin((x - bridge_point().x) / 47); }

}  // namespace quelt::config::adventure
