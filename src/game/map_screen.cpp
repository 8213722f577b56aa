#include "game/map_screen.h"

#include <cmath>

#include "game/levels.h"
#include "shell/look.h"

namespace quelt::game {

namespace {

namespace look = shell::look;
using movie::Rect;

constexpr int kPerRow = 8;
constexpr double kMarker = 44;

}  // namespace

Rect marker_box(int level) {
  const int k = level - 1, row = k / kPerRow, col = k % kPerRow;
  // Every other row runs back, so the way never jumps across the map.
  const int along = row % 2 == 0 ? col : kPerRow - 1 - col;
  const double x = 92 + 88 * along + 10 * std::sin(k * 1.3), y = 74 + 56 * row + 8 * std::cos(k * 0.9);
  return {x - kMarker / 2, y - kMarker / 2, kMarker, kMarker};
}

bool map_screen(shell::Shell& shell, const MapView& v) {
  auto& scene = shell.rt().scene();
  const long frame = shell.rt().frame();
  scene.add(movie::sprite("background", 11, {0, 0, 800, 600}, 0));
  // The way travelled, then the markers: done, the one to come, and those still ahead faintly.
  for (int level = 2; level <= v.level; ++level) {
    const Rect a = marker_box(level - 1), b = marker_box(level);
    const double x = (a.cx() + b.cx()) / 2, y = (a.cy() + b.cy()) / 2;
    const double len = std::hypot(b.cx() - a.cx(), b.cy() - a.cy());
    scene.add(movie::sprite("map_path", 0, {x - len / 2, y - 6, len, 12}, 0,
                            std::atan2(b.cy() - a.cy(), b.cx() - a.cx()) * 180 / M_PI));
  }
  for (int level = 1; level <= kLastLevel; ++level) {
    const int state = level < v.level ? 0 : level == v.level ? 1 : 2;
    Rect box = marker_box(level);
    if (state == 1) {
      const double grow = 1.12 + 0.1 * std::sin(frame * 0.25);
      box = {box.cx() - box.w * grow / 2, box.cy() - box.h * grow / 2, box.w * grow, box.h * grow};
    }
    scene.add(movie::sprite("marker", stage_of(level).stage, box, state));
  }
  // The names over every marker, so that the next row's stones never hide them, each on a pale
  // plate that keeps it readable over the trees and the water.
  for (int level = 1; level <= v.level; ++level) {
    const Rect box = marker_box(level);
    movie::Shape plate;
    plate.box = {box.cx() - 17, box.y + box.h - 4, 34, 15};
    plate.fill = {250, 244, 220, 200};
    plate.radius = 7;
    scene.add(plate);
    look::caption(scene, lev_txt(Mode::adventure, level), {box.x - 8, box.y + box.h - 6, box.w + 16, 16}, 12,
                  movie::Align::center, look::kOnMeadow);
  }
  look::panel(scene, {150, 500, 500, 94}, "Уровень " + lev_txt(Mode::adventure, v.level));
  if (v.report) {
    look::caption(scene, "Очки за уровень: " + std::to_string(v.report->points), {164, 546, 330, 20}, 14,
                  movie::Align::left);
    look::caption(
        scene,
        "Лучшее комбо: " + std::to_string(v.report->longest_combo) + "    Бомбы: " + std::to_string(v.report->bombs),
        {164, 566, 330, 20}, 14, movie::Align::left);
  } else {
    look::caption(scene, "Очки: " + std::to_string(v.score), {164, 548, 330, 24}, 16, movie::Align::left);
  }
  return shell.ui().button("Играть", {500, 540, 130, 44}, v.enabled);
}

}  // namespace quelt::game
