/*
 * Draws the level's display afresh on each call from the values handed in, and returns the button
 * presses from that same call, so it keeps nothing between frames. The banners are the part with
 * state: step ages them and drops the old ones, while draw only reads them, so drawing twice does
 * not hurry them along.
 */
#include "game/hud.h"

#include <algorithm>

#include "game/stage_layout.h"
#include "shell/look.h"

namespace quelt::game {

namespace {

namespace L = layout;
namespace look = shell::look;
using movie::Rect;

// The panels' captions: centred, in the panels' own colour unless told otherwise.
void text(movie::Scene& scene, const std::string& s, Rect box, double size, bool bold, movie::Color color = look::kText,
          movie::Align align = movie::Align::center) {
  movie::Text t = movie::text(s, box, size, align, bold);
  t.color = color;
  scene.add(t);
}

// Where a drawn next bug flies into its slot from: beyond the right edge of the stage.
constexpr double kFlyFromX = 860, kFlyFromY = 150;

}  // namespace

HudPresses draw_hud(shell::Shell& shell, const HudValues& v) {
  auto& scene = shell.rt().scene();
  scene.add(movie::sprite("hud", 0, {0, 0, 130, 600}, 0));
  scene.add(movie::sprite("hud", 1, {664, 0, 136, 600}, 0));
  text(scene, "УРОВЕНЬ", L::kLevelLabel, 15, false, look::kDim);
  text(scene, v.level, L::kLevelText, 28, true, look::kTitle);
  // The bar fills from the bottom of its frame.
  const double fill = std::clamp(v.time, 0.0, L::kBar.h);
  scene.add(movie::sprite("bar_frame", 0, {L::kBar.x - 8, L::kBar.y - 8, L::kBar.w + 16, L::kBar.h + 16}, 0));
  // One unit of time is one unit of height, so a fill of 50 has its top 50 above the bottom of the
  // bar. An empty bar adds no sprite.
  if (fill > 0)
    scene.add(movie::sprite("bar", v.bar_colour, {L::kBar.x, L::kBar.y + L::kBar.h - fill, L::kBar.w, fill},
                            v.blink ? 1 : 0));
  text(scene, "ОЧКИ", L::kScoreLabel, 15, false, look::kDim);
  text(scene, std::to_string(v.score), L::kScoreText, 24, true, look::kTitle);

  text(scene, "СЛЕДУЮЩИЙ", L::kSlotLabel, 13, false, look::kDim);
  scene.add(movie::sprite("slot", 0, L::kSlot, 0));
  if (v.next_shows) {
    // Frame 0 means the bug is not flying, so t is 1 and it sits in the slot.
    const double t = v.next_fly_frame > 0 ? fly_in_progress(v.next_fly_frame) : 1;
    const double cx = kFlyFromX + (L::kSlot.cx() - kFlyFromX) * t, cy = kFlyFromY + (L::kSlot.cy() - kFlyFromY) * t;
    // The 26 is half the sprite's side and centres it on the path. The turn shrinks with the
    // distance left: half way in it is 180 degrees, and in the slot it is upright.
    scene.add(movie::sprite("bug", v.next, {cx - 26, cy - 26, 52, 52}, 0, 360 * (1 - t)));
  }
  auto& ui = shell.ui();
  HudPresses p;
  // Swapping also needs a next bug on show, unlike the other two buttons.
  p.swap = ui.button("Поменять", L::kSwapButton, v.enabled && v.next_shows);
  p.hint = ui.button("Подсказка", L::kHintButton, v.enabled);
  p.menu = ui.button("Меню", L::kMenuButton, v.enabled);
  return p;
}

void Banners::step() {
  for (Shown& s : shown_) ++s.age;
  // Ages go up before this test, so a banner added at age 0 is gone on its fiftieth step.
  std::erase_if(shown_, [](const Shown& s) { return s.age >= kLife; });
}

void Banners::draw(movie::Scene& scene) const {
  double y = 250;
  for (const Shown& s : shown_) {
    const double rise = s.age * 0.8;
    // Solid up to age 38, then fading over the last 12 steps: age 44 gives 0.5 and age 49 one
    // twelfth. Removal at kLife keeps it above zero.
    const double alpha = s.age < kLife - 12 ? 1 : (kLife - s.age) / 12.0;
    scene.add(movie::sprite("banner", s.banner.points ? 1 : 0, {250, y - rise - 8, 300, 64}, 0, 0, alpha));
    const movie::Color c{255, 240, 190, static_cast<uint8_t>(255 * alpha)};
    text(scene, s.banner.text, {250, y - rise, 300, 30}, 24, true, c);
    if (s.banner.points)
      text(scene, "+" + std::to_string(*s.banner.points), {250, y - rise + 28, 300, 22}, 17, true, c);
    // Places follow the list order, so when the oldest banner goes the ones below it move up by
    // 70.
    y += 70;
  }
}

}  // namespace quelt::game
