#include "game/map_screen.h"

#include <cmath>

#include "config/map_route.h"
#include "game/rules/levels.h"
#include "platform/movie/placeholders.h"
#include "shell/look.h"

namespace quelt::game {

namespace {

namespace look = shell::look;
namespace route = config::adventure;
using movie::Rect;

constexpr double kMarker = 36;
// The level to come pulses between these sizes of its marker.
constexpr double kPulseLeast = 1.12, kPulseMost = 1.32;

// A stage's sign stands on the road where the stage begins, its post at the road.
Rect sign_box(int stage) {
  const route::MapPoint p = route::sign_point(stage);
  return {p.x - 16, p.y - 26, 32, 32};
}

}  // namespace

Rect marker_box(int level) {
  const route::MapPoint p = route::marker_point(level);
  return {p.x - kMarker / 2, p.y - kMarker / 2, kMarker, kMarker};
}

Rect marker_label_box(int level) {
  const Rect m = marker_box(level);
  // Clear of the marker at its largest, when it is the one to come.
  return {m.cx() - 18, m.cy() + kMarker * kPulseMost / 2 + 1, 36, 15};
}

bool map_screen(shell::Shell& shell, const MapView& v) {
  auto& scene = shell.rt().scene();
  const long frame = shell.rt().frame();
  // The road in the picture is trodden up to the level to come; the way on shows faint.
  scene.add(movie::sprite("background", 11, {0, 0, 800, 600}, v.level));
  for (int stage = 1; stage <= kStages; ++stage) {
    const bool reached = overall_level({stage, 1}) <= v.level;
    scene.add(movie::sprite("map_sign", stage, sign_box(stage), 0, 0, reached ? 1 : 0.55));
  }
  for (int level = 1; level <= v.level; ++level) {
    Rect box = marker_box(level);
    if (level == v.level) {
      const double pulse = 0.5 + 0.5 * std::sin(frame * 0.25);
      const double grow = kPulseLeast + (kPulseMost - kPulseLeast) * pulse;
      box = {box.cx() - box.w * grow / 2, box.cy() - box.h * grow / 2, box.w * grow, box.h * grow};
    }
    scene.add(movie::sprite("marker", stage_of(level).stage, box, level == v.level ? 1 : 0));
  }
  // Each name under its marker on a pale plate that keeps it readable on any ground.
  for (int level = 1; level <= v.level; ++level) {
    const Rect label = marker_label_box(level);
    movie::Shape plate;
    plate.box = label;
    plate.fill = {250, 244, 220, 220};
    plate.radius = 7;
    scene.add(plate);
    look::caption(scene, lev_txt(Mode::adventure, level), label, 12, movie::Align::center, look::kOnMeadow);
  }
  auto& rt = shell.rt();
  look::panel(scene, {150, 500, 500, 94}, movie::fill(rt.tr("Уровень %s"), {lev_txt(Mode::adventure, v.level)}));
  if (v.report) {
    look::caption(scene, movie::fill(rt.tr("Очки за уровень: %d"), v.report->points), {164, 546, 330, 20}, 14,
                  movie::Align::left);
    look::caption(scene,
                  movie::fill(rt.tr("Лучшее комбо: %d    Бомбы: %d"),
                              {std::to_string(v.report->longest_combo), std::to_string(v.report->bombs)}),
                  {164, 566, 330, 20}, 14, movie::Align::left);
  } else {
    look::caption(scene, movie::fill(rt.tr("Очки: %d"), v.score), {164, 548, 330, 24}, 16, movie::Align::left);
  }
  return shell.ui().button(rt.tr("Играть"), {500, 540, 130, 44}, v.enabled);
}

}  // namespace quelt::game
