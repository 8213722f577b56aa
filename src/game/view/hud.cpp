#include "game/view/hud.h"

#include <algorithm>
#include <cmath>

#include "game/view/level_picture.h"
#include "game/view/stage_layout.h"
#include "platform/movie/placeholders.h"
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

// The bar's colour when time runs low.
constexpr int kAlarmColour = 8;

// Where a drawn next bug flies into its slot from: beyond the right edge of the stage.
constexpr double kFlyFromX = 860, kFlyFromY = 150;

}  // namespace

HudPresses draw_hud(shell::Shell& shell, const HudValues& v) {
  auto& scene = shell.rt().scene();
  scene.add(movie::sprite("hud", 0, {0, 0, 130, 600}, 0));
  scene.add(movie::sprite("hud", 1, {664, 0, 136, 600}, 0));
  auto& rt = shell.rt();
  text(scene, rt.tr("УРОВЕНЬ"), L::kLevelLabel, 15, false, look::kDim);
  text(scene, v.level, L::kLevelText, 28, true, look::kTitle);
  // The bar fills from the bottom of its frame.
  const double fill = std::clamp(v.time, 0.0, L::kBar.h);
  const Rect frame{L::kBar.x - 8, L::kBar.y - 8, L::kBar.w + 16, L::kBar.h + 16};
  // Only the alarm reads the movie's frame: a display without it stands still.
  const long now = v.alarm ? rt.frame() : 0;
  if (v.alarm) {
    // A red glow beats round the bar: the same picture, fading in and out.
    const double beat = 0.5 + 0.5 * std::sin(now * 0.5);
    scene.add(
        movie::sprite("flash", 1, {frame.x - 30, frame.y + frame.h - 130, frame.w + 60, 160}, 0, 0, 0.35 + 0.5 * beat));
  }
  scene.add(movie::sprite("bar_frame", 0, frame, 0));
  if (fill > 0)
    scene.add(movie::sprite("bar", v.alarm ? kAlarmColour : v.bar_colour,
                            {L::kBar.x, L::kBar.y + L::kBar.h - fill, L::kBar.w, fill},
                            v.blink || (v.alarm && now / 5 % 2 == 0) ? 1 : 0));
  text(scene, rt.tr("ОЧКИ"), L::kScoreLabel, 15, false, look::kDim);
  text(scene, std::to_string(v.score), L::kScoreText, 24, true, look::kTitle);

  text(scene, rt.tr("СЛЕДУЮЩИЙ"), L::kSlotLabel, 13, false, look::kDim);
  scene.add(movie::sprite("slot", 0, L::kSlot, 0));
  if (v.next_shows) {
    const double t = v.next_fly_frame > 0 ? fly_in_progress(v.next_fly_frame) : 1;
    const double cx = kFlyFromX + (L::kSlot.cx() - kFlyFromX) * t, cy = kFlyFromY + (L::kSlot.cy() - kFlyFromY) * t;
    scene.add(movie::sprite("bug", v.next, {cx - 26, cy - 26, 52, 52}, 0, 360 * (1 - t)));
  }
  auto& ui = shell.ui();
  HudPresses p;
  // The keys have their own for each: Tab, H and Escape; the board screens show no focus.
  ui.set_focus_off(true);
  p.swap = ui.button(rt.tr("Поменять"), L::kSwapButton, v.enabled && v.next_shows);
  p.hint = ui.button(rt.tr("Подсказка"), L::kHintButton, v.enabled);
  p.menu = ui.button(rt.tr("Меню"), L::kMenuButton, v.enabled);
  ui.set_focus_off(false);
  return p;
}

namespace {

constexpr double kBannerX = 250, kBannerW = 300, kBannerTop = 236, kBannerGap = 8;
// A ribbon's height, and its words' lines within it (from its top): the name, the points.
constexpr double kNameHigh = 52, kComboHigh = 80;
constexpr movie::Rect kNameLine{0, 4, kBannerW, 33}, kComboName{0, 3, kBannerW, 31}, kPointsLine{0, 35, kBannerW, 24};
constexpr int kSpringFrames = 6;

double height_of(const Banner& b) { return b.points ? kComboHigh : kNameHigh; }

// A banner springs up a little past its size, then settles.
double spring(int age) {
  if (age >= kSpringFrames) return 1;
  const double t = (age + 1.0) / kSpringFrames;
  return 0.6 + 0.4 * t + 0.25 * std::sin(t * M_PI);
}

movie::Rect scaled(const movie::Rect& r, double k, double cx, double cy) {
  return {cx + (r.x - cx) * k, cy + (r.y - cy) * k, r.w * k, r.h * k};
}

}  // namespace

void level_won_banner(movie::MovieRuntime& rt, int frame) {
  const Rect box{170, 238, 460, 88};
  const double k = spring(frame - 1), cx = box.cx(), cy = box.cy();
  auto& scene = rt.scene();
  scene.add(movie::sprite("banner", 2, scaled(box, k, cx, cy), 0));
  text(scene, rt.tr("Уровень пройден!"), scaled({box.x, box.y + 8, box.w, 52}, k, cx, cy), 34 * k, true, look::kTitle);
}

void Banners::step() {
  for (Shown& s : shown_) ++s.age;
  std::erase_if(shown_, [](const Shown& s) { return s.age >= kLife; });
}

movie::Rect Banners::box_of(size_t index, int age) const {
  double y = kBannerTop;
  for (size_t k = 0; k < index; ++k) y += height_of(shown_[k].banner) + kBannerGap;
  return {kBannerX, y - age * 0.8, kBannerW, height_of(shown_[index].banner)};
}

movie::Rect Banners::next_box() const {
  double y = kBannerTop;
  for (const Shown& s : shown_) y += height_of(s.banner) + kBannerGap;
  return {kBannerX, y, kBannerW, kNameHigh};
}

void Banners::draw(movie::MovieRuntime& rt) const {
  auto& scene = rt.scene();
  for (size_t i = 0; i < shown_.size(); ++i) {
    const Shown& s = shown_[i];
    const movie::Rect box = box_of(i, s.age);
    const double k = spring(s.age), cx = box.cx(), cy = box.cy();
    const double alpha = s.age < kLife - 12 ? 1 : (kLife - s.age) / 12.0;
    scene.add(movie::sprite("banner", s.banner.points ? 1 : 0, scaled(box, k, cx, cy), 0, 0, alpha));
    const movie::Color c{255, 240, 190, static_cast<uint8_t>(255 * alpha)};
    const auto line = [&](const movie::Rect& l) { return scaled({box.x + l.x, box.y + l.y, l.w, l.h}, k, cx, cy); };
    text(scene, movie::fill(rt.tr(s.banner.text), s.banner.steps), line(s.banner.points ? kComboName : kNameLine),
         24 * k, true, c);
    if (s.banner.points) text(scene, "+" + std::to_string(*s.banner.points), line(kPointsLine), 18 * k, true, c);
  }
}

}  // namespace quelt::game
