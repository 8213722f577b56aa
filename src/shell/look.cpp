#include "shell/look.h"

#include <cmath>
#include <numbers>

#include "shell/screen_title.h"

namespace quelt::shell::look {

namespace {
// Now and then one bug fidgets for a moment while the others sit still.
constexpr long kFidgetEvery = 375;  // frames from one fidget to the next
constexpr long kFidgetFrames = 6;

struct Resting {
  int code;
  double x, y, size, rotation;
};
// Bugs resting along the edges of the menu background: plain colours and a few of the special
// kinds the games bring in later.
constexpr Resting kResting[] = {
    {1, 28, 470, 70, -25},  {5, 96, 520, 56, 15},    {10, 30, 380, 52, 40}, {3, 690, 480, 76, 30},
    {7, 620, 530, 54, -10}, {21, 712, 396, 50, -35}, {9, 44, 40, 48, 20},   {14, 716, 36, 52, -20},
};
}  // namespace

void bug(movie::Scene& scene, int code, const movie::Rect& box, double rotation) {
  scene.add(movie::sprite("bug", code, box, 0, rotation));
}

void backdrop(movie::Scene& scene, long frame) {
  scene.add(movie::sprite("background", 0, {0, 0, 800, 600}));
  const long phase = frame % kFidgetEvery;
  const size_t fidgeting = static_cast<size_t>((frame / kFidgetEvery) * 5) % std::size(kResting);
  for (size_t i = 0; i < std::size(kResting); ++i) {
    const Resting& r = kResting[i];
    const bool moving = i == fidgeting && phase < kFidgetFrames;
    const double stir = moving ? 8 * std::sin(static_cast<double>(phase) * std::numbers::pi / 3) : 0;
    bug(scene, r.code, {r.x, r.y, r.size, r.size}, r.rotation + stir);
  }
}

long backdrop_look(long frame) { return frame % kFidgetEvery < kFidgetFrames ? frame : -1; }

void caption(movie::Scene& scene, const std::string& text, const movie::Rect& box, double size, movie::Align align,
             movie::Color color) {
  movie::Text t = movie::text(text, box, size, align);
  t.color = color;
  scene.add(t);
}

void panel(movie::Scene& scene, const movie::Rect& box, const std::string& title) {
  scene.add(movie::sprite("panel", 0, box));
  screen_title(scene, title, box);
}

void dialog_screen(movie::Scene& scene, long frame, const movie::Rect& box, const std::string& title) {
  backdrop(scene, frame);
  panel(scene, box, title);
}

void game_title(movie::Scene& scene, const movie::Rect& box) {
  movie::Text t;
  t.text = "QUELT";
  t.box = {box.x + 3, box.y + 4, box.w, box.h};
  t.size = 68;
  t.bold = true;
  t.align = movie::Align::center;
  t.color = {18, 44, 10, 200};
  scene.add(t);
  t.box = box;
  // A leaf green dark enough to read against the pale sky of the menu.
  t.color = {52, 118, 28, 255};
  scene.add(t);
}

}  // namespace quelt::shell::look
